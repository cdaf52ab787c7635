import type { TillCustomer } from "../protocol/tillSchemas";

export type CustomerForm = {
  name: string;
  email: string;
  taxNumber: string;
  street: string;
  postalCode: string;
  city: string;
};

export const emptyCustomerForm: CustomerForm = {
  name: "",
  email: "",
  taxNumber: "",
  street: "",
  postalCode: "",
  city: "",
};

export function formFromCustomer(customer: TillCustomer): CustomerForm {
  return {
    name: customer.name ?? "",
    email: customer.email ?? "",
    taxNumber: customer.taxNumber ?? "",
    street: customer.street ?? "",
    postalCode: customer.postalCode ?? "",
    city: customer.city ?? "",
  };
}

/** The customer the form describes; emptied fields become null. */
export function customerFromForm(form: CustomerForm): TillCustomer {
  const value = (text: string) => (text.trim() === "" ? null : text.trim());
  return {
    name: form.name.trim(),
    email: value(form.email),
    taxNumber: value(form.taxNumber),
    street: value(form.street),
    postalCode: value(form.postalCode),
    city: value(form.city),
  };
}

/** The name a picked customer goes by: the name, else the e-mail, else the account number. */
export function customerLabel(customer: TillCustomer): string {
  return customer.name || customer.email || customer.accountNumber || "";
}
