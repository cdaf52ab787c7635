// The edit page's working copy of an account and the rules that keep it consistent.

export type AccountAddressForm = {
  street: string;
  city: string;
  postalCode: string;
  countryCode: string;
  state: string;
  locale: string;
  postOfficeBox: string;
  region: string;
  description: string;
  accountName: string;
  contactPerson: string;
  isCountryShown: boolean;
  isSameAsBilling: boolean;
};

export type AccountBankForm = {
  bankName: string;
  bankAccountName: string;
  bankAccountNumber: string;
  bicCode: string;
  routingNumber: string;
  accountType: string;
};

export const accountTextFields = [
  "companyName",
  "accountNumber",
  "email",
  "emailCc",
  "phoneOffice",
  "phoneMobile",
  "fax",
  "website",
  "taxNumber",
  "pan",
  "cocNumber",
  "industry",
  "leadSource",
  "salesProcessType",
  "identification",
  "assignedToId",
  "legalForm",
  "department",
  "label",
  "numberOfEmployees",
  "description",
  "recurringChargeAmount",
  "upiVirtualVpa",
  "peppolIdentifier",
  "peppolIdentifierType",
  "contactSalutation",
  "contactGender",
  "contactTitle",
  "contactFirstName",
  "contactMiddleName",
  "contactLastName",
  "contactEmail",
  "contactPhoneOffice",
  "contactPhoneMobile",
  "contactPhoneHome",
  "contactLeadSource",
  "contactDescription",
] as const;

export type AccountTextField = (typeof accountTextFields)[number];

export type AccountEditForm = { [Field in AccountTextField]: string } & {
  isCustomer: boolean;
  isSupplier: boolean;
  isPersonAccount: boolean;
  isInSelectboxList: boolean;
  isPayingAccount: boolean;
  billingAddress: AccountAddressForm;
  shippingAddress: AccountAddressForm;
  bankAccount: AccountBankForm;
  /** The account had a number at load, or the user changed it. */
  manuallyAccountNumber: boolean;
  /** The account ships to an address of its own. */
  requireShippingAddress: boolean;
};

type AddressPayload = AccountAddressForm;

/** What the edit page sends with PUT. */
export type AccountPayload = Omit<
  AccountEditForm,
  | "numberOfEmployees"
  | "recurringChargeAmount"
  | "upiVirtualVpa"
  | "accountNumber"
  | "shippingAddress"
  | "bankAccount"
> & {
  numberOfEmployees: number | null;
  recurringChargeAmount: string | null;
  upiVirtualVpa: string | null;
  accountNumber: string | null;
  shippingAddress: AddressPayload | null;
  bankAccount: Omit<AccountBankForm, "accountType"> & { accountType: string | null };
};

type Loose = Record<string, unknown>;

const textOf = (value: unknown): string =>
  typeof value === "string" ? value : typeof value === "number" ? String(value) : "";

const addressTextFields = [
  "street",
  "city",
  "postalCode",
  "countryCode",
  "state",
  "locale",
  "postOfficeBox",
  "region",
  "description",
  "accountName",
  "contactPerson",
] as const;

/** An address with every text empty and both flags off. */
export function emptyAddress(): AccountAddressForm {
  return {
    street: "",
    city: "",
    postalCode: "",
    countryCode: "",
    state: "",
    locale: "",
    postOfficeBox: "",
    region: "",
    description: "",
    accountName: "",
    contactPerson: "",
    isCountryShown: false,
    isSameAsBilling: false,
  };
}

function addressToForm(value: unknown): AccountAddressForm {
  const source: Loose = value !== null && typeof value === "object" ? (value as Loose) : {};
  const address = emptyAddress();
  for (const field of addressTextFields) address[field] = textOf(source[field]);
  address.isCountryShown = source.isCountryShown === true;
  address.isSameAsBilling = source.isSameAsBilling === true;
  return address;
}

function bankToForm(value: unknown): AccountBankForm {
  const source: Loose = value !== null && typeof value === "object" ? (value as Loose) : {};
  return {
    bankName: textOf(source.bankName),
    bankAccountName: textOf(source.bankAccountName),
    bankAccountNumber: textOf(source.bankAccountNumber),
    bicCode: textOf(source.bicCode),
    routingNumber: textOf(source.routingNumber),
    accountType: textOf(source.accountType),
  };
}

