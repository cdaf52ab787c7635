/** A term record as the service answers it; the kinds add their own fields. */
export type TermRecord = {
  id: string | number;
  name?: string | null;
  documentType?: string | null;
  languageCode?: string | null;
  isDefault?: boolean;
  isSystem?: boolean;
  [field: string]: unknown;
};

export type PaymentTermForm = {
  name: string;
  documentType: string;
  languageCode: string;
  daysDiscount: string;
  discount: string;
  discountText: string;
  showDiscountText: boolean;
  isDefault: boolean;
};

export type DeliveryTermForm = {
  name: string;
  documentType: string;
  languageCode: string;
  shipmentTermText: string;
  showShipmentTermText: boolean;
  isDefault: boolean;
  [field: string]: unknown;
};

export type DocumentTermForm = {
  name: string;
  documentType: string;
  languageCode: string;
  documentTermText: string;
  showDocumentTermText: boolean;
  daysExpiry: string;
  isDefault: boolean;
};

export const emptyPaymentTermForm: PaymentTermForm = {
  name: "",
  documentType: "",
  languageCode: "",
  daysDiscount: "",
  discount: "",
  discountText: "",
  showDiscountText: false,
  isDefault: false,
};

export const emptyDeliveryTermForm: DeliveryTermForm = {
  name: "",
  documentType: "",
  languageCode: "",
  shipmentTermText: "",
  showShipmentTermText: false,
  isDefault: false,
};

export const emptyDocumentTermForm: DocumentTermForm = {
  name: "",
  documentType: "",
  languageCode: "",
  documentTermText: "",
  showDocumentTermText: false,
  daysExpiry: "14",
  isDefault: false,
};

/** A stored value as form text: null and absent become the empty text. */
export function asFormText(value: unknown): string {
  if (value === null || value === undefined) return "";
  return typeof value === "string" ? value : typeof value === "number" ? String(value) : "";
}

/** Form text as a number, null when empty. */
export function numberOrNull(text: string): number | null {
  return text.trim() === "" ? null : Number(text);
}

/** Form text, null when empty. */
export function textOrNull(text: string): string | null {
  return text === "" ? null : text;
}

export function paymentTermToForm(term: TermRecord): PaymentTermForm {
  return {
    name: asFormText(term.name),
    documentType: asFormText(term.documentType),
    languageCode: asFormText(term.languageCode),
    daysDiscount: asFormText(term.daysDiscount),
    discount: asFormText(term.discount),
    discountText: asFormText(term.discountText),
    showDiscountText: term.showDiscountText === true,
    isDefault: term.isDefault === true,
  };
}

export function paymentTermPayload(form: PaymentTermForm) {
  return {
    name: form.name,
    documentType: form.documentType,
    languageCode: form.languageCode,
    daysDiscount: numberOrNull(form.daysDiscount),
    discount: numberOrNull(form.discount),
    discountText: textOrNull(form.discountText),
    showDiscountText: form.showDiscountText,
    isDefault: form.isDefault,
  };
}

/** The delivery-term form is the record as loaded, every field it has. */
export function deliveryTermToForm(term: TermRecord): DeliveryTermForm {
  return {
    ...term,
    name: asFormText(term.name),
    documentType: asFormText(term.documentType),
    languageCode: asFormText(term.languageCode),
    shipmentTermText: asFormText(term.shipmentTermText),
    showShipmentTermText: term.showShipmentTermText === true,
    isDefault: term.isDefault === true,
  };
}

/** A delivery term goes back as the form holds it, so on edit the loaded record's other fields travel too. */
export function deliveryTermPayload(form: DeliveryTermForm): DeliveryTermForm {
  return { ...form };
}

export function documentTermToForm(term: TermRecord): DocumentTermForm {
  return {
    name: asFormText(term.name),
    documentType: asFormText(term.documentType),
    languageCode: asFormText(term.languageCode),
    documentTermText: asFormText(term.documentTermText),
    showDocumentTermText: term.showDocumentTermText === true,
    daysExpiry: asFormText(term.daysExpiry),
    isDefault: term.isDefault === true,
  };
}

export function documentTermPayload(form: DocumentTermForm) {
  return {
    ...form,
    daysExpiry: numberOrNull(form.daysExpiry),
    documentTermText: textOrNull(form.documentTermText),
  };
}

/** Labels of the types the payment and delivery pages know; any other key shows as itself. */
export const termDocumentTypeLabels: Record<string, [key: string, english: string]> = {
  invoice: ["label.invoice", "Invoice"],
  quote: ["label.quote", "Quote"],
  orderConfirmation: ["label.order_confirmation", "Order confirmation"],
};
