/** The texts of the contact form, as the inputs hold them. */
export const contactTextFields = [
  "accountId",
  "firstName",
  "middleName",
  "lastName",
  "nickName",
  "salutation",
  "title",
  "gender",
  "email",
  "emailCc",
  "phoneOffice",
  "phoneMobile",
  "phoneHome",
  "phoneOther",
  "role",
  "jobTitle",
  "department",
  "reportsToId",
  "assistantName",
  "assistantPhone",
  "leadSource",
  "lifecycleStage",
  "assignedToId",
  "description",
] as const;
export type ContactTextField = (typeof contactTextFields)[number];

/** The working copy of a contact on the create and edit pages. */
export type ContactForm = Record<ContactTextField, string> & { isPrimary: boolean };

/** What the service sends or receives as a contact: texts or null, ids as numbers or texts. */
export type ContactRecord = Partial<Record<ContactTextField, string | number | null>> & {
  isPrimary?: boolean | null;
};

export type ContactPayload = Record<ContactTextField, string | null> & { isPrimary: boolean };

/** A new contact's working copy: every text empty, the account from the address. */
export function newContactForm(accountId: string): ContactForm {
  const form = Object.fromEntries(contactTextFields.map((field) => [field, ""])) as Record<
    ContactTextField,
    string
  >;
  return { ...form, accountId, isPrimary: false };
}

/** The working copy of a stored contact: nulls become empty texts, a missing primary flag false. */
export function contactToForm(record: ContactRecord): ContactForm {
  const form = newContactForm("");
  for (const field of contactTextFields) {
    const value = record[field];
    form[field] = value === null || value === undefined ? "" : String(value);
  }
  return { ...form, isPrimary: record.isPrimary === true };
}

/**
 * The body of a save. Every empty text is sent as null; on create an empty account is null too,
 * on edit the account and the first name go as they stand.
 */
export function contactFormToPayload(form: ContactForm, mode: "create" | "edit"): ContactPayload {
  const payload = {} as Record<ContactTextField, string | null>;
  for (const field of contactTextFields) {
    const keepAsIs = field === "firstName" || (mode === "edit" && field === "accountId");
    payload[field] = keepAsIs || form[field] !== "" ? form[field] : null;
  }
  return { ...payload, isPrimary: form.isPrimary };
}
