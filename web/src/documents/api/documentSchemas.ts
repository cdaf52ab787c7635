// The shapes the service answers for documents, read with zod. Ids may come as numbers or texts
// and are read as texts; amounts may come as numbers or texts and stay as they came.

import { z } from "zod";

const idText = z
  .union([z.string(), z.number()])
  .nullish()
  .transform((value) => (value === null || value === undefined ? null : String(value)));
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const amount = z.union([z.string(), z.number()]).nullish();
const option = z.object({ value: z.union([z.string(), z.number()]).transform(String), label: z.string() });
const named = z.object({ id: z.union([z.string(), z.number()]).transform(String), name: z.string() });

export const documentAddressSchema = z.object({
  street: text,
  city: text,
  postalCode: text,
  countryCode: text,
  state: text,
});

export const documentLineAnswerSchema = z.looseObject({
  id: idText,
  sortOrder: z.number().nullish(),
  lineType: z.coerce.number().nullish(),
  extraText: text,
  productId: idText,
  description: text,
  quantity: amount,
  unitId: idText,
  unitText: text,
  priceUnit: amount,
  taxCodeId: idText,
  taxPercentage: z.coerce.number().nullish(),
  discount: amount,
  discountType: text,
  amountTotal: amount,
  ledgerAccountId: idText,
  articleCode: text,
  productNumber: text,
  hsnCode: text,
  accountingCost: text,
  taxReverse: z.boolean().nullish(),
  dateProduct: text,
  productDescription: text,
  quantityColli: amount,
  purchasePrice: amount,
  productSupplierId: idText,
  productNameLocal: text,
  stockLocation: text,
  timesheetIds: text,
});
export type DocumentLineAnswer = z.infer<typeof documentLineAnswerSchema>;

export const documentPaymentSchema = z.object({
  id: idText,
  amount: amount,
  createdOn: text,
  datePayment: text,
  paymentMethod: text,
  receiptNumber: text,
  bankStatementId: idText,
  bankStatementLineId: idText,
});
export type DocumentPayment = z.infer<typeof documentPaymentSchema>;

export const sourceInvoiceRefSchema = z.object({
  invoiceId: idText,
  invoiceNumber: text,
  invoiceDate: text,
});
export type SourceInvoiceRef = z.infer<typeof sourceInvoiceRefSchema>;

/** A document as GET /documents/{id} answers it. Fields not named here are kept as they came. */
export const salesDocumentSchema = z.looseObject({
  id: idText,
  documentType: text,
  status: z.coerce.number().nullish(),
  documentNumber: text,
  sequenceId: idText,
  dateDocument: text,
  dateExpiration: text,
  datePayment: text,
  language: text,
  currency: text,
  tags: z.array(z.string()).nullish(),
  paymentMethod: text,
  projectId: idText,
  customerNumber: text,
  supplierInvoiceNumber: text,
  billOfEntryNumber: text,
  billOfEntryPort: text,
  accountingCost: text,
  accountPan: text,
  workflowStatus: idText,
  documentDesignId: idText,
  paymentTermId: idText,
  deliveryTermId: idText,
  documentTermId: idText,
  documentReminderId: idText,
  priceListId: idText,
  amountDeposit: amount,
  amountSecurityDeposit: amount,
  amountAdvancePaymentTotal: amount,
  amountShipping: amount,
  paymentDiscountPercentage: amount,
  paymentDiscountType: z.coerce.number().nullish(),
  customTextField1: text,
  customTextField2: text,
  customTextField3: text,
  customTextField4: text,
  customTextField5: text,
  customSelectField1: text,
  flexFieldDomains: z.record(z.string(), z.string().nullable()).nullish(),
  logo: z.unknown().optional(),
  background: z.unknown().optional(),
  coverPage: z.unknown().optional(),
  documentDesign: z.record(z.string(), z.unknown()).nullish(),
  dateDelivery: text,
  dateDeliveryEnd: text,
  billingContactAccountId: idText,
  textInternal: text,
  emailOpened: z.boolean().nullish(),
  emailDelivered: z.boolean().nullish(),
  sezSupply: z.boolean().nullish(),
  documentSettings: z.record(z.string(), z.unknown()).nullish(),
  documentLabels: z.record(z.string(), z.string().nullable()).nullish(),
  priceIncludesVat: z.unknown().optional(),
  discount: z.object({ type: text, value: amount }).nullish(),
  adjustment: z.object({ label: text, amount: amount }).nullish(),
  account: z.object({ id: idText, name: text, taxNumber: text }).nullish(),
  billingAddress: documentAddressSchema.nullish(),
  shippingAddress: documentAddressSchema.nullish(),
  lines: z.array(documentLineAnswerSchema).nullish(),
  recurringCycle: z.coerce.number().nullish(),
  recurringSendFrom: text,
  recurringSendTo: text,
  payments: z.array(documentPaymentSchema).nullish(),
  sourceInvoices: z.array(sourceInvoiceRefSchema).nullish(),
});
export type SalesDocumentAnswer = z.infer<typeof salesDocumentSchema>;

const taxCode = z.object({
  id: z.union([z.string(), z.number()]).transform(String),
  label: z.string(),
  code: z.string().nullish(),
  percentage: z.coerce.number(),
  taxCodeType: z.string().nullish(),
});
export type DocumentTaxCode = z.infer<typeof taxCode>;

