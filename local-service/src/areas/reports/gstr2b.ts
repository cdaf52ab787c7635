import { z } from "zod";
import { liveAccounts } from "../accounts/store.js";
import { taxCodes } from "../documents/store.js";
import { productLine, type StoredDocument } from "../documents/store.js";
import { allDocuments, createDraft } from "../documents/store.js";
import { bookedTotals } from "../documents/store.js";
import { recordDocumentEvent } from "../documents/store.js";
import { isGstin, purchaseSupplierGstin } from "./gstReturns.js";

// The GSTR-2B check: the bills suppliers filed against the company's GSTIN (the portal's JSON
// file) matched with the purchases in the books, and draft purchases for the bills missing.

const cents = (value: number) => Math.round((value + Number.EPSILON * Math.sign(value)) * 100) / 100;
const number = z
  .union([z.number(), z.string()])
  .optional()
  .transform((value) => {
    const parsed = Number(value ?? 0);
    return Number.isFinite(parsed) ? parsed : 0;
  });
const text = z
  .union([z.string(), z.number()])
  .optional()
  .transform((value) => (value === undefined ? "" : String(value).trim()));

const taxFields = { igst: number, cgst: number, sgst: number, cess: number };
const item = z.looseObject({ rt: number, txval: number, ...taxFields });
const invoice = z.looseObject({
  inum: text,
  oinum: text,
  dt: text,
  val: number,
  rev: text,
  itcavl: text,
  items: z.array(item).optional().default([]),
  ...taxFields,
});
const note = z.looseObject({
  ntnum: text,
  ontnum: text,
  typ: text,
  dt: text,
  val: number,
  rev: text,
  itcavl: text,
  items: z.array(item).optional().default([]),
  ...taxFields,
});
const invoiceSupplier = z.looseObject({
  ctin: text,
  trdnm: text,
  inv: z.array(invoice).optional().default([]),
});
const noteSupplier = z.looseObject({ ctin: text, trdnm: text, nt: z.array(note).optional().default([]) });
const billOfEntry = z.looseObject({
  portcode: text,
  benum: text,
  bedt: text,
  txval: number,
  ...taxFields,
});
const isdDocument = z.looseObject({ ...taxFields });
const isdSupplier = z.looseObject({ doclist: z.array(isdDocument).optional().default([]) });

/** The part of the portal's GSTR-2B file the check reads; other fields pass through unread. */
export const gstr2bFile = z.looseObject({
  data: z.looseObject({
    gstin: text,
    rtnprd: text,
    docdata: z.record(z.string(), z.unknown()).optional().default({}),
    itcsumm: z.record(z.string(), z.unknown()).optional(),
  }),
});

const checkedSections = new Set(["b2b", "b2ba", "cdnr", "cdnra", "impg", "isd", "isda"]);

export type EntryKind = "invoice" | "credit" | "debit" | "import";
type RateLine = { rate: number; taxable: number };

export type FiledEntry = {
  kind: EntryKind;
  supplierName: string | null;
  supplierGstin: string | null;
  portCode: string | null;
  number: string;
  amendsNumber: string | null;
  itcAvailable: boolean;
  reverseCharge: boolean;
  date: string | null;
  tax: string;
  total: string;
};

const money = (value: number) => cents(value).toFixed(2);
const isoDate = (portal: string) => {
  const match = /^(\d{2})-(\d{2})-(\d{4})$/.exec(portal);
  return match ? `${match[3]}-${match[2]}-${match[1]}` : null;
};
const taxOf = (entry: { igst: number; cgst: number; sgst: number; cess: number }) =>
  entry.igst + entry.cgst + entry.sgst + entry.cess;
const orNull = (value: string) => (value === "" ? null : value);
export const entryKey = (entry: { kind: string; supplierGstin: string | null; number: string }) =>
  `${entry.kind}|${entry.supplierGstin ?? ""}|${entry.number}`;

