// Writing the editor's form back as the document body the service stores.

import { computeDocumentTotals, computeLineAmount } from "../money/money";
import type { DocumentAddress, DocumentDesignSettings, DocumentForm, DocumentLine } from "./documentForm";
import { lineTypes } from "./documentForm";

export type DocumentLinePayload = {
  amountTotalExclTax?: number;
  amountTax?: number;
  id: string | null;
  sortOrder: number;
  lineType: number;
  extraText: string | null;
  productId: string | null;
  description: string;
  quantity: string;
  unitId: string | null;
  unitText: string;
  priceUnit: string;
  taxCodeId: string | null;
  discount: string;
  discountType: string;
  ledgerAccountId: string | null;
  articleCode: string | null;
  productNumber: string | null;
  hsnCode: string | null;
  accountingCost: string | null;
  taxReverse: boolean;
  dateProduct: string | null;
  productDescription: string | null;
  quantityColli: string | null;
  purchasePrice: string | null;
  productSupplierId: string | null;
  productNameLocal: string | null;
  stockLocation: string | null;
  timesheetIds: string | null;
};

/** The body of PUT /documents/{id}, of the PDF preview and of the live preview. */
export type DocumentPayload = {
  documentType: string;
  bankStatementLineId: string | null;
  documentNumber: string | null;
  sequenceId: string | null;
  dateDocument: string;
  dateExpiration: string | null;
  datePayment: string | null;
  language: string | null;
  currency: string | null;
  tags: string[];
  paymentMethod: string | null;
  projectId: string | null;
  customerNumber: string | null;
  supplierInvoiceNumber: string | null;
  billOfEntryNumber: string | null;
  billOfEntryPort: string | null;
  accountingCost: string | null;
  accountPan: string | null;
  workflowStatus: string | null;
  documentDesignId: string | null;
  paymentTermId: string | null;
  deliveryTermId: string | null;
  documentTermId: string | null;
  documentReminderId: string | null;
  priceListId: string | null;
  amountDeposit: string | null;
  amountSecurityDeposit: string | null;
  amountAdvancePaymentTotal: string | null;
  amountShipping: string | null;
  paymentDiscountPercentage: number | string | null;
  paymentDiscountType: number | null;
  customTextField1: string | null;
  customTextField2: string | null;
  customTextField3: string | null;
  customTextField4: string | null;
  customTextField5: string | null;
  customSelectField1: string | null;
  logo: unknown;
  background: unknown;
  coverPage: unknown;
  documentDesign: DocumentDesignSettings | null;
  dateDelivery: string | null;
  dateDeliveryEnd: string | null;
  accountTaxNumber: string | null;
  billingContactAccountId: string | null;
  textInternal: string | null;
  emailOpened: boolean;
  emailDelivered: boolean;
  sezSupply: boolean;
  documentSettings: Record<string, unknown>;
  documentLabels: Record<string, string | null>;
  priceIncludesVat: boolean;
  discount: { type: string; value: number };
  adjustment: { label: string | null; amount: number };
  recurringCycle: number;
  recurringSendFrom: string | null;
  recurringSendTo: string | null;
  accountId: string | null;
  billingAddress: DocumentAddress;
  shippingAddress: DocumentAddress | null;
  amountSubtotal?: number;
  lines: DocumentLinePayload[];
};

/** Net and tax of a product line for the body; nothing for other line types. */
export function lineAmountsForPayload(
  line: DocumentLine,
  pricesIncludeTax: boolean,
): { amountTotalExclTax: number; amountTax: number } | Record<string, never> {
  if (line.lineType !== lineTypes.product) return {};
  const { net, tax } = computeLineAmount(line, pricesIncludeTax);
  return { amountTotalExclTax: net, amountTax: tax };
}

function trimmedOrNull(value: string): string | null {
  const trimmed = value.trim();
  return trimmed === "" ? null : trimmed;
}

