import type { NewAccount } from "../../../shared/accounts/taxNumbers/api/accounts";
import type { DocumentAddress } from "../../model/documentForm";
import type { AccountType } from "./accountOptions";

export type QuickAccountFields = {
  isPerson: boolean;
  name: string;
  firstName: string;
  lastName: string;
  email: string;
  phone: string;
  taxNumber: string;
  pan: string;
  billingAddress: DocumentAddress;
  sameAsBilling: boolean;
  shippingAddress: DocumentAddress;
};

const trimmedOrNull = (text: string) => (text.trim() === "" ? null : text.trim());

export function isEmptyAddress(address: DocumentAddress): boolean {
  return [address.street, address.city, address.postalCode, address.state, address.countryCode].every(
    (part) => (part ?? "").trim() === "",
  );
}

/** The account's name: the company name, or first and last name joined by a blank. */
export function quickAccountName(fields: QuickAccountFields): string {
  return (fields.isPerson ? `${fields.firstName.trim()} ${fields.lastName.trim()}` : fields.name).trim();
}

/** The new account as the dialog sends it. */
export function quickAccountBody(fields: QuickAccountFields, type: AccountType): NewAccount {
  return {
    companyName: quickAccountName(fields),
    email: fields.email.trim(),
    phoneOffice: trimmedOrNull(fields.phone),
    isCustomer: type === "customer",
    isSupplier: type === "supplier",
    isPersonAccount: fields.isPerson,
    taxNumber: trimmedOrNull(fields.taxNumber),
    pan: trimmedOrNull(fields.pan),
    contactFirstName: fields.isPerson ? fields.firstName.trim() : null,
    contactLastName: fields.isPerson && fields.lastName.trim() !== "" ? fields.lastName.trim() : null,
    contactEmail: null,
    contactPhoneOffice: null,
    requireShippingAddress: !fields.sameAsBilling,
    billingAddress: isEmptyAddress(fields.billingAddress) ? null : fields.billingAddress,
    shippingAddress:
      fields.sameAsBilling || isEmptyAddress(fields.shippingAddress) ? null : fields.shippingAddress,
  };
}

/** Fields the dialog shows an error under; errors of any other field go to its alert. */
export const quickAccountFieldNames = [
  "companyName",
  "contactFirstName",
  "contactLastName",
  "email",
  "phoneOffice",
  "taxNumber",
  "pan",
];

export function otherFieldErrors(errors: Record<string, string>): string[] {
  return Object.entries(errors)
    .filter(([field]) => !quickAccountFieldNames.includes(field))
    .map(([, message]) => message);
}