/** The form configuration of one document type. */
export const documentFormConfigSchema = z.object({
  documentTypeLabel: z.string().default(""),
  canFinalize: z.boolean().default(true),
  currencySymbol: z.string().default(""),
  currencies: z.record(z.string(), z.string()).default({}),
  languages: z.array(option).default([]),
  paymentMethods: z.array(option).default([]),
  sequenceNumbers: z
    .array(z.object({ id: z.union([z.string(), z.number()]).transform(String), label: z.string() }))
    .default([]),
  priceLists: z.array(named).default([]),
  documentDesigns: z.array(named).default([]),
  paymentTerms: z.array(named).default([]),
  deliveryTerms: z.array(named).default([]),
  documentTerms: z.array(named.extend({ daysExpiry: z.coerce.number().nullish() })).default([]),
  documentReminders: z.array(named).default([]),
  emailTemplates: z.array(z.unknown()).default([]),
  workflowStatuses: z.array(named).default([]),
  projects: z.array(named).default([]),
  taxCodes: z.array(taxCode).default([]),
  units: z
    .array(
      z.object({
        id: z.union([z.string(), z.number()]).transform(String),
        code: z.string(),
        label: z.string(),
      }),
    )
    .default([]),
  ledgerAccounts: z
    .array(
      z.object({
        id: z.union([z.string(), z.number()]).transform(String),
        code: z.string(),
        name: z.string(),
      }),
    )
    .default([]),
  defaultLedgerAccountId: idText,
  customSelectboxChoices: z.record(z.string(), z.array(option)).default({}),
  countries: z.array(z.unknown()).default([]),
  gst: z
    .object({ supplierStateCode: z.string(), stateCodesByName: z.record(z.string(), z.string()) })
    .nullish()
    .transform((value) => value ?? null),
});
export type DocumentFormConfig = z.infer<typeof documentFormConfigSchema>;

export const createdDocumentSchema = z.object({ id: z.union([z.string(), z.number()]).transform(String) });

export const savedDocumentSchema = z.object({
  documentNumber: text.optional(),
  totalsWarnings: z.array(z.string()).nullish(),
});

export const finalizedDocumentSchema = z.object({
  id: z.union([z.string(), z.number()]).transform(String),
  warning: text.optional(),
});

/** The archived notice of a 410 answer. */
export const archivedDocumentSchema = z.object({
  archived: z.object({
    tier: z.enum(["warm", "cold"]),
    id: z.string(),
    documentNumber: text.optional(),
    documentDate: text.optional(),
  }),
});

export const bankLinePrefillSchema = z.object({
  accountId: idText,
  accountName: text,
  date: text,
  description: text,
  amount: amount,
  bankStatementId: idText,
  contraAccountName: text,
  accountReason: text,
});
export type BankLinePrefill = z.infer<typeof bankLinePrefillSchema>;

export const timesheetPrefillSchema = z.object({
  account: z.object({ id: idText, name: text }),
  lines: z
    .array(
      z.object({
        description: text,
        productDescription: text,
        quantity: amount,
        unitId: idText,
        priceUnit: amount,
        taxCodeId: idText,
        ledgerAccountId: idText,
        dateProduct: text,
        timesheetIds: text,
      }),
    )
    .default([]),
});
export type TimesheetPrefill = z.infer<typeof timesheetPrefillSchema>;

/** The account's document settings; only `account` is read by the editor. */
export const accountDocumentSettingsSchema = z.looseObject({
  account: z.object({ id: idText, name: text, taxNumber: text }).nullish(),
});
export type AccountDocumentSettings = z.infer<typeof accountDocumentSettingsSchema>;

export const groupComponentSchema = z.object({
  id: idText,
  name: text,
  description: text,
  quantityDefault: amount,
  unitId: idText,
  salePrice: amount,
  taxCodeId: idText,
  discount: amount,
  discountType: text,
  productNumber: text,
});
export type GroupComponent = z.infer<typeof groupComponentSchema>;

export const productGroupPrefillSchema = z.object({ components: z.array(groupComponentSchema).default([]) });

export const productPrefillSchema = z.object({
  product: z
    .looseObject({
      name: text,
      description: text,
      quantityDefault: amount,
      unitId: idText,
      salePrice: amount,
      purchasePrice: amount,
      saleTaxCode: idText,
      purchaseTaxCode: idText,
      articleCode: text,
    })
    .nullish(),
});
export type ProductPrefill = z.infer<typeof productPrefillSchema>;

export const priceListAnswerSchema = z.object({
  priceListId: idText,
  priceListName: text.optional(),
  prices: z.record(z.string(), amount).nullish(),
  discount: z.coerce.number().nullish(),
  discountType: z.boolean().nullish(),
  currency: text.optional(),
});
export type PriceListAnswer = z.infer<typeof priceListAnswerSchema>;

export const designSettingsSchema = z.looseObject({
  documentSettings: z.record(z.string(), z.unknown()).nullish(),
  documentLabels: z.record(z.string(), z.string().nullable()).nullish(),
  emailOpened: z.boolean().nullish(),
  emailDelivered: z.boolean().nullish(),
  logo: z.unknown().optional(),
  background: z.unknown().optional(),
  coverPage: z.unknown().optional(),
  flexFieldDomains: z.record(z.string(), z.string().nullable()).nullish(),
  documentDesign: z.record(z.string(), z.unknown()).nullish(),
  documentNumber: text.optional(),
  tags: z.union([z.string(), z.array(z.string())]).nullish(),
  customTextField1: text.optional(),
  customTextField2: text.optional(),
  customTextField3: text.optional(),
  customTextField4: text.optional(),
  customTextField5: text.optional(),
  customSelectField1: text.optional(),
});
export type DesignSettingsAnswer = z.infer<typeof designSettingsSchema>;

export const currencyRateSchema = z.object({ rate: z.coerce.number().nullish() });
export const paymentTermDiscountTextSchema = z.object({
  showDiscountText: z.boolean().nullish(),
  discountText: text.optional(),
});
export const taxCodeLegalTextSchema = z.object({ legalText: text.optional() });
