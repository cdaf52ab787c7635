import type { IncomingMessage } from "node:http";
import { liveAccounts } from "../accounts/store.js";
import { findAccount } from "../accounts/store.js";
import { documentListRow } from "../documents/store.js";
import { isSettledQuote } from "../documents/store.js";
import type { StoredDocument } from "../documents/store.js";
import { allDocuments } from "../documents/store.js";
import { allProducts } from "../products/store.js";
import { activeCompanyId, companyOf, userOf } from "../users/store.js";
import { inPeriod, type Period } from "./period.js";

// The home dashboard and the period analysis, counted from the documents and products.

const cents = (value: number) => Math.round(value * 100) / 100;
const day = 86_400_000;
const isoDay = (offset: number, from = Date.now()) =>
  new Date(from + offset * day).toISOString().slice(0, 10);

type Tile = { count: number; amount: number | null };
const tile = (documents: readonly StoredDocument[], withAmount = true): Tile => ({
  count: documents.length,
  amount: withAmount ? cents(documents.reduce((sum, document) => sum + document.amountTotal, 0)) : null,
});

const ofType = (type: string) => allDocuments().filter((document) => document.type === type);
const drafts = (documents: readonly StoredDocument[]) => documents.filter((document) => document.status < 2);
const unpaid = (documents: readonly StoredDocument[]) =>
  documents.filter((document) => [4, 5, 9].includes(documentListRow(document).documentStatusAccount ?? 0));
const overdue = (documents: readonly StoredDocument[]) =>
  documents.filter((document) => documentListRow(document).documentStatusAccount === 5);

/** Open amounts by age of the document: 0-30, 31-60, 61-90 and over 90 days. */
function aging(documents: readonly StoredDocument[], today = Date.now()) {
  const buckets = [
    { label: "0-30", max: 30 },
    { label: "31-60", max: 60 },
    { label: "61-90", max: 90 },
    { label: "90+", max: Infinity },
  ].map((bucket) => ({ ...bucket, count: 0, amount: 0 }));
  for (const document of documents) {
    const age = Math.floor((today - Date.parse(`${document.dateDocument}T00:00:00Z`)) / day);
    const bucket = buckets.find((entry) => age <= entry.max) ?? buckets[buckets.length - 1];
    if (bucket === undefined) continue;
    bucket.count += 1;
    bucket.amount = cents(
      bucket.amount + documentListRow(document).amountTotal - documentListRow(document).amountPaid,
    );
  }
  return buckets.map(({ label, count, amount }) => ({ label, count, amount }));
}

function monthTotals(month: string) {
  const sum = (type: string) =>
    cents(
      ofType(type)
        .filter((document) => document.status >= 2 && document.dateDocument.startsWith(month))
        .reduce((total, document) => total + document.amountTotal, 0),
    );
  const revenue = sum("invoice");
  const cost = sum("purchase");
  return { revenue, cost, profit: cents(revenue - cost) };
}

function lastMonths(count: number, now = new Date()) {
  return Array.from({ length: count }, (_, index) => {
    const date = new Date(Date.UTC(now.getUTCFullYear(), now.getUTCMonth() - (count - 1 - index), 1));
    return date.toISOString().slice(0, 7);
  });
}

function companyModules(request: IncomingMessage, username: string): readonly string[] {
  const user = userOf(username);
  return user ? (companyOf(activeCompanyId(user, request))?.modules ?? []) : [];
}

export function homeDashboard(request: IncomingMessage, username: string) {
  const invoices = ofType("invoice");
  const quotes = ofType("quote");
  const openQuotes = quotes.filter((document) => document.status >= 2 && !isSettledQuote(document));
  const purchases = ofType("purchase");
  const packingNotes = ofType("packingNote");
  const months = lastMonths(12);
  const year = new Date().toISOString().slice(0, 4);
  const yearToDate = months
    .filter((month) => month.startsWith(year))
    .map(monthTotals)
    .reduce(
      (total, month) => ({
        revenue: cents(total.revenue + month.revenue),
        cost: cents(total.cost + month.cost),
        profit: cents(total.profit + month.profit),
      }),
      { revenue: 0, cost: 0, profit: 0 },
    );
  const openInvoices = unpaid(invoices);
  const dueSoon = openInvoices.filter((document) => {
    const expiry =
      typeof document.fields.dateExpiry === "string" ? document.fields.dateExpiry : document.dateDocument;
    return expiry <= isoDay(30);
  });
  const products = allProducts().filter((product) => product.isStockItem);
  const weekEnd = isoDay(7);
  const today = isoDay(0);
  const delivery = (from: number, to: number) =>
    packingNotes.filter(
      (document) => document.dateDocument >= isoDay(from) && document.dateDocument <= isoDay(to),
    ).length;
  const history = [...allDocuments()]
    .sort((a, b) => b.id - a.id)
    .slice(0, 8)
    .map((document) => ({
      id: document.id,
      documentId: document.id,
      type: document.type,
      documentNumber: document.documentNumber || null,
      amountGrandTotal: document.amountTotal,
      accountName: findAccount(document.accountId)?.companyName ?? null,
      createdOn: document.dateDocument,
    }));
  return {
    currency: "€",
    performance: {
      thisMonth: monthTotals(months[11] ?? ""),
      lastMonth: monthTotals(months[10] ?? ""),
      yearToDate,
      months: months.map((month) => ({ month, ...monthTotals(month) })),
    },
    cash: {
      bankAndCash: 24_310.55,
      dueIn30Days: { amount: tile(dueSoon).amount, count: dueSoon.length },
      unmatchedReceipts: {
        amount: 1_250,
        count: 2,
        buckets: [
          { label: "0-30", count: 1, amount: 450 },
          { label: "31-60", count: 1, amount: 800 },
          { label: "60+", count: 0, amount: 0 },
        ],
      },
    },
    stock: companyModules(request, username).includes("inventory")
      ? {
          outOfStock: products.filter((product) => (product.stockQuantity ?? 0) <= 0).length,
          lowStock: products.filter(
            (product) =>
              (product.stockQuantity ?? 0) > 0 &&
              (product.stockQuantity ?? 0) <= (product.stockMinimalQuantity ?? 0),
          ).length,
          stockItems: products.length,
        }
      : null,
    documentHistory: history,
    invoicesConcept: tile(drafts(invoices)),
    invoicesUnpaid: tile(openInvoices),
    invoicesOverdue: tile(overdue(invoices)),
    quotesConcept: tile(drafts(quotes)),
    quotesOpen: tile(openQuotes),
    quotesOverdue: tile(overdue(quotes)),
    purchasesConcept: tile(drafts(purchases)),
    purchasesOpen: tile(unpaid(purchases)),
    purchasesOverdue: tile(overdue(purchases)),
    packingNotesConcept: tile(drafts(packingNotes)),
    packingNotesThisWeek: tile(
      packingNotes.filter((document) => document.dateDocument >= today && document.dateDocument <= weekEnd),
    ),
    packingNotesUpcoming: tile(packingNotes.filter((document) => document.dateDocument > weekEnd)),
    outstandingInvoicesAging: aging(openInvoices),
    outstandingQuotesAging: aging(openQuotes),
    agedPayables: aging(unpaid(purchases)),
    deliveryBuckets: [
      { label: "0-7", count: delivery(0, 7) },
      { label: "8-14", count: delivery(8, 14) },
      { label: "15-30", count: delivery(15, 30) },
      { label: "30+", count: delivery(31, 3650) },
    ],
  };
}

