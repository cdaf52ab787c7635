import type { NewAccount } from "../../shared/accounts/taxNumbers/api/accounts";

/** What the quick-create dialog's fields hold. */
export type QuickCreateState = {
  name: string;
  email: string;
  phone: string;
  country: string;
  taxNumber: string;
  pan: string;
  isCustomer: boolean;
  isSupplier: boolean;
  isPerson: boolean;
};

const trimmedOrNull = (text: string): string | null => {
  const value = text.trim();
  return value === "" ? null : value;
};

/** The new account for the fields; a private individual also names the contact person. */
export function quickCreateBody(state: QuickCreateState, panShown: boolean): NewAccount {
  const name = state.name.trim();
  const [firstWord = "", ...otherWords] = name.split(/\s+/).filter((word) => word !== "");
  const person = state.isPerson;
  return {
    companyName: name,
    email: trimmedOrNull(state.email),
    phoneOffice: trimmedOrNull(state.phone),
    isCustomer: state.isCustomer,
    isSupplier: state.isSupplier,
    isPersonAccount: person,
    taxNumber: trimmedOrNull(state.taxNumber),
    pan: panShown ? trimmedOrNull(state.pan) : null,
    contactFirstName: person ? firstWord : null,
    contactLastName: person && otherWords.length > 0 ? otherWords.join(" ") : null,
    contactEmail: person ? trimmedOrNull(state.email) : null,
    contactPhoneOffice: person ? trimmedOrNull(state.phone) : null,
    billingAddress: state.country !== "" ? { countryCode: state.country } : null,
    shippingAddress: null,
    requireShippingAddress: false,
  };
}

/** Fields the dialog shows an error beside; any other field's error goes to the form alert. */
export const quickCreateFields = [
  "companyName",
  "contactFirstName",
  "email",
  "phoneOffice",
  "taxNumber",
  "pan",
  "isCustomer",
];

/** Errors of fields the dialog does not show, as sentences for the form alert. */
export function hiddenFieldErrors(errors: Record<string, string>, panShown: boolean): string[] {
  return Object.entries(errors)
    .filter(([field]) => !quickCreateFields.includes(field) || (field === "pan" && !panShown))
    .map(([, message]) => message);
}
