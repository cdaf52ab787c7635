import { z } from "zod";
import {
  accountFormOptions,
  address,
  type StoredAccount,
  type StoredAddress,
  type StoredBankAccount,
} from "./seed.js";

// How the service reads an account the client sends: texts trimmed (blank means none),
// flags true only when true, anything of another shape ignored.

const looseText = z
  .unknown()
  .optional()
  .transform((value) =>
    typeof value === "string" && value.trim() !== ""
      ? value.trim()
      : typeof value === "number"
        ? String(value)
        : null,
  );
const looseFlag = z
  .unknown()
  .optional()
  .transform((value) => value === true);
const flagDefaultTrue = z
  .unknown()
  .optional()
  .transform((value) => value !== false);

const addressSchema = z.object({
  street: looseText,
  city: looseText,
  postalCode: looseText,
  countryCode: looseText,
  state: looseText,
  locale: looseText,
  postOfficeBox: looseText,
  region: looseText,
  description: looseText,
  accountName: looseText,
  contactPerson: looseText,
  isCountryShown: looseFlag,
  isSameAsBilling: looseFlag,
});

const bankAccountSchema = z.object({
  bankName: looseText,
  bankAccountName: looseText,
  bankAccountNumber: looseText,
  bicCode: looseText,
  routingNumber: looseText,
  accountType: z
    .unknown()
    .optional()
    .transform((value) => (value === "checking" || value === "savings" ? value : null)),
});

const textFields = [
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
  "description",
  "recurringChargeAmount",
  "upiVirtualVpa",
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

/** An account as the edit page sends it; every field may be left out. */
export const accountBody = z.object({
  ...Object.fromEntries(textFields.map((field) => [field, looseText])),
  companyName: looseText,
  numberOfEmployees: z.unknown().optional(),
  isCustomer: looseFlag,
  isSupplier: looseFlag,
  isPersonAccount: looseFlag,
  isInSelectboxList: flagDefaultTrue,
  isPayingAccount: flagDefaultTrue,
  requireShippingAddress: looseFlag,
  billingAddress: z.unknown().optional(),
  shippingAddress: z.unknown().optional(),
  bankAccount: z.unknown().optional(),
}) as unknown as z.ZodType<AccountBody>;

type Texts = { [Field in (typeof textFields)[number]]: string | null };

/** An account body as read: what the store keeps, plus the raw parts still to check. */
export type AccountBody = Texts & {
  companyName: string | null;
  numberOfEmployees: unknown;
  isCustomer: boolean;
  isSupplier: boolean;
  isPersonAccount: boolean;
  isInSelectboxList: boolean;
  isPayingAccount: boolean;
  requireShippingAddress: boolean;
  billingAddress: unknown;
  shippingAddress: unknown;
  bankAccount: unknown;
};

function readAddress(value: unknown): StoredAddress | null {
  if (value === null || typeof value !== "object") return null;
  return address(addressSchema.parse(value));
}

function readBankAccount(value: unknown): StoredBankAccount | null {
  if (value === null || typeof value !== "object") return null;
  return bankAccountSchema.parse(value);
}

const emailPattern = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;
const knownCountries = new Set(accountFormOptions.countries.map((option) => option.value));
const usRoutingPattern = /^\d{9}$/;

/** The problems of an edited account, by field path; empty when it can be saved. */
export function accountEditErrors(body: AccountBody): Record<string, string> {
  const errors: Record<string, string> = {};
  if ((body.companyName?.length ?? 0) < 2) errors.companyName = "Enter a name of at least 2 characters.";
  if (body.isPersonAccount && body.contactFirstName === null)
    errors.contactFirstName = "Enter the first name.";
  if (!body.isCustomer && !body.isSupplier) errors.isCustomer = "Tick customer, supplier or both.";
  for (const field of ["email", "contactEmail"] as const) {
    const value = body[field];
    if (value !== null && !emailPattern.test(value)) errors[field] = "Enter a valid email address.";
  }
  const employees = body.numberOfEmployees;
  if (
    employees !== null &&
    employees !== undefined &&
    employees !== "" &&
    !(Number.isInteger(Number(employees)) && Number(employees) >= 0)
  ) {
    errors.numberOfEmployees = "Enter a whole number of 0 or more.";
  }
  const billing = readAddress(body.billingAddress);
  if (billing?.countryCode != null && !knownCountries.has(billing.countryCode)) {
    errors["billingAddress.countryCode"] = "Choose a billing country from the list.";
  }
  const bank = readBankAccount(body.bankAccount);
  if (billing?.countryCode === "US" && bank?.routingNumber != null) {
    if (!usRoutingPattern.test(bank.routingNumber.replace(/[\s.-]/g, ""))) {
      errors["bankAccount.routingNumber"] = "A US routing number has 9 digits.";
    }
  }
  return errors;
}

/** The stored fields of an edited account (its id, credit and bin state are the store's). */
export type EditableAccountFields = Omit<StoredAccount, "id" | "credit" | "deleted" | "peppolIdentifier">;

export function accountFieldsOf(body: AccountBody): EditableAccountFields {
  const employees = body.numberOfEmployees;
  const {
    requireShippingAddress,
    billingAddress,
    shippingAddress,
    bankAccount,
    numberOfEmployees: _employees,
    ...rest
  } = body;
  return {
    ...rest,
    companyName: body.companyName ?? "",
    numberOfEmployees:
      employees === null || employees === undefined || employees === "" ? null : Number(employees),
    billingAddress: readAddress(billingAddress),
    shippingAddress: requireShippingAddress ? readAddress(shippingAddress) : null,
    bankAccount: readBankAccount(bankAccount),
  };
}
