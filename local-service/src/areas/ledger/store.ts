import type { IncomingMessage } from "node:http";
import { companyById } from "../users/store.js";
import { recordChange } from "../reference/store.js";
import {
  regimeCountries,
  seedLedgerAccounts,
  seedTaxCodes,
  seedReportSections,
  type StoredReportSection,
  type Regime,
  type StoredLedgerAccount,
  type StoredTaxCode,
} from "./seed.js";
export type { StoredLedgerAccount } from "./seed.js";

/** The chart of accounts and tax codes of one company. */
export type LedgerBook = {
  regime: Regime;
  companyCountry: string;
  accounts: StoredLedgerAccount[];
  taxCodes: StoredTaxCode[];
  reportSections: StoredReportSection[];
  nextId: () => number;
};

const books = new Map<number, LedgerBook>();

function regimeOf(companyId: number): Regime {
  const regime = companyById(companyId)?.taxRegime;
  return regime === "sales_us" || regime === "gst_in" ? regime : "vat_eu";
}

function newBook(companyId: number): LedgerBook {
  const regime = regimeOf(companyId);
  // Ids above the seeded records, shared by every new record of the book.
  let last = 1000;
  const nextId = () => (last += 1);
  return {
    regime,
    companyCountry: companyById(companyId)?.countryCode ?? regimeCountries[regime].companyCountry,
    accounts: seedLedgerAccounts(regime),
    taxCodes: seedTaxCodes(regime, nextId),
    reportSections: seedReportSections(),
    nextId,
  };
}

/** The book of the request's working company (the X-Company-Id header), seeded on first use. */
export function bookOf(request: IncomingMessage): LedgerBook {
  const companyId = Number(request.headers["x-company-id"]) || 0;
  let book = books.get(companyId);
  if (book === undefined) {
    book = newBook(companyId);
    books.set(companyId, book);
  }
  return book;
}

/** Reports a change of the chart or the codes to the reference sync. */
export function changed(kind: "ledgerAccounts" | "taxCodes"): void {
  recordChange(kind);
}

export function resetLedger(): void {
  books.clear();
}

const pad = (value: number) => String(value).padStart(2, "0");

/** Today as an ISO date in local time. */
export function today(now: Date = new Date()): string {
  return `${now.getFullYear()}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}`;
}

/** The day before an ISO date. */
export function dayBefore(date: string): string {
  const [year, month, day] = date.split("-").map(Number);
  return today(new Date(year ?? 1970, (month ?? 1) - 1, (day ?? 1) - 1));
}
