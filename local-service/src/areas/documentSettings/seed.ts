/** One record of a document-settings collection; ids are what the service hands out. */
export type SettingsRecord = { id: number | string; isSystem: boolean; [field: string]: unknown };

export type SettingsKind =
  | "paymentTerms"
  | "deliveryTerms"
  | "documentTerms"
  | "units"
  | "sequenceNumbers"
  | "workflowStatuses"
  | "emailSettings";

export const termDocumentTypes = ["invoice", "quote", "orderConfirmation"];

export const docTypeLabels: Record<string, string> = {
  invoice: "Invoice",
  quote: "Quote",
  orderConfirmation: "Order confirmation",
  creditNote: "Credit note",
  purchaseOrder: "Purchase order",
  paymentReminder: "Payment reminder",
};

export const settingsLanguages = [
  { value: "en", label: "English" },
  { value: "nl", label: "Dutch" },
  { value: "de", label: "German" },
];

export const sequenceTypes = ["invoice", "quote", "creditNote", "purchaseOrder", "account", "product"];

export const formatOptions = [
  { value: "[number]", label: "[number]" },
  { value: "[year]-[number]", label: "[year]-[number]" },
  { value: "[sign][number]", label: "[sign][number]" },
  { value: "[sign]-[year]-[number]", label: "[sign]-[year]-[number]" },
];

export const resetPeriods: Record<string, string> = {
  none: "Never",
  year: "Every year",
  month: "Every month",
};

export const workflowStatusTypeLabels: Record<string, string> = {
  creditNote: "Credit note",
  invoice: "Invoice",
  orderConfirmation: "Order confirmation",
  packingNote: "Packing note",
  paymentReminder: "Payment reminder",
  proformaInvoice: "Proforma invoice",
  product: "Product",
  project: "Project",
  purchase: "Purchase",
  purchaseOrder: "Purchase order",
  quote: "Quote",
  xx: "General",
};

const term = (fields: { id: number; [field: string]: unknown }): SettingsRecord => ({
  languageCode: "en",
  isDefault: false,
  isSystem: false,
  ...fields,
});

export function settingsSeed(): Record<SettingsKind, SettingsRecord[]> {
  return {
    paymentTerms: [
      term({
        id: 1,
        name: "Net 14 days",
        documentType: "invoice",
        daysDiscount: 14,
        discount: null,
        discountText: null,
        showDiscountText: false,
        isDefault: true,
        isSystem: true,
      }),
      term({
        id: 2,
        name: "Net 30 days",
        documentType: "invoice",
        daysDiscount: 30,
        discount: null,
        discountText: null,
        showDiscountText: false,
      }),
      term({
        id: 3,
        name: "2% 10, net 30",
        documentType: "invoice",
        daysDiscount: 30,
        discount: 2,
        discountText: "2% discount when paid within 10 days.",
        showDiscountText: true,
      }),
      term({
        id: 4,
        name: "Quote on acceptance",
        documentType: "quote",
        daysDiscount: 7,
        discount: null,
        discountText: null,
        showDiscountText: false,
      }),
    ],
    deliveryTerms: [
      term({
        id: 1,
        name: "Ex works",
        documentType: "invoice",
        shipmentTermText: "Ex works, our warehouse.",
        showShipmentTermText: true,
        isDefault: true,
        isSystem: true,
      }),
      term({
        id: 2,
        name: "Delivered duty paid",
        documentType: "orderConfirmation",
        shipmentTermText: "Delivered duty paid to your address.",
        showShipmentTermText: false,
      }),
    ],
    documentTerms: [
      term({
        id: 1,
        name: "Valid 30 days",
        documentType: "quote",
        documentTermText: "This quote is valid for 30 days.",
        showDocumentTermText: true,
        daysExpiry: 30,
        isDefault: true,
      }),
      term({
        id: 2,
        name: "Valid 14 days",
        documentType: "quote",
        documentTermText: null,
        showDocumentTermText: false,
        daysExpiry: 14,
      }),
      term({
        id: 3,
        name: "General terms",
        documentType: "invoice",
        documentTermText: "Our general terms apply.",
        showDocumentTermText: true,
        daysExpiry: null,
        isSystem: true,
      }),
    ],
    units: [
      {
        id: 1,
        name: "Pieces",
        symbol: "pcs",
        quantity: null,
        numberOfDecimals: 0,
        isShown: true,
        isDefault: true,
        isColli: false,
        colliItems: null,
        isSystem: true,
      },
      {
        id: 2,
        name: "Hours",
        symbol: "h",
        quantity: null,
        numberOfDecimals: 2,
        isShown: true,
        isDefault: false,
        isColli: false,
        colliItems: null,
        isSystem: false,
      },
      {
        id: 3,
        name: "Kilograms",
        symbol: "kg",
        quantity: "1",
        numberOfDecimals: 3,
        isShown: true,
        isDefault: false,
        isColli: false,
        colliItems: null,
        isSystem: false,
      },
      {
        id: 4,
        name: "Box of 12",
        symbol: "box",
        quantity: null,
        numberOfDecimals: null,
        isShown: false,
        isDefault: false,
        isColli: true,
        colliItems: 12,
        isSystem: false,
      },
    ],
    sequenceNumbers: [
      {
        id: 1,
        name: "Invoices",
        sequenceType: "invoice",
        sequenceFormat: "[year]-[number]",
        numberStart: "0001",
        numberCurrent: 41,
        sign: null,
        resetPeriod: "year",
        isDefault: true,
        sameAsRelatedDocument: false,
        isInvoiceNumberSameAsQuote: false,
        isSystem: true,
      },
      {
        id: 2,
        name: "Quotes",
        sequenceType: "quote",
        sequenceFormat: "[sign][number]",
        numberStart: "001",
        numberCurrent: 7,
        sign: "Q",
        resetPeriod: "none",
        isDefault: true,
        sameAsRelatedDocument: false,
        isInvoiceNumberSameAsQuote: false,
        isSystem: false,
      },
    ],
    workflowStatuses: [
      { id: "review", status: "In review", type: "xx", isDefault: false, isDisabled: false, isSystem: true },
      { id: "approved", status: "Approved", type: "xx", isDefault: false, isDisabled: false, isSystem: true },
      {
        id: 3,
        status: "Waiting for customer",
        type: "quote",
        isDefault: true,
        isDisabled: false,
        isSystem: false,
      },
      {
        id: 4,
        status: "Awaiting stock",
        type: "orderConfirmation",
        isDefault: false,
        isDisabled: true,
        isSystem: false,
      },
    ],
    emailSettings: [
      {
        id: 1,
        name: "Invoice (English)",
        documentType: "invoice",
        languageCode: "en",
        subject: "Invoice [documentNumber]",
        message: "<p>Dear [customerName],</p><p>Please find our invoice attached.</p>",
        isDefault: true,
        emailTemplateDesignId: "",
        isSystem: true,
      },
      {
        id: 2,
        name: "Quote (English)",
        documentType: "quote",
        languageCode: "en",
        subject: "Quote [documentNumber]",
        message: "<p>Dear [customerName],</p><p>Here is our quote.</p>",
        isDefault: true,
        emailTemplateDesignId: "",
        isSystem: false,
      },
    ],
  };
}