/** The working copy of a loaded account. */
export function accountToForm(account: Loose): AccountEditForm {
  const texts = Object.fromEntries(accountTextFields.map((field) => [field, textOf(account[field])])) as {
    [Field in AccountTextField]: string;
  };
  const isPersonAccount = account.isPersonAccount === true;
  if (isPersonAccount) {
    if (texts.email === "") texts.email = texts.contactEmail;
    if (texts.phoneOffice === "") texts.phoneOffice = texts.contactPhoneOffice;
    if (texts.phoneMobile === "") texts.phoneMobile = texts.contactPhoneMobile;
  }
  const shippingAddress = addressToForm(account.shippingAddress);
  return {
    ...texts,
    isCustomer: account.isCustomer === true,
    isSupplier: account.isSupplier === true,
    isPersonAccount,
    isInSelectboxList: account.isInSelectboxList !== false,
    isPayingAccount: account.isPayingAccount !== false,
    billingAddress: addressToForm(account.billingAddress),
    shippingAddress,
    bankAccount: bankToForm(account.bankAccount),
    manuallyAccountNumber: texts.accountNumber !== "",
    requireShippingAddress: shippingAddress.street !== "" || shippingAddress.city !== "",
  };
}

const orNull = (value: string): string | null => (value === "" ? null : value);

/** The body sent with PUT: the working copy with the empty values the service takes as none. */
export function accountFormToPayload(form: AccountEditForm): AccountPayload {
  const employees = form.numberOfEmployees.trim();
  return {
    ...form,
    numberOfEmployees: employees === "" ? null : Number(employees),
    recurringChargeAmount: orNull(form.recurringChargeAmount),
    upiVirtualVpa: orNull(form.upiVirtualVpa),
    accountNumber: orNull(form.accountNumber),
    shippingAddress: form.requireShippingAddress ? form.shippingAddress : null,
    bankAccount: { ...form.bankAccount, accountType: orNull(form.bankAccount.accountType) },
  };
}

/** A private individual's full name: first and last name, empty parts left out. */
export function personFullName(first: string, last: string): string {
  return [first.trim(), last.trim()].filter((part) => part !== "").join(" ");
}

/** A new first or last name; the account name follows unless the user renamed the account. */
export function setPersonName(
  form: AccountEditForm,
  field: "contactFirstName" | "contactLastName",
  value: string,
): AccountEditForm {
  const previous = personFullName(form.contactFirstName, form.contactLastName);
  const next = { ...form, [field]: value };
  const full = personFullName(next.contactFirstName, next.contactLastName);
  const follows = form.companyName === "" || form.companyName === previous;
  return follows ? { ...next, companyName: full } : next;
}

const mirrors = {
  email: "contactEmail",
  phoneOffice: "contactPhoneOffice",
  phoneMobile: "contactPhoneMobile",
} as const;

/** A new e-mail, phone or mobile; for a private individual the person's copy follows. */
export function setContactChannel(
  form: AccountEditForm,
  field: keyof typeof mirrors,
  value: string,
): AccountEditForm {
  const next = { ...form, [field]: value };
  return form.isPersonAccount ? { ...next, [mirrors[field]]: value } : next;
}

/** A new account number, from then on kept as typed. */
export function setAccountNumber(form: AccountEditForm, value: string): AccountEditForm {
  return { ...form, accountNumber: value, manuallyAccountNumber: true };
}

/** Whether "Ship to a different address" is ticked. */
export function shipsElsewhere(form: AccountEditForm): boolean {
  return form.requireShippingAddress && !form.shippingAddress.isSameAsBilling;
}

function billingCopy(form: AccountEditForm): AccountAddressForm {
  return { ...form.billingAddress, isSameAsBilling: true };
}

/** Ticks or unticks "Ship to a different address". */
export function setShipsElsewhere(form: AccountEditForm, ticked: boolean): AccountEditForm {
  if (ticked) {
    return {
      ...form,
      requireShippingAddress: true,
      shippingAddress: { ...emptyAddress(), countryCode: form.billingAddress.countryCode },
    };
  }
  return { ...form, shippingAddress: billingCopy(form) };
}

const followedFields = ["street", "city", "postalCode", "countryCode", "state"] as const;

/** A shipping address marked same-as-billing that has drifted from the billing address is copied again. */
export function followBilling(form: AccountEditForm): AccountEditForm {
  const { shippingAddress: shipping, billingAddress: billing } = form;
  if (!shipping.isSameAsBilling) return form;
  const drifted = followedFields.some((field) => shipping[field] !== billing[field]);
  return drifted ? { ...form, shippingAddress: billingCopy(form) } : form;
}

/** A change to one of the two addresses; the shipping address then follows the billing one if it should. */
export function setAddressField(
  form: AccountEditForm,
  which: "billingAddress" | "shippingAddress",
  field: keyof AccountAddressForm,
  value: string | boolean,
): AccountEditForm {
  return followBilling({ ...form, [which]: { ...form[which], [field]: value } });
}
