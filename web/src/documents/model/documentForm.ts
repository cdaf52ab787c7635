// The editor's form of a document and its lines, with their defaults.

import { toIsoDate } from "../../foundation/format/dateFormat";

export type DocumentAddress = {
  street: string | null;
  city: string | null;
  postalCode: string | null;
  countryCode: string | null;
  state: string | null;
};

export const emptyAddress: DocumentAddress = {
  street: null,
  city: null,
  postalCode: null,
  countryCode: null,
  state: null,
};

/** 1 product line, 0 text line, 2 subtotal line, 3 deposit line, 4 section header. */
export type LineType = 0 | 1 | 2 | 3 | 4;

export const lineTypes = { text: 0, product: 1, subtotal: 2, deposit: 3, header: 4 } as const;

export type LineDiscountType = "percentage" | "amount";

export type DocumentLine = {
  /** Identifies the line in the editor across moves and inserts; never sent. */
  clientKey: string;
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
  /** The tax code's rate, kept for the arithmetic; never sent. */
  taxPercentage: number;
  discount: string;
  discountType: LineDiscountType;
  /** The line's net with 2 decimals, for display; never sent. */
  amountTotal: string;
  ledgerAccountId: string | null;
  articleCode: string | null;
  productNumber: string | null;
  hsnCode: string | null;
  accountingCost: string | null;
  taxReverse: boolean;
  dateProduct: string | null;
  productDescription: string | null;
  quantityColli: string;
  purchasePrice: string | null;
  productSupplierId: string | null;
  productNameLocal: string | null;
  stockLocation: string | null;
  timesheetIds: string | null;
  /** The product's own price before a price list changed it; editor only. */
  productBasePrice: string | null;
};

export const emptyDocumentLine: DocumentLine = {
  clientKey: "",
  id: null,
  sortOrder: 0,
  lineType: lineTypes.product,
  extraText: null,
  productId: null,
  description: "",
  quantity: "1",
  unitId: null,
  unitText: "",
  priceUnit: "0.00",
  taxCodeId: null,
  taxPercentage: 0,
  discount: "0",
  discountType: "percentage",
  amountTotal: "0.00",
  ledgerAccountId: null,
  articleCode: null,
  productNumber: null,
  hsnCode: null,
  accountingCost: null,
  taxReverse: false,
  dateProduct: null,
  productDescription: null,
  quantityColli: "",
  purchasePrice: null,
  productSupplierId: null,
  productNameLocal: null,
  stockLocation: null,
  timesheetIds: null,
  productBasePrice: null,
};

let lastLineKey = 0;

/** A key no other line of this page has. */
export function newLineKey(): string {
  lastLineKey += 1;
  return `line-${lastLineKey}`;
}

/** An empty product line at `sortOrder`, with its own key. */
export function newDocumentLine(sortOrder: number): DocumentLine {
  return { ...emptyDocumentLine, sortOrder, clientKey: newLineKey() };
}

export const flexFieldKeys = [
  "customTextField1",
  "customTextField2",
  "customTextField3",
  "customTextField4",
  "customTextField5",
  "customSelectField1",
] as const;

export type FlexFieldKey = (typeof flexFieldKeys)[number];

export type FlexFieldDomains = Record<FlexFieldKey, string | null>;

export const emptyFlexFieldDomains: FlexFieldDomains = {
  customTextField1: null,
  customTextField2: null,
  customTextField3: null,
  customTextField4: null,
  customTextField5: null,
  customSelectField1: null,
};

export type GlobalDiscountType = "percentage" | "fixed";

/** A design's settings as the service gives them; `columnOrder` is the grid's column order. */
export type DocumentDesignSettings = { columnOrder?: unknown; [key: string]: unknown };

