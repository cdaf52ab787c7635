import { answerList, readListQuery, type ListShape } from "../../http/listQuery.js";
import { findAccount } from "../accounts/store.js";
import { createdOn } from "./picker.js";
import type { StoredDocument } from "./seed.js";
import { allDocuments, paidStatus, paymentsOf } from "./store.js";
import { isSettledQuote } from "./quoteStatus.js";
import { bookedTotals } from "./totals.js";

// The document lists: one type's rows with the list contract, quick filters, recurring
// chips and the totals over everything that matches.

export type DocumentListRow = ReturnType<typeof documentListRow>;

const cents = (value: number) => Math.round(value * 100) / 100;
const today = () => new Date().toISOString().slice(0, 10);
const text = (value: unknown): string | null => (typeof value === "string" && value !== "" ? value : null);

/** OPEN 4, EXPIRED 5, PAID 6, PAID_TOO_MUCH 8, PAID_TOO_LESS 9; drafts and settled quotes have none. */
function paymentStatus(document: StoredDocument, paid: number): number | null {
  if (document.status < 2 || document.status === 99 || isSettledQuote(document)) return null;
  const total = document.amountTotal;
  if (total > 0 && paid > total + 0.005) return 8;
  if (paid >= total - 0.005) return 6;
  const expiry = text(document.fields.dateExpiry);
  if (expiry !== null && expiry < today()) return 5;
  return paid > 0 ? 9 : 4;
}

export function documentListRow(document: StoredDocument) {
  const account = findAccount(document.accountId);
  const totals = bookedTotals(document.lines, document.fields);
  const { paidAmount } = paidStatus(document);
  const recurringSchedule = document.fields.recurring as { status?: unknown; nextDate?: unknown } | undefined;
  const number = document.documentNumber || null;
  return {
    id: document.id,
    documentNumber: number,
    accountId: document.accountId || null,
    accountName: account?.companyName ?? null,
    accountTaxNumber: account?.taxNumber ?? null,
    billingContactFirstName: text(document.fields.billingContactFirstName),
    billingContactLastName: text(document.fields.billingContactLastName),
    billingContactAccountId: (document.fields.billingContactAccountId as number | null | undefined) ?? null,
    amountSubtotal: cents(totals.subtotal),
    amountDiscount: cents(totals.subtotal + totals.tax - totals.total),
    amountTax: cents(totals.tax),
    amountTotal: document.amountTotal,
    amountAdvancePaymentTotal: 0,
    amountPaid: paidAmount,
    currency: document.currency,
    dateDocument: document.dateDocument,
    documentStatus: document.status,
    documentStatusAction: (document.fields.documentStatusAction as number | undefined) ?? null,
    documentStatusAccount: paymentStatus(document, paidAmount),
    datePayment: paidAmount > 0 ? lastPaymentDate(document) : null,
    createdOn: createdOn(document),
    workflowStatus: text(document.fields.workflowStatus),
    // Search fields only: number and account together, and the lines' descriptions.
    numberAccount: `${number ?? ""} ${account?.companyName ?? ""}`,
    lines: document.lines.map((line) => line.description).join(" "),
    hasTask: document.fields.hasTask === true,
    recurringSourceId: document.fields.recurringSourceId ?? null,
    recurringStatus: text(recurringSchedule?.status),
    recurringNextDate: text(recurringSchedule?.nextDate),
  };
}

function lastPaymentDate(document: StoredDocument): string | null {
  const dates = paymentsOf(document.id).map((payment) => payment.datePayment);
  return dates.length === 0 ? null : ([...dates].sort().at(-1) ?? null);
}

export const documentListShape: ListShape = {
  fields: {
    id: "number",
    documentNumber: "text",
    accountName: "text",
    amountTotal: "number",
    dateDocument: "date",
    documentStatus: "enum",
    datePayment: "date",
    createdOn: "date",
  },
  searchable: [
    "numberAccount",
    "documentNumber",
    "accountName",
    "billingContactFirstName",
    "billingContactLastName",
    "amountTotal",
    "workflowStatus",
    "lines",
  ],
  defaultSort: "documentNumber",
};

type Row = DocumentListRow & Record<string, unknown>;

const quickFilterRules: Record<string, (row: Row) => boolean> = {
  paid: (row) => row.documentStatusAccount === 6 || row.documentStatusAccount === 8,
  unpaid: (row) =>
    row.documentStatusAccount === 4 || row.documentStatusAccount === 5 || row.documentStatusAccount === 9,
  paidTooLess: (row) => row.documentStatusAccount === 9,
  recurring: (row) => row.recurringSourceId !== null,
  expired: (row) => row.documentStatusAccount === 5,
  open: (row) => row.documentStatusAccount === 4,
  task: (row) => row.hasTask,
  concept: (row) => row.documentStatus === 1,
};

function dueThisWeek(row: Row): boolean {
  if (row.recurringStatus !== "active" || row.recurringNextDate === null) return false;
  const days = (Date.parse(row.recurringNextDate) - Date.parse(today())) / 86_400_000;
  return days >= 0 && days <= 7;
}

function matchesRecurringStatus(row: Row, status: string): boolean {
  return status === "dueThisWeek" ? dueThisWeek(row) : row.recurringStatus === status;
}

/** One type's rows after the quick filter and the recurring chip (search and filters come after). */
export function documentRowsOf(url: URL): Row[] {
  const params = url.searchParams;
  const type = params.get("documentType") ?? "invoice";
  const quick = quickFilterRules[params.get("quickFilter") ?? ""];
  const recurringStatus = params.get("recurringStatus");
  return allDocuments()
    .filter((document) => document.type === type && document.status !== 99)
    .map((document) => documentListRow(document) as Row)
    .filter((row) => (quick ? quick(row) : true))
    .filter((row) => (recurringStatus ? matchesRecurringStatus(row, recurringStatus) : true));
}

/** The list answer; with no direction given, the highest number comes first. */
export function answerDocumentList(url: URL) {
  const query = readListQuery(url, documentListShape);
  if (!url.searchParams.has("direction")) query.direction = "desc";
  return answerList(documentRowsOf(url), query, documentListShape);
}

/** Every row that matches, not only one page. */
export function matchingDocumentRows(url: URL): Row[] {
  const query = readListQuery(url, documentListShape);
  return answerList(
    documentRowsOf(url),
    { ...query, page: 1, pageSize: Number.MAX_SAFE_INTEGER },
    documentListShape,
  ).rows;
}

/** Count and sums of every matching document, in the company's currency as stored. */
export function documentTotals(url: URL) {
  const rows = matchingDocumentRows(url);
  const sum = (pick: (row: Row) => number) => cents(rows.reduce((total, row) => total + pick(row), 0));
  return {
    count: rows.length,
    amountSubtotal: sum((row) => row.amountSubtotal),
    amountTax: sum((row) => row.amountTax),
    amountTotal: sum((row) => row.amountTotal),
    amountPendingPayment: sum((row) =>
      row.documentStatus === 2
        ? Math.max(0, row.amountTotal - row.amountPaid - row.amountAdvancePaymentTotal)
        : 0,
    ),
  };
}