/** The rate lines filed per entry at the last check of each company, for the drafts. */
let filedLines = new Map<string, RateLine[]>();

export function resetGstr2b(): void {
  filedLines = new Map();
}

function rateLines(items: Array<{ rt: number; txval: number }>): RateLine[] {
  const rates = new Map<number, number>();
  for (const entry of items) rates.set(entry.rt, cents((rates.get(entry.rt) ?? 0) + entry.txval));
  return [...rates].map(([rate, taxable]) => ({ rate, taxable }));
}

const bookKind: Record<string, EntryKind> = {
  purchase: "invoice",
  purchaseCreditNote: "credit",
  purchaseDebitNote: "debit",
};

const sameNumber = (a: unknown, b: string) =>
  typeof a === "string" && a.trim() !== "" && a.trim().toUpperCase() === b.toUpperCase();

/** The filing month of the file (mmyyyy) as its first and last day, or null. */
function monthOf(rtnprd: string): { from: string; to: string; label: string } | null {
  const match = /^(\d{2})(\d{4})$/.exec(rtnprd);
  if (!match) return null;
  const month = Number(match[1]);
  const year = Number(match[2]);
  if (month < 1 || month > 12) return null;
  const last = new Date(Date.UTC(year, month, 0)).toISOString().slice(0, 10);
  return { from: `${match[2]}-${match[1]}-01`, to: last, label: `${match[2]}-${match[1]}` };
}

