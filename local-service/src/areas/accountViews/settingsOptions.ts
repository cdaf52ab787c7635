// The choices the account settings offer beside the company's own lists.

export const currencies: Record<string, string> = {
  EUR: "Euro",
  USD: "US dollar",
  GBP: "British pound",
  INR: "Indian rupee",
  CHF: "Swiss franc",
};
export const languages = ["en", "nl", "de", "fr", "es", "hi"];
export const paymentMethods = [
  { value: "bank_transfer", label: "Bank transfer" },
  { value: "direct_debit", label: "Direct debit" },
  { value: "card", label: "Card" },
  { value: "cash", label: "Cash" },
  { value: "check", label: "Check" },
];

/** The document types each setting of the defaults matrix applies to. */
const seven = [
  "creditNote",
  "debitNote",
  "invoice",
  "orderConfirmation",
  "packingNote",
  "paymentReminder",
  "quote",
];
export const matrixSettings: Record<string, string[]> = {
  documentDesign: ["creditNote", "debitNote", "invoice", "orderConfirmation", "packingNote", "quote"],
  documentReminder: ["invoice", "quote"],
  documentTerm: ["invoice", "orderConfirmation", "quote"],
  paymentTerm: ["invoice", "orderConfirmation", "quote"],
  emailTemplate: seven,
  sequenceNumber: seven,
  emailAddressTo: seven,
  toCo: seven,
};
/** The two settings that hold a text rather than an option. */
export const textSettings = new Set(["emailAddressTo", "toCo"]);

const designs = { "1": "Classic", "2": "Modern", "3": "Compact" };
const emailTemplates = { "11": "Standard e-mail", "12": "Friendly reminder" };
const sequences = { "21": "Default sequence", "22": "Export sequence" };
const reminderTerms = { "31": "Standard reminders", "32": "Gentle reminders" };
const documentTerms = { "41": "General terms", "42": "Terms for projects" };
const paymentTerms = { "51": "14 days net", "52": "30 days net", "53": "Due on receipt" };

const settingOptions: Record<string, Record<string, string>> = {
  documentDesign: designs,
  documentReminder: reminderTerms,
  documentTerm: documentTerms,
  paymentTerm: paymentTerms,
  emailTemplate: emailTemplates,
  sequenceNumber: sequences,
};

/** A document type as the options key it: lower case, letters only. */
export const typeKey = (type: string) => type.toLowerCase().replace(/[^a-z]/g, "");

/** Setting to document type key to the values offered. */
export function matrixOptions(): Record<string, Record<string, Record<string, string>>> {
  const answer: Record<string, Record<string, Record<string, string>>> = {};
  for (const [setting, options] of Object.entries(settingOptions)) {
    answer[setting] = Object.fromEntries(
      (matrixSettings[setting] ?? []).map((type) => [typeKey(type), options]),
    );
  }
  return answer;
}

/** True when the value is offered for the setting. */
export const isMatrixOption = (setting: string, value: string) =>
  Object.prototype.hasOwnProperty.call(settingOptions[setting] ?? {}, value);

const asList = (record: Record<string, string>) =>
  Object.entries(record).map(([id, label]) => ({ id, label }));
export const purchaseOrderOptions = {
  documentDesigns: asList(designs),
  emailTemplates: asList(emailTemplates),
  sequenceNumbers: asList(sequences),
};

export const taxProfileOptions = {
  boxes: [
    { value: "nec_1", label: "1099-NEC box 1 — Nonemployee compensation" },
    { value: "misc_1", label: "1099-MISC box 1 — Rents" },
    { value: "misc_6", label: "1099-MISC box 6 — Medical and health care payments" },
    { value: "misc_10", label: "1099-MISC box 10 — Gross proceeds paid to an attorney" },
  ],
  classifications: [
    { value: "individual", label: "Individual / sole proprietor" },
    { value: "c_corporation", label: "C corporation" },
    { value: "s_corporation", label: "S corporation" },
    { value: "partnership", label: "Partnership" },
    { value: "llc_partnership", label: "LLC taxed as a partnership" },
    { value: "other", label: "Other" },
  ],
};