export type DocumentForm = {
  documentNumber: string;
  documentStatus: number;
  sequenceId: string | null;
  dateDocument: string;
  dateExpiration: string | null;
  datePayment: string | null;
  language: string;
  currency: string;
  /** Comma-separated: "a, b". */
  tags: string;
  paymentMethod: string | null;
  projectId: string | null;
  customerNumber: string | null;
  supplierInvoiceNumber: string;
  billOfEntryNumber: string;
  billOfEntryPort: string;
  accountingCost: string;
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
  /** 1 = amount, otherwise percentage. */
  paymentDiscountType: number | null;
  customTextField1: string | null;
  customTextField2: string | null;
  customTextField3: string | null;
  customTextField4: string | null;
  customTextField5: string | null;
  customSelectField1: string | null;
  flexFieldDomains: FlexFieldDomains;
  logo: unknown;
  background: unknown;
  coverPage: unknown;
  documentDesign: DocumentDesignSettings | null;
  dateDelivery: string | null;
  dateDeliveryEnd: string | null;
  accountTaxNumber: string | null;
  billingContactAccountId: string | null;
  textInternal: string | null;
  adjustmentLabel: string | null;
  adjustmentAmount: number;
  emailOpened: boolean;
  emailDelivered: boolean;
  sezSupply: boolean;
  documentSettings: Record<string, unknown>;
  documentLabels: Record<string, string | null>;
  priceIncludesVat: boolean;
  globalDiscountType: GlobalDiscountType;
  globalDiscountValue: number;
  accountId: string | null;
  accountName: string;
  billingAddress: DocumentAddress;
  shippingAddress: DocumentAddress;
  hasShippingAddress: boolean;
  lines: DocumentLine[];
  recurringCycle: number;
  recurringSendFrom: string | null;
  recurringSendTo: string | null;
  /** Validity days of the chosen document term; editor only. */
  daysExpiry: number | null;
  /** Legal text of an EU reverse-charge tax code; editor only. */
  vatLegalText: string | null;
  /** Early-payment discount text of the payment term; editor only. */
  paymentDiscountText: string | null;
};

export type DocumentFormField = keyof DocumentForm;

/** A fresh form; `today` is the local date it starts with. */
export function emptyDocumentForm(today: Date = new Date()): DocumentForm {
  return {
    documentNumber: "",
    documentStatus: 1,
    sequenceId: null,
    dateDocument: toIsoDate(today),
    dateExpiration: null,
    datePayment: null,
    language: "",
    currency: "",
    tags: "",
    paymentMethod: null,
    projectId: null,
    customerNumber: null,
    supplierInvoiceNumber: "",
    billOfEntryNumber: "",
    billOfEntryPort: "",
    accountingCost: "",
    accountPan: null,
    workflowStatus: null,
    documentDesignId: null,
    paymentTermId: null,
    deliveryTermId: null,
    documentTermId: null,
    documentReminderId: null,
    priceListId: null,
    amountDeposit: null,
    amountSecurityDeposit: null,
    amountAdvancePaymentTotal: null,
    amountShipping: null,
    paymentDiscountPercentage: null,
    paymentDiscountType: null,
    customTextField1: null,
    customTextField2: null,
    customTextField3: null,
    customTextField4: null,
    customTextField5: null,
    customSelectField1: null,
    flexFieldDomains: { ...emptyFlexFieldDomains },
    logo: null,
    background: null,
    coverPage: null,
    documentDesign: null,
    dateDelivery: null,
    dateDeliveryEnd: null,
    accountTaxNumber: null,
    billingContactAccountId: null,
    textInternal: null,
    adjustmentLabel: null,
    adjustmentAmount: 0,
    emailOpened: false,
    emailDelivered: false,
    sezSupply: false,
    documentSettings: {},
    documentLabels: {},
    priceIncludesVat: false,
    globalDiscountType: "percentage",
    globalDiscountValue: 0,
    accountId: null,
    accountName: "",
    billingAddress: { ...emptyAddress },
    shippingAddress: { ...emptyAddress },
    hasShippingAddress: false,
    lines: [],
    recurringCycle: 0,
    recurringSendFrom: null,
    recurringSendTo: null,
    daysExpiry: null,
    vatLegalText: null,
    paymentDiscountText: null,
  };
}
