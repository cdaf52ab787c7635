/** A postal address of an account. */
export type StoredAddress = {
  street: string | null;
  city: string | null;
  postalCode: string | null;
  countryCode: string | null;
  state: string | null;
  locale: string | null;
  postOfficeBox: string | null;
  region: string | null;
  description: string | null;
  accountName: string | null;
  contactPerson: string | null;
  isCountryShown: boolean;
  isSameAsBilling: boolean;
};

/** The bank account an account is paid to or from. */
export type StoredBankAccount = {
  bankName: string | null;
  bankAccountName: string | null;
  bankAccountNumber: string | null;
  bicCode: string | null;
  routingNumber: string | null;
  accountType: "checking" | "savings" | null;
};

/** An account of the demo company, as the service keeps it. */
export type StoredAccount = {
  id: number;
  accountNumber: string | null;
  companyName: string;
  email: string | null;
  emailCc: string | null;
  phoneOffice: string | null;
  phoneMobile: string | null;
  fax: string | null;
  website: string | null;
  isCustomer: boolean;
  isSupplier: boolean;
  isPersonAccount: boolean;
  taxNumber: string | null;
  pan: string | null;
  cocNumber: string | null;
  industry: string | null;
  leadSource: string | null;
  salesProcessType: string | null;
  identification: string | null;
  assignedToId: string | null;
  legalForm: string | null;
  department: string | null;
  label: string | null;
  numberOfEmployees: number | null;
  description: string | null;
  recurringChargeAmount: string | null;
  upiVirtualVpa: string | null;
  isInSelectboxList: boolean;
  isPayingAccount: boolean;
  peppolIdentifier: string | null;
  peppolIdentifierType: string | null;
  billingAddress: StoredAddress | null;
  shippingAddress: StoredAddress | null;
  bankAccount: StoredBankAccount | null;
  contactSalutation: string | null;
  contactGender: string | null;
  contactTitle: string | null;
  contactFirstName: string | null;
  contactMiddleName: string | null;
  contactLastName: string | null;
  contactEmail: string | null;
  contactPhoneOffice: string | null;
  contactPhoneMobile: string | null;
  contactPhoneHome: string | null;
  contactLeadSource: string | null;
  contactDescription: string | null;
  /** On-account credit not yet applied to a document. */
  credit: number;
  /** In the recycle bin: out of lists and searches until restored. */
  deleted: boolean;
};

/** An address with only the given fields set. */
export function address(fields: Partial<StoredAddress>): StoredAddress {
  return {
    street: null,
    city: null,
    postalCode: null,
    countryCode: null,
    state: null,
    locale: null,
    postOfficeBox: null,
    region: null,
    description: null,
    accountName: null,
    contactPerson: null,
    isCountryShown: false,
    isSameAsBilling: false,
    ...fields,
  };
}

/** An account with only the given fields set beside its defaults. */
export function account(
  fields: Partial<StoredAccount> & Pick<StoredAccount, "id" | "companyName">,
): StoredAccount {
  return {
    accountNumber: null,
    email: null,
    emailCc: null,
    phoneOffice: null,
    phoneMobile: null,
    fax: null,
    website: null,
    isCustomer: true,
    isSupplier: false,
    isPersonAccount: false,
    taxNumber: null,
    pan: null,
    cocNumber: null,
    industry: null,
    leadSource: null,
    salesProcessType: null,
    identification: null,
    assignedToId: null,
    legalForm: null,
    department: null,
    label: null,
    numberOfEmployees: null,
    description: null,
    recurringChargeAmount: null,
    upiVirtualVpa: null,
    isInSelectboxList: true,
    isPayingAccount: true,
    peppolIdentifier: null,
    peppolIdentifierType: null,
    billingAddress: null,
    shippingAddress: null,
    bankAccount: null,
    contactSalutation: null,
    contactGender: null,
    contactTitle: null,
    contactFirstName: null,
    contactMiddleName: null,
    contactLastName: null,
    contactEmail: null,
    contactPhoneOffice: null,
    contactPhoneMobile: null,
    contactPhoneHome: null,
    contactLeadSource: null,
    contactDescription: null,
    credit: 0,
    deleted: false,
    ...fields,
  };
}

