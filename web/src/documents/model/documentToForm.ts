// Reading a document answer into the editor's form.

import type { DocumentLineAnswer, SalesDocumentAnswer } from "../api/documentSchemas";
import {
  emptyAddress,
  emptyDocumentForm,
  emptyFlexFieldDomains,
  newLineKey,
  type DocumentForm,
  type DocumentLine,
} from "./documentForm";
import {
  formAmountText,
  formatUnitPrice,
  normalizeQuantity,
  readDecimal,
  readPriceIncludesTax,
} from "./numberText";

function numberOr(value: unknown, fallback: number): number {
  return readDecimal(value) ?? fallback;
}

export function lineToForm(line: DocumentLineAnswer): DocumentLine {
  return {
    clientKey: newLineKey(),
    id: line.id,
    sortOrder: line.sortOrder ?? 0,
    lineType: line.lineType ?? 1,
    extraText: line.extraText,
    productId: line.productId,
    description: line.description ?? "",
    quantity: normalizeQuantity(line.quantity, "1"),
    unitId: line.unitId,
    unitText: line.unitText ?? "",
    priceUnit: formatUnitPrice(numberOr(line.priceUnit, 0)),
    taxCodeId: line.taxCodeId,
    taxPercentage: line.taxPercentage ?? 0,
    discount: normalizeQuantity(line.discount, "0"),
    discountType: line.discountType === "amount" ? "amount" : "percentage",
    amountTotal:
      line.amountTotal === null || line.amountTotal === undefined ? "0.00" : String(line.amountTotal),
    ledgerAccountId: line.ledgerAccountId,
    articleCode: line.articleCode,
    productNumber: line.productNumber,
    hsnCode: line.hsnCode,
    accountingCost: line.accountingCost,
    taxReverse: line.taxReverse ?? false,
    dateProduct: line.dateProduct,
    productDescription: line.productDescription,
    quantityColli:
      line.quantityColli === null || line.quantityColli === undefined ? "" : String(line.quantityColli),
    purchasePrice:
      line.purchasePrice === null || line.purchasePrice === undefined ? null : String(line.purchasePrice),
    productSupplierId: line.productSupplierId,
    productNameLocal: line.productNameLocal,
    stockLocation: line.stockLocation,
    timesheetIds: line.timesheetIds,
    productBasePrice: null,
  };
}

/** The form of a loaded document; `today` fills a missing document date. */
export function documentToForm(document: SalesDocumentAnswer, today: Date = new Date()): DocumentForm {
  const empty = emptyDocumentForm(today);
  const discountValue = numberOr(document.paymentDiscountPercentage, 0);
  const documentSettings = document.documentSettings ?? {};
  return {
    ...empty,
    documentNumber: document.documentNumber ?? "",
    documentStatus: document.status ?? 1,
    sequenceId: document.sequenceId,
    dateDocument: document.dateDocument ?? empty.dateDocument,
    dateExpiration: document.dateExpiration,
    datePayment: document.datePayment,
    language: document.language ?? "",
    currency: document.currency ?? "",
    tags: (document.tags ?? []).join(", "),
    paymentMethod: document.paymentMethod,
    projectId: document.projectId,
    customerNumber: document.customerNumber,
    supplierInvoiceNumber: document.supplierInvoiceNumber ?? "",
    billOfEntryNumber: document.billOfEntryNumber ?? "",
    billOfEntryPort: document.billOfEntryPort ?? "",
    accountingCost: document.accountingCost ?? "",
    accountPan: document.accountPan,
    workflowStatus: document.workflowStatus,
    documentDesignId: document.documentDesignId,
    paymentTermId: document.paymentTermId,
    deliveryTermId: document.deliveryTermId,
    documentTermId: document.documentTermId,
    documentReminderId: document.documentReminderId,
    priceListId: document.priceListId,
    amountDeposit: formAmountText(document.amountDeposit),
    amountSecurityDeposit: formAmountText(document.amountSecurityDeposit),
    amountAdvancePaymentTotal: formAmountText(document.amountAdvancePaymentTotal),
    amountShipping: formAmountText(document.amountShipping),
    paymentDiscountPercentage: discountValue === 0 ? null : (document.paymentDiscountPercentage ?? null),
    paymentDiscountType: document.paymentDiscountType ?? null,
    customTextField1: document.customTextField1,
    customTextField2: document.customTextField2,
    customTextField3: document.customTextField3,
    customTextField4: document.customTextField4,
    customTextField5: document.customTextField5,
    customSelectField1: document.customSelectField1,
    flexFieldDomains: { ...emptyFlexFieldDomains, ...document.flexFieldDomains },
    logo: document.logo ?? null,
    background: document.background ?? null,
    coverPage: document.coverPage ?? null,
    documentDesign: document.documentDesign ?? null,
    dateDelivery: document.dateDelivery,
    dateDeliveryEnd: document.dateDeliveryEnd,
    accountTaxNumber: document.account?.taxNumber ?? null,
    billingContactAccountId: document.billingContactAccountId,
    textInternal: document.textInternal,
    adjustmentLabel: document.adjustment?.label ?? null,
    adjustmentAmount: numberOr(document.adjustment?.amount, 0),
    emailOpened: document.emailOpened ?? false,
    emailDelivered: document.emailDelivered ?? false,
    sezSupply: document.sezSupply ?? false,
    documentSettings,
    documentLabels: document.documentLabels ?? {},
    priceIncludesVat: readPriceIncludesTax(documentSettings, document.priceIncludesVat),
    globalDiscountType: document.discount?.type === "fixed" ? "fixed" : "percentage",
    globalDiscountValue: numberOr(document.discount?.value, 0),
    accountId: document.account?.id ?? null,
    accountName: document.account?.name ?? "",
    billingAddress: document.billingAddress ?? { ...emptyAddress },
    shippingAddress: document.shippingAddress ?? { ...emptyAddress },
    hasShippingAddress: document.shippingAddress !== null,
    lines: (document.lines ?? []).map(lineToForm),
    recurringCycle: document.recurringCycle ?? 0,
    recurringSendFrom: document.recurringSendFrom,
    recurringSendTo: document.recurringSendTo,
    daysExpiry: null,
    vatLegalText: null,
    paymentDiscountText: null,
  };
}
