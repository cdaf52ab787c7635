import { asFormText, textOrNull, type TermRecord } from "./termForms";

export type SequenceForm = {
  name: string;
  sequenceType: string;
  sequenceFormat: string;
  numberStart: string;
  numberCurrent: string;
  sign: string;
  resetPeriod: string;
  isDefault: boolean;
  sameAsRelatedDocument: boolean;
  isInvoiceNumberSameAsQuote: boolean;
};

export type UnitForm = {
  name: string;
  symbol: string;
  quantity: string;
  numberOfDecimals: string;
  isShown: boolean;
  isDefault: boolean;
  isColli: boolean;
  colliItems: string;
};

export type WorkflowStatusForm = {
  status: string;
  type: string;
  isDefault: boolean;
  isDisabled: boolean;
  [field: string]: unknown;
};

export const emptySequenceForm: SequenceForm = {
  name: "",
  sequenceType: "",
  sequenceFormat: "[number]",
  numberStart: "001",
  numberCurrent: "0",
  sign: "",
  resetPeriod: "none",
  isDefault: false,
  sameAsRelatedDocument: false,
  isInvoiceNumberSameAsQuote: false,
};

export const emptyUnitForm: UnitForm = {
  name: "",
  symbol: "",
  quantity: "",
  numberOfDecimals: "0",
  isShown: true,
  isDefault: false,
  isColli: false,
  colliItems: "",
};

export const emptyWorkflowStatusForm: WorkflowStatusForm = {
  status: "",
  type: "",
  isDefault: false,
  isDisabled: false,
};

/** Whether a sequence format asks for the Sign field. */
export function formatUsesSign(format: string): boolean {
  return format.includes("[sign]");
}

export function sequenceToForm(sequence: TermRecord): SequenceForm {
  return {
    name: asFormText(sequence.name),
    sequenceType: asFormText(sequence.sequenceType),
    sequenceFormat: asFormText(sequence.sequenceFormat),
    numberStart: asFormText(sequence.numberStart),
    numberCurrent: asFormText(sequence.numberCurrent ?? 0),
    sign: asFormText(sequence.sign),
    resetPeriod: asFormText(sequence.resetPeriod),
    isDefault: sequence.isDefault === true,
    sameAsRelatedDocument: sequence.sameAsRelatedDocument === true,
    isInvoiceNumberSameAsQuote: sequence.isInvoiceNumberSameAsQuote === true,
  };
}

/** Hidden fields (the sign, the quote switch) keep and send their values. */
export function sequencePayload(form: SequenceForm) {
  return {
    name: form.name,
    sequenceType: form.sequenceType,
    sequenceFormat: form.sequenceFormat,
    numberStart: form.numberStart,
    numberCurrent: Number(form.numberCurrent || 0),
    sign: textOrNull(form.sign),
    resetPeriod: form.resetPeriod,
    isDefault: form.isDefault,
    sameAsRelatedDocument: form.sameAsRelatedDocument,
    isInvoiceNumberSameAsQuote: form.isInvoiceNumberSameAsQuote,
  };
}

export function unitToForm(unit: TermRecord): UnitForm {
  return {
    name: asFormText(unit.name),
    symbol: asFormText(unit.symbol),
    quantity: asFormText(unit.quantity),
    numberOfDecimals: asFormText(unit.numberOfDecimals ?? 0),
    isShown: unit.isShown === true,
    isDefault: unit.isDefault === true,
    isColli: unit.isColli === true,
    colliItems: asFormText(unit.colliItems),
  };
}

export function unitPayload(form: UnitForm) {
  return {
    name: form.name,
    symbol: textOrNull(form.symbol),
    quantity: textOrNull(form.quantity),
    numberOfDecimals: Number(form.numberOfDecimals || 0),
    isShown: form.isShown,
    isDefault: form.isDefault,
    isColli: form.isColli,
    colliItems: form.isColli && form.colliItems.trim() !== "" ? Number(form.colliItems) : null,
  };
}

/** On edit the form is the whole loaded record, so its other fields go back unchanged. */
export function workflowStatusToForm(status: TermRecord): WorkflowStatusForm {
  return {
    ...status,
    status: asFormText(status.status),
    type: asFormText(status.type),
    isDefault: status.isDefault === true,
    isDisabled: status.isDisabled === true,
  };
}

/** Workflow status types in the order the form offers them. */
export const workflowStatusTypes: ReadonlyArray<[type: string, key: string, english: string]> = [
  ["creditNote", "label.credit_note", "Credit note"],
  ["invoice", "label.invoice", "Invoice"],
  ["orderConfirmation", "label.order_confirmation", "Order confirmation"],
  ["packingNote", "label.packing_note", "Packing note"],
  ["paymentReminder", "label.payment_reminder", "Payment reminder"],
  ["proformaInvoice", "label.proforma_invoice", "Proforma invoice"],
  ["product", "label.product", "Product"],
  ["project", "label.project", "Project"],
  ["purchase", "label.purchase", "Purchase"],
  ["purchaseOrder", "label.purchase_order", "Purchase order"],
  ["quote", "label.quote", "Quote"],
  ["xx", "label.general", "General"],
];

/** The distinct types among the statuses, in ascending order of their keys. */
export function statusFilterTypes(rows: ReadonlyArray<Record<string, unknown>>): string[] {
  return [...new Set(rows.map((row) => asFormText(row.type)).filter((type) => type !== ""))].sort();
}
