// The per-document defaults of a customer: which settings apply to which document types, the
// field-help keys of the matrix and the body it is saved with.

export const matrixDocumentTypes = {
  creditNote: "Credit notes",
  debitNote: "Debit notes",
  invoice: "Invoices",
  orderConfirmation: "Order confirmations",
  packingNote: "Packing notes",
  paymentReminder: "Payment reminders",
  quote: "Quotes",
} as const;
export type MatrixDocumentType = keyof typeof matrixDocumentTypes;

const seven: MatrixDocumentType[] = [
  "creditNote",
  "debitNote",
  "invoice",
  "orderConfirmation",
  "packingNote",
  "paymentReminder",
  "quote",
];

export type MatrixSetting =
  | "documentDesign"
  | "documentReminder"
  | "documentTerm"
  | "paymentTerm"
  | "emailTemplate"
  | "sequenceNumber"
  | "emailAddressTo"
  | "toCo";

/** Each setting in its order with its label, document types and tip key start (none: no tip). */
export const matrixSettings: Array<{
  setting: MatrixSetting;
  label: string;
  types: MatrixDocumentType[];
  tipPrefix: string | null;
  text: boolean;
}> = [
  {
    setting: "documentDesign",
    label: "Document design",
    types: ["creditNote", "debitNote", "invoice", "orderConfirmation", "packingNote", "quote"],
    tipPrefix: "tooltip.customer_document_design_",
    text: false,
  },
  {
    setting: "documentReminder",
    label: "Reminder term",
    types: ["invoice", "quote"],
    tipPrefix: "tooltip.customer_document_reminder_term_",
    text: false,
  },
  {
    setting: "documentTerm",
    label: "Document term",
    types: ["invoice", "orderConfirmation", "quote"],
    tipPrefix: "tooltip.customer_document_term_",
    text: false,
  },
  {
    setting: "paymentTerm",
    label: "Payment term",
    types: ["invoice", "orderConfirmation", "quote"],
    tipPrefix: "tooltip.customer_payment_term_",
    text: false,
  },
  {
    setting: "emailTemplate",
    label: "Email template",
    types: seven,
    tipPrefix: "tooltip.customer_email_template_",
    text: false,
  },
  {
    setting: "sequenceNumber",
    label: "Sequence number",
    types: seven,
    tipPrefix: "tooltip.setting_sequence_number_",
    text: false,
  },
  {
    setting: "emailAddressTo",
    label: "Email to (address)",
    types: seven,
    tipPrefix: "tooltip.customer_email_",
    text: true,
  },
  { setting: "toCo", label: "Email to (name)", types: seven, tipPrefix: null, text: true },
];

/** A document type in a tip key: every capital becomes "_" and its lower case. */
export const snakeType = (type: string) => type.replace(/[A-Z]/g, (letter) => `_${letter.toLowerCase()}`);

/** The field-help key of a setting for a document type, or null for the recipient name. */
export function tipKey(setting: MatrixSetting, type: string): string | null {
  const prefix = matrixSettings.find((entry) => entry.setting === setting)?.tipPrefix ?? null;
  return prefix === null ? null : `${prefix}${snakeType(type)}`;
}

/** A document type as the options key it: lower case, letters only. */
export const optionsTypeKey = (type: string) => type.toLowerCase().replace(/[^a-z]/g, "");

export type CustomFieldKey = "customTextField1" | "customTextField2" | "customTextField3";
export type CustomField = { name: string; showValue: boolean; value: string };
export type MatrixValues = Record<MatrixSetting, Record<string, string>>;

/** The working matrix of an answer: every setting and type present, null as empty. */
export function matrixToForm(matrix: Record<string, Record<string, unknown> | undefined>): MatrixValues {
  const values = {} as MatrixValues;
  for (const { setting, types } of matrixSettings) {
    values[setting] = {};
    for (const type of types) {
      const value = matrix[setting]?.[type];
      values[setting][type] = value === null || value === undefined ? "" : String(value);
    }
  }
  return values;
}

/** The body of "Save document defaults": each setting by document type, empty as null. */
export function matrixPayload(
  values: MatrixValues,
  packingNoteCustomFields: Record<CustomFieldKey, CustomField>,
  paymentRemindersPerInvoice: boolean,
) {
  const body: Record<string, unknown> = { packingNoteCustomFields, paymentRemindersPerInvoice };
  for (const { setting, types } of matrixSettings) {
    body[setting] = Object.fromEntries(
      types.map((type) => {
        const value = values[setting][type]?.trim() ?? "";
        return [type, value === "" ? null : value];
      }),
    );
  }
  return body;
}

/** A form value as sent: empty text becomes null. */
export const emptyAsNull = (value: string) => (value.trim() === "" ? null : value);

/** An amount or count as sent: a number, null when empty or not a number. */
export function numberOrNull(value: string): number | null {
  if (value.trim() === "") return null;
  const number = Number(value.replace(",", "."));
  return Number.isFinite(number) ? number : null;
}