/** Checks the portal's file against the issued purchases of the books; null when unreadable. */
export function checkGstr2b(json: unknown, company: number) {
  const file = gstr2bFile.safeParse(json);
  if (!file.success) return null;
  const { gstin, rtnprd, docdata, itcsumm } = file.data.data;
  // A section of another shape than the portal's is left out, as if the file had none.
  const read = <S extends z.ZodType>(name: string, entry: S): Array<z.output<S>> => {
    const parsed = z.array(entry).safeParse(docdata[name] ?? []);
    return parsed.success ? parsed.data : [];
  };
  const filed: Array<FiledEntry & { lines: RateLine[] }> = [];
  for (const [name, amended] of [
    ["b2b", false],
    ["b2ba", true],
  ] as const) {
    for (const supplier of read(name, invoiceSupplier)) {
      for (const bill of supplier.inv) {
        filed.push({
          kind: "invoice",
          supplierName: orNull(supplier.trdnm),
          supplierGstin: orNull(supplier.ctin),
          portCode: null,
          number: bill.inum,
          amendsNumber: amended ? orNull(bill.oinum) : null,
          itcAvailable: bill.itcavl.toUpperCase() !== "N",
          reverseCharge: bill.rev.toUpperCase() === "Y",
          date: isoDate(bill.dt),
          tax: money(taxOf(bill)),
          total: money(bill.val),
          lines: rateLines(bill.items),
        });
      }
    }
  }
  for (const [name, amended] of [
    ["cdnr", false],
    ["cdnra", true],
  ] as const) {
    for (const supplier of read(name, noteSupplier)) {
      for (const entry of supplier.nt) {
        filed.push({
          kind: entry.typ.toUpperCase() === "D" ? "debit" : "credit",
          supplierName: orNull(supplier.trdnm),
          supplierGstin: orNull(supplier.ctin),
          portCode: null,
          number: entry.ntnum,
          amendsNumber: amended ? orNull(entry.ontnum) : null,
          itcAvailable: entry.itcavl.toUpperCase() !== "N",
          reverseCharge: entry.rev.toUpperCase() === "Y",
          date: isoDate(entry.dt),
          tax: money(taxOf(entry)),
          total: money(entry.val),
          lines: rateLines(entry.items),
        });
      }
    }
  }
  for (const bill of read("impg", billOfEntry)) {
    filed.push({
      kind: "import",
      supplierName: null,
      supplierGstin: null,
      portCode: orNull(bill.portcode),
      number: bill.benum,
      amendsNumber: null,
      itcAvailable: true,
      reverseCharge: false,
      date: isoDate(bill.bedt),
      tax: money(taxOf(bill)),
      total: money(bill.txval + taxOf(bill)),
      lines: [],
    });
  }

  const summaryOf = (list: Array<z.output<typeof isdSupplier>>) => {
    const documents = list.flatMap((supplier) => supplier.doclist);
    if (documents.length === 0) return undefined;
    const sum = (field: "igst" | "cgst" | "sgst" | "cess") =>
      cents(documents.reduce((total, document) => total + document[field], 0));
    const totals = { igst: sum("igst"), cgst: sum("cgst"), sgst: sum("sgst"), cess: sum("cess") };
    return { ...totals, total: cents(taxOf(totals)) };
  };
  const isd = summaryOf(read("isd", isdSupplier));
  const isda = summaryOf(read("isda", isdSupplier));
  const reversal = z.looseObject(taxFields).safeParse(itcsumm?.itcrev);
  const summaries = {
    ...(isd ? { isd } : {}),
    ...(isda ? { isda } : {}),
    ...(reversal.success && taxOf(reversal.data) !== 0
      ? {
          itcrev: {
            igst: reversal.data.igst,
            cgst: reversal.data.cgst,
            sgst: reversal.data.sgst,
            cess: reversal.data.cess,
            total: cents(taxOf(reversal.data)),
          },
        }
      : {}),
  };
  const skipped: Record<string, number> = {};
  for (const [name, value] of Object.entries(docdata)) {
    if (checkedSections.has(name) || !Array.isArray(value) || value.length === 0) continue;
    skipped[name] = value.length;
  }

  const month = monthOf(rtnprd);
  const books = allDocuments().filter(
    (document) =>
      document.status === 2 &&
      bookKind[document.type] !== undefined &&
      document.currency === "INR" &&
      (month === null || (document.dateDocument >= month.from && document.dateDocument <= month.to)),
  );
  const used = new Set<number>();
  const bookFor = (entry: FiledEntry): StoredDocument | undefined =>
    books.find((document) => {
      if (used.has(document.id)) return false;
      if (entry.kind === "import") {
        return document.type === "purchase" && sameNumber(document.fields.billOfEntryNumber, entry.number);
      }
      return (
        bookKind[document.type] === entry.kind &&
        purchaseSupplierGstin(document) === entry.supplierGstin &&
        sameNumber(document.fields.supplierInvoiceNumber, entry.number)
      );
    });

  const missingInBooks: FiledEntry[] = [];
  const matched = [];
  for (const { lines, ...entry } of filed) {
    filedLines.set(`${company}|${entryKey(entry)}`, lines);
    const purchase = bookFor(entry);
    if (purchase === undefined) {
      missingInBooks.push(entry);
      continue;
    }
    used.add(purchase.id);
    const difference = cents(Number(entry.total) - Math.abs(purchase.amountTotal));
    matched.push({
      kind: entry.kind,
      supplierName: entry.supplierName,
      supplierGstin: entry.supplierGstin,
      number: entry.number,
      amendsNumber: entry.amendsNumber,
      total: entry.total,
      purchase: {
        id: purchase.id,
        documentType: purchase.type,
        total: money(Math.abs(purchase.amountTotal)),
      },
      amountsAgree: Math.abs(difference) < 1,
      totalDifference: money(difference),
    });
  }
  const accounts = liveAccounts();
  const missingIn2b = books
    .filter((document) => !used.has(document.id))
    .map((document) => {
      const tax = bookedTotals(document.lines, document.fields);
      const supplierInvoiceNumber = document.fields.supplierInvoiceNumber;
      const billOfEntryNumber = document.fields.billOfEntryNumber;
      return {
        id: document.id,
        documentType: document.type,
        supplierName: accounts.find((account) => account.id === document.accountId)?.companyName ?? null,
        supplierGstin: purchaseSupplierGstin(document),
        supplierInvoiceNumber:
          typeof supplierInvoiceNumber === "string" && supplierInvoiceNumber !== ""
            ? supplierInvoiceNumber
            : null,
        billOfEntryNumber:
          typeof billOfEntryNumber === "string" && billOfEntryNumber !== "" ? billOfEntryNumber : null,
        date: document.dateDocument,
        tax: money(Math.abs(tax.tax)),
        total: money(Math.abs(document.amountTotal)),
      };
    });
  return {
    period: month?.label ?? null,
    gstin: orNull(gstin),
    summaries,
    skipped,
    missingInBooks,
    missingIn2b,
    matched,
  };
}