function linePayload(line: DocumentLine, pricesIncludeTax: boolean): DocumentLinePayload {
  return {
    ...lineAmountsForPayload(line, pricesIncludeTax),
    id: line.id,
    sortOrder: line.sortOrder,
    lineType: line.lineType,
    extraText: line.extraText,
    productId: line.productId,
    description: line.description,
    quantity: line.quantity,
    unitId: line.unitId,
    unitText: line.unitText,
    priceUnit: line.priceUnit,
    taxCodeId: line.taxCodeId,
    discount: line.discount,
    discountType: line.discountType,
    ledgerAccountId: line.ledgerAccountId,
    articleCode: line.articleCode,
    productNumber: line.productNumber,
    hsnCode: line.hsnCode,
    accountingCost: line.accountingCost,
    taxReverse: line.taxReverse,
    dateProduct: line.dateProduct,
    productDescription: line.productDescription,
    quantityColli: line.quantityColli === "" ? null : line.quantityColli,
    purchasePrice: line.purchasePrice,
    productSupplierId: line.productSupplierId,
    productNameLocal: line.productNameLocal,
    stockLocation: line.stockLocation,
    timesheetIds: line.timesheetIds,
  };
}

/**
 * The document body of a form. The status, the account's name and the editor-only fields are not
 * sent; typed numbers travel as the texts the form holds.
 */
export function formToDocumentPayload(
  form: DocumentForm,
  documentType: string,
  bankStatementLineId: string | null = null,
): DocumentPayload {
  const head: Omit<DocumentPayload, "amountSubtotal" | "lines"> = {
    documentType,
    bankStatementLineId,
    documentNumber: form.documentNumber === "" ? null : form.documentNumber,
    sequenceId: form.sequenceId,
    dateDocument: form.dateDocument,
    dateExpiration: form.dateExpiration,
    datePayment: form.datePayment,
    language: form.language === "" ? null : form.language,
    currency: form.currency === "" ? null : form.currency,
    tags: form.tags
      .split(",")
      .map((tag) => tag.trim())
      .filter((tag) => tag !== ""),
    paymentMethod: form.paymentMethod,
    projectId: form.projectId,
    customerNumber: form.customerNumber,
    supplierInvoiceNumber: trimmedOrNull(form.supplierInvoiceNumber),
    billOfEntryNumber: trimmedOrNull(form.billOfEntryNumber),
    billOfEntryPort: trimmedOrNull(form.billOfEntryPort)?.toUpperCase() ?? null,
    accountingCost: trimmedOrNull(form.accountingCost),
    accountPan: form.accountPan,
    workflowStatus: form.workflowStatus,
    documentDesignId: form.documentDesignId,
    paymentTermId: form.paymentTermId,
    deliveryTermId: form.deliveryTermId,
    documentTermId: form.documentTermId,
    documentReminderId: form.documentReminderId,
    priceListId: form.priceListId,
    amountDeposit: form.amountDeposit,
    amountSecurityDeposit: form.amountSecurityDeposit,
    amountAdvancePaymentTotal: form.amountAdvancePaymentTotal,
    amountShipping: form.amountShipping,
    paymentDiscountPercentage: form.paymentDiscountPercentage,
    paymentDiscountType: form.paymentDiscountType,
    customTextField1: form.customTextField1,
    customTextField2: form.customTextField2,
    customTextField3: form.customTextField3,
    customTextField4: form.customTextField4,
    customTextField5: form.customTextField5,
    customSelectField1: form.customSelectField1,
    logo: form.logo,
    background: form.background,
    coverPage: form.coverPage,
    documentDesign: form.documentDesign,
    dateDelivery: form.dateDelivery,
    dateDeliveryEnd: form.dateDeliveryEnd,
    accountTaxNumber: form.accountTaxNumber,
    billingContactAccountId: form.billingContactAccountId,
    textInternal: form.textInternal,
    emailOpened: form.emailOpened,
    emailDelivered: form.emailDelivered,
    sezSupply: form.sezSupply,
    documentSettings: form.documentSettings,
    documentLabels: form.documentLabels,
    priceIncludesVat: form.priceIncludesVat,
    discount: { type: form.globalDiscountType, value: form.globalDiscountValue },
    adjustment: { label: form.adjustmentLabel, amount: form.adjustmentAmount },
    recurringCycle: form.recurringCycle,
    recurringSendFrom: form.recurringSendFrom,
    recurringSendTo: form.recurringSendTo,
    accountId: form.accountId,
    billingAddress: form.billingAddress,
    shippingAddress: form.hasShippingAddress ? form.shippingAddress : null,
  };
  // The subtotal key is left out, not sent empty, while prices include tax.
  return {
    ...head,
    ...(form.priceIncludesVat ? {} : { amountSubtotal: computeDocumentTotals(form).subtotal }),
    lines: form.lines.map((line) => linePayload(line, form.priceIncludesVat)),
  };
}
