/** An account of the demo company, as the service keeps it. */
export type StoredAccount = {
  id: number;
  accountNumber: string | null;
  companyName: string;
  email: string | null;
  phoneOffice: string | null;
  isCustomer: boolean;
  isSupplier: boolean;
  isPersonAccount: boolean;
  taxNumber: string | null;
  pan: string | null;
  contactFirstName: string | null;
  contactLastName: string | null;
  billingAddress: { countryCode: string | null } | null;
  /** On-account credit not yet applied to a document. */
  credit: number;
};

const account = (
  fields: Partial<StoredAccount> & Pick<StoredAccount, "id" | "companyName">,
): StoredAccount => ({
  accountNumber: null,
  email: null,
  phoneOffice: null,
  isCustomer: true,
  isSupplier: false,
  isPersonAccount: false,
  taxNumber: null,
  pan: null,
  contactFirstName: null,
  contactLastName: null,
  billingAddress: null,
  credit: 0,
  ...fields,
});

export function accountSeed(): StoredAccount[] {
  return [
    account({
      id: 1,
      accountNumber: "C-1001",
      companyName: "Acme Retail GmbH",
      email: "accounts@acme-retail.example",
      taxNumber: "DE123456789",
      billingAddress: { countryCode: "DE" },
      credit: 150,
    }),
    account({
      id: 2,
      accountNumber: "C-1002",
      companyName: "Bharat Traders",
      taxNumber: "27AAPFU0939F1ZV",
      pan: "AAPFU0939F",
      billingAddress: { countryCode: "IN" },
    }),
    account({
      id: 3,
      accountNumber: "S-2001",
      companyName: "Northwind Supplies Ltd",
      isCustomer: false,
      isSupplier: true,
      taxNumber: "980780684",
      billingAddress: { countryCode: "GB" },
    }),
    account({
      id: 4,
      accountNumber: "S-2002",
      companyName: "Contoso Components",
      isCustomer: false,
      isSupplier: true,
      billingAddress: { countryCode: "US" },
    }),
  ];
}

const countries: Array<[string, string]> = [
  ["AU", "Australia"],
  ["CA", "Canada"],
  ["DE", "Germany"],
  ["FR", "France"],
  ["GB", "United Kingdom"],
  ["GR", "Greece"],
  ["IN", "India"],
  ["NL", "Netherlands"],
  ["NZ", "New Zealand"],
  ["SG", "Singapore"],
  ["US", "United States"],
];

/** The option lists of the account forms. */
export const accountFormOptions = {
  industries: [
    { value: "retail", label: "Retail" },
    { value: "manufacturing", label: "Manufacturing" },
    { value: "services", label: "Services" },
  ],
  leadSources: [
    { value: "website", label: "Website" },
    { value: "referral", label: "Referral" },
  ],
  salesProcessTypes: [{ value: "standard", label: "Standard" }],
  companyIdentifications: [{ value: "coc", label: "Chamber of commerce" }],
  peppolIdentifierTypes: [{ value: "0106", label: "KvK" }],
  countries: countries.map(([value, label]) => ({ value, label })),
  languages: [
    { value: "en", label: "English" },
    { value: "de", label: "Deutsch" },
  ],
  users: [{ value: "1", label: "Demo User" }],
};