export const draftBody = z.object({
  kind: z.enum(["invoice", "credit", "debit", "import"], { error: "Send the entry's kind." }),
  supplierName: z.string().nullish(),
  supplierGstin: z.string().nullish(),
  portCode: z.string().nullish(),
  number: z
    .string({ error: "Send the entry's number." })
    .trim()
    .min(1, { error: "Send the entry's number." }),
  amendsNumber: z.string().nullish(),
  itcAvailable: z.boolean().optional(),
  reverseCharge: z.boolean().optional(),
  date: z
    .string()
    .regex(/^\d{4}-\d{2}-\d{2}$/)
    .nullish(),
  tax: z.union([z.string(), z.number()]).optional(),
  total: z.union([z.string(), z.number()]).optional(),
  period: z.string().nullish(),
});

const draftType: Record<Exclude<EntryKind, "import">, string> = {
  invoice: "purchase",
  credit: "purchaseCreditNote",
  debit: "purchaseDebitNote",
};

/** The GST tax code of a rate, when the company has one. */
const gstCodeOf = (rate: number) =>
  taxCodes.find((code) => code.taxCodeType === "gst" && code.percentage === rate)?.id ?? null;

/** A draft purchase (or note) for a filed entry: one line per tax rate of the filing. */
export function draftForEntry(entry: z.output<typeof draftBody>, company: number, today: string) {
  if (entry.kind === "import") return null;
  const supplierGstin = entry.supplierGstin ?? null;
  const account = liveAccounts().find(
    (candidate) => isGstin(supplierGstin) && candidate.taxNumber === supplierGstin,
  );
  const type = draftType[entry.kind];
  const key = entryKey({ kind: entry.kind, supplierGstin, number: entry.number });
  const total = Number(entry.total ?? 0) || 0;
  const tax = Number(entry.tax ?? 0) || 0;
  const filed = filedLines.get(`${company}|${key}`);
  const lines = (filed && filed.length > 0 ? filed : [{ rate: 0, taxable: cents(total - tax) }]).map((line) =>
    productLine({
      description: `GST ${line.rate}% — ${entry.number}`,
      quantity: "1",
      priceUnit: cents(type === "purchaseCreditNote" ? -line.taxable : line.taxable).toFixed(2),
      taxCodeId: gstCodeOf(line.rate),
    }),
  );
  const draft = createDraft(type, entry.date ?? today);
  draft.accountId = account?.id ?? 0;
  draft.currency = "INR";
  draft.fields = {
    supplierInvoiceNumber: entry.number,
    ...(isGstin(supplierGstin) ? { supplierGstin } : {}),
    ...(entry.supplierName ? { supplierName: entry.supplierName } : {}),
    ...(entry.reverseCharge ? { reverseCharge: true } : {}),
    ...(entry.itcAvailable === false ? { itcIneligible: true } : {}),
  };
  draft.lines = lines;
  draft.amountTotal = bookedTotals(lines, draft.fields).total;
  recordDocumentEvent(type, draft.id, "create", "Drafted from the supplier's GSTR-2B filing.");
  return { id: draft.id, documentType: type };
}