export function setupStatus() {
  const steps = {
    companyProfile: true,
    customer: liveAccounts().some((account) => account.isCustomer),
    product: allProducts().length > 0,
    invoice: ofType("invoice").some((document) => document.status >= 2),
    team: false,
  };
  return { complete: Object.values(steps).every(Boolean), steps };
}

/** The period analysis: invoice and quote tiles and six charts for the period. */
export function periodAnalysis(period: Period, query: URLSearchParams) {
  const customerId = Number(query.get("customerId"));
  const matches = (document: StoredDocument) =>
    inPeriod(document.dateDocument, period) && (!customerId || document.accountId === customerId);
  const stat = (documents: readonly StoredDocument[]) => ({
    numberOfDocuments: documents.length,
    amount: cents(documents.reduce((sum, document) => sum + document.amountTotal, 0)).toFixed(2),
  });
  const invoices = ofType("invoice").filter(matches);
  const final = invoices.filter((document) => document.status >= 2);
  const quotes = ofType("quote").filter(matches);
  const purchases = ofType("purchase").filter(
    (document) => inPeriod(document.dateDocument, period) && document.status >= 2,
  );
  const perMonth = (documents: readonly StoredDocument[]) => {
    const sums = new Map<string, number>();
    for (const document of [...documents].sort((a, b) => a.dateDocument.localeCompare(b.dateDocument))) {
      const month = document.dateDocument.slice(0, 7);
      sums.set(month, cents((sums.get(month) ?? 0) + document.amountTotal));
    }
    return { labels: [...sums.keys()], values: [...sums.values()] };
  };
  const top = (documents: readonly StoredDocument[], key: (document: StoredDocument) => string) => {
    const sums = new Map<string, number>();
    for (const document of documents)
      sums.set(key(document), cents((sums.get(key(document)) ?? 0) + document.amountTotal));
    const sorted = [...sums.entries()].sort((a, b) => b[1] - a[1]).slice(0, 5);
    return { labels: sorted.map(([label]) => label), values: sorted.map(([, value]) => value) };
  };
  const accountName = (document: StoredDocument) => findAccount(document.accountId)?.companyName ?? "—";
  const category = (document: StoredDocument) => document.lines[0]?.description ?? "—";
  const open = final.filter((document) =>
    [4, 9].includes(documentListRow(document).documentStatusAccount ?? 0),
  );
  const expected = open.filter((document) => {
    const expiry = typeof document.fields.dateExpiry === "string" ? document.fields.dateExpiry : null;
    return expiry !== null && expiry <= isoDay(30);
  });
  const paid = final.filter((document) => documentListRow(document).documentStatusAccount === 6);
  const dso =
    open.length === 0
      ? 0
      : Math.round(
          (open.reduce(
            (sum, document) => sum + (Date.now() - Date.parse(`${document.dateDocument}T00:00:00Z`)) / day,
            0,
          ) /
            open.length) *
            10,
        ) / 10;
  return {
    invoiceTiles: {
      concept: stat(drafts(invoices)),
      unpaid: stat(unpaid(final)),
      paid: stat(paid),
      expired: stat(overdue(final)),
      expected30Days: stat(expected),
      averageDso: dso,
    },
    quoteTiles: {
      concept: stat(drafts(quotes)),
      open: stat(
        quotes.filter(
          (document) => document.status >= 2 && !document.fields.workflowStatus && !isSettledQuote(document),
        ),
      ),
      approved: stat(quotes.filter((document) => document.fields.workflowStatus === "approved")),
      expired: stat(overdue(quotes)),
    },
    revenueChartData: perMonth(final),
    costChartData: perMonth(purchases),
    revenueByCategoryData: top(final, category),
    costByCategoryData: top(purchases, category),
    revenueTop5Data: top(final, accountName),
    costTop5Data: top(purchases, accountName),
    customers: liveAccounts()
      .filter((account) => account.isCustomer)
      .map((account) => ({ id: account.id, name: account.companyName })),
  };
}
