import { z } from "zod";

// The answers of the GST returns and of the GSTR-2B check. Money and numbers come as numeric
// texts; a missing one reads as an empty text, which the pages show as 0.

const figure = z
  .union([z.string(), z.number()])
  .nullish()
  .transform((value) => (value === null || value === undefined ? "" : String(value)));
const text = z
  .union([z.string(), z.number()])
  .nullish()
  .transform((value) => (value === null || value === undefined || value === "" ? null : String(value)));
const list = <T extends z.ZodType>(row: T) =>
  z
    .array(row)
    .nullish()
    .transform((rows) => rows ?? []);

const taxes = { igst: figure, cgst: figure, sgst: figure, cess: figure };

export const gstr1Schema = z.object({
  from: text,
  to: text,
  b2b: list(
    z.object({
      invoiceNumber: text,
      invoiceDate: text,
      recipientGstin: text,
      placeOfSupply: text,
      rate: figure,
      taxableValue: figure,
      ...taxes,
    }),
  ),
  b2cs: list(
    z.object({ placeOfSupply: text, placeOfSupplyName: text, rate: figure, taxableValue: figure, ...taxes }),
  ),
  b2cl: list(
    z.object({
      invoiceNumber: text,
      invoiceDate: text,
      placeOfSupply: text,
      placeOfSupplyName: text,
      rate: figure,
      taxableValue: figure,
      igst: figure,
      cess: figure,
    }),
  ),
  cdnr: list(
    z.object({
      noteNumber: text,
      noteDate: text,
      recipientGstin: text,
      originalInvoiceNumber: text,
      originalInvoiceDate: text,
      rate: figure,
      taxableValue: figure,
      ...taxes,
    }),
  ),
  exp: list(
    z.object({
      invoiceNumber: text,
      invoiceDate: text,
      exportType: text,
      rate: figure,
      taxableValue: figure,
      igst: figure,
    }),
  ),
  hsnSummary: list(z.object({ hsn: text, rate: figure, quantity: figure, taxableValue: figure, ...taxes })),
  unfilableHsnCodes: list(z.string()),
});
export type Gstr1 = z.output<typeof gstr1Schema>;

const head = z
  .object({ taxableValue: figure, ...taxes })
  .nullish()
  .transform((value) => value ?? { taxableValue: "", igst: "", cgst: "", sgst: "", cess: "" });
export type GstHead = z.output<typeof head>;

export const gstr3bHeads = [
  "outwardTaxable",
  "zeroRatedSupplies",
  "nilExemptSupplies",
  "nonGstSupplies",
  "reverseChargeInward",
  "reverseChargeItc",
  "eligibleItc",
  "itcReversed",
  "netTaxPayable",
  "cashPayable",
  "itcCarriedForward",
] as const;
export type Gstr3bHead = (typeof gstr3bHeads)[number];

export const gstr3bSchema = z.object({
  from: text,
  to: text,
  ...(Object.fromEntries(gstr3bHeads.map((name) => [name, head])) as Record<Gstr3bHead, typeof head>),
  setOff: list(
    z.object({
      head: z.string().catch(""),
      liability: figure,
      fromIgst: figure,
      fromCgst: figure,
      fromSgst: figure,
      fromCess: figure,
      cash: figure,
    }),
  ),
});
export type Gstr3b = z.output<typeof gstr3bSchema>;

const entryKind = z.enum(["invoice", "credit", "debit", "import"]).catch("invoice");
const summary = z.object({ ...taxes, total: figure }).nullish();

/** A bill a supplier filed that the books do not hold; sent back as it came to draft a purchase. */
const missingInBooksEntry = z.object({
  kind: entryKind,
  supplierName: text,
  supplierGstin: text,
  portCode: text,
  number: z.union([z.string(), z.number()]).transform(String).catch(""),
  amendsNumber: text,
  itcAvailable: z.boolean().catch(true),
  reverseCharge: z.boolean().catch(false),
  date: text,
  tax: figure,
  total: figure,
});
export type FiledEntry = z.output<typeof missingInBooksEntry>;

export const gstr2bCheckSchema = z.object({
  period: text,
  gstin: text,
  summaries: z
    .object({ isd: summary, isda: summary, itcrev: summary })
    .nullish()
    .transform((value) => value ?? {}),
  skipped: z
    .record(z.string(), z.number())
    .nullish()
    .transform((value) => value ?? {}),
  missingInBooks: list(missingInBooksEntry),
  missingIn2b: list(
    z.object({
      id: z.union([z.string(), z.number()]),
      documentType: z.string(),
      supplierName: text,
      supplierGstin: text,
      supplierInvoiceNumber: text,
      billOfEntryNumber: text,
      date: text,
      tax: figure,
      total: figure,
    }),
  ),
  matched: list(
    z.object({
      kind: entryKind,
      supplierName: text,
      supplierGstin: text,
      number: z.union([z.string(), z.number()]).transform(String).catch(""),
      amendsNumber: text,
      total: figure,
      purchase: z.object({ id: z.union([z.string(), z.number()]), documentType: z.string(), total: figure }),
      amountsAgree: z.boolean(),
      totalDifference: figure,
    }),
  ),
});
export type Gstr2bCheck = z.output<typeof gstr2bCheckSchema>;

export const draftAnswerSchema = z.object({
  id: z.union([z.string(), z.number()]),
  documentType: z.string(),
});
export type DraftDocument = z.output<typeof draftAnswerSchema>;
