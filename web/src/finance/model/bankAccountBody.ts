/** The bank-account form's values as the fields hold them. */
export type BankAccountValues = {
  bankName: string;
  bankAccountNumber: string;
  bankAccountName: string;
  routingNumber: string;
  bicCode: string;
  achCompanyId: string;
  isDefault: boolean;
};

export const emptyBankAccount: BankAccountValues = {
  bankName: "",
  bankAccountNumber: "",
  bankAccountName: "",
  routingNumber: "",
  bicCode: "",
  achCompanyId: "",
  isDefault: false,
};

const orNull = (text: string): string | null => (text.trim() === "" ? null : text);

/** What create and change send: the account holder, BIC, routing code and ACH id as null when empty. */
export function bankAccountBody(values: BankAccountValues) {
  return {
    bankName: values.bankName,
    bankAccountNumber: values.bankAccountNumber,
    bankAccountName: orNull(values.bankAccountName),
    routingNumber: orNull(values.routingNumber),
    bicCode: orNull(values.bicCode),
    achCompanyId: orNull(values.achCompanyId),
    isDefault: values.isDefault,
  };
}
export type BankAccountBody = ReturnType<typeof bankAccountBody>;