// The places the generated accounts are spread over: country, city, postal code, state.
const places: Array<[string, string, string, string | null]> = [
  ["DE", "Berlin", "10115", null],
  ["NL", "Utrecht", "3511 AB", null],
  ["GB", "Leeds", "LS1 4AP", null],
  ["US", "Austin", "78701", "TX"],
  ["IN", "Pune", "411001", "MH"],
  ["FR", "Lyon", "69002", null],
  ["US", "Denver", "80202", "CO"],
  ["AU", "Perth", "6000", "WA"],
];

const firstWords = ["Blue", "Cedar", "Delta", "Evergreen", "Falcon", "Granite", "Harbor", "Iris"];
const secondWords = ["Foods", "Logistics", "Studio", "Hardware", "Textiles", "Labs", "Partners"];
/** The entry of a seed list at a running index, wrapping around. */
function pick<T>(list: readonly T[], index: number): T {
  return list[index % list.length] as T;
}

const people: Array<[string, string]> = [
  ["Ann", "Lee"],
  ["Ravi", "Menon"],
  ["Maria", "Jansen"],
  ["Tom", "Becker"],
  ["Lucy", "Ortiz"],
  ["Omar", "Haddad"],
];

/** The generated accounts beyond the hand-written ones: businesses and individuals of both roles. */
function generatedAccounts(): StoredAccount[] {
  const result: StoredAccount[] = [];
  for (let index = 0; index < 56; index += 1) {
    const id = 5 + index;
    const [countryCode, city, postalCode, state] = pick(places, index);
    const isPerson = index % 9 === 4;
    const role = index % 5;
    const isCustomer = role !== 3;
    const isSupplier = role === 3 || role === 4;
    const person = pick(people, Math.floor(index / 9));
    const companyName = isPerson
      ? `${person[0]} ${person[1]}`
      : `${pick(firstWords, index)} ${pick(secondWords, index)}`;
    const slug = companyName.toLowerCase().replace(/[^a-z0-9]+/g, "-");
    result.push(
      account({
        id,
        accountNumber: `${isCustomer ? "C" : "S"}-${String(1000 + id)}`,
        companyName,
        email: `hello@${slug}.example`,
        phoneOffice: `+1 555 01${String(id).padStart(2, "0")}`,
        isCustomer,
        isSupplier,
        isPersonAccount: isPerson,
        contactFirstName: isPerson ? person[0] : null,
        contactLastName: isPerson ? person[1] : null,
        assignedToId: index % 3 === 0 ? "1" : index % 3 === 1 ? "2" : null,
        industry: isPerson ? null : pick(["retail", "manufacturing", "services"], index),
        billingAddress: address({
          street: `${10 + index} Market Street`,
          city,
          postalCode,
          state,
          countryCode,
        }),
      }),
    );
  }
  return result;
}

export function accountSeed(): StoredAccount[] {
  return [
    account({
      id: 1,
      accountNumber: "C-1001",
      companyName: "Acme Retail GmbH",
      email: "accounts@acme-retail.example",
      taxNumber: "DE123456789",
      assignedToId: "1",
      billingAddress: address({
        street: "Torstraße 1",
        city: "Berlin",
        postalCode: "10119",
        countryCode: "DE",
      }),
      description: "<p>Pays on the 1st of each month.</p>",
      credit: 150,
    }),
    account({
      id: 2,
      accountNumber: "C-1002",
      companyName: "Bharat Traders",
      taxNumber: "27AAPFU0939F1ZV",
      pan: "AAPFU0939F",
      billingAddress: address({ city: "Mumbai", state: "MH", countryCode: "IN" }),
    }),
    account({
      id: 3,
      accountNumber: "S-2001",
      companyName: "Northwind Supplies Ltd",
      isCustomer: false,
      isSupplier: true,
      taxNumber: "980780684",
      billingAddress: address({ city: "London", countryCode: "GB" }),
    }),
    account({
      id: 4,
      accountNumber: "S-2002",
      companyName: "Contoso Components",
      isCustomer: false,
      isSupplier: true,
      billingAddress: address({ city: "Seattle", state: "WA", countryCode: "US" }),
      bankAccount: {
        bankName: "First Bank",
        bankAccountName: "Contoso Components",
        bankAccountNumber: "000123456789",
        bicCode: null,
        routingNumber: "021000021",
        accountType: "savings",
      },
    }),
    ...generatedAccounts(),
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

/** The users an account can be assigned to. */
export const accountOwners = [
  { value: "1", label: "Dana Demo" },
  { value: "2", label: "Casey Colleague" },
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
  users: accountOwners,
};
