/** The company's own bank accounts, seeded by the company's country. */
export type StoredBankAccount = {
  id: number;
  bankName: string;
  bankAccountNumber: string;
  bankAccountName: string | null;
  routingNumber: string | null;
  bicCode: string | null;
  achCompanyId: string | null;
  isDefault: boolean;
  logoFile: string | null;
  logoUrl: string | null;
};

const account = (
  fields: Partial<StoredBankAccount> & Pick<StoredBankAccount, "id" | "bankName" | "bankAccountNumber">,
) => ({
  bankAccountName: null,
  routingNumber: null,
  bicCode: null,
  achCompanyId: null,
  isDefault: false,
  logoFile: null,
  logoUrl: null,
  ...fields,
});

export function seedBankAccounts(country: string): StoredBankAccount[] {
  if (country === "US") {
    return [
      account({
        id: 1,
        bankName: "Chase",
        bankAccountNumber: "000123456789",
        bankAccountName: "Harbor Goods Inc",
        routingNumber: "021000021",
        achCompanyId: "1123456789",
        isDefault: true,
      }),
      account({
        id: 2,
        bankName: "Bank of America",
        bankAccountNumber: "004433221100",
        bankAccountName: "Harbor Goods Inc",
        routingNumber: "026009593",
      }),
    ];
  }
  if (country === "IN") {
    return [
      account({
        id: 1,
        bankName: "HDFC Bank",
        bankAccountNumber: "50100123456789",
        bankAccountName: "Chandra Traders Pvt Ltd",
        routingNumber: "HDFC0000123",
        isDefault: true,
      }),
    ];
  }
  return [
    account({
      id: 1,
      bankName: "ING",
      bankAccountNumber: "NL91INGB0001234567",
      bankAccountName: "Demo Trading BV",
      bicCode: "INGBNL2A",
      isDefault: true,
    }),
    account({
      id: 2,
      bankName: "Rabobank",
      bankAccountNumber: "NL44RABO0123456789",
      bankAccountName: "Demo Trading BV",
      bicCode: "RABONL2U",
    }),
  ];
}

/** Routing numbers the stand-in's bank directory knows, by country. */
export const knownRoutingNumbers: Record<string, string[]> = {
  US: ["021000021", "026009593", "011000015", "121000358"],
};
