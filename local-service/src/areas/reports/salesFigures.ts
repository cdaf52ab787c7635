import { findAccount, liveAccounts } from "../accounts/store.js";
import { documentListRow } from "../documents/store.js";
import type { StoredDocument } from "../documents/store.js";
import { allDocuments } from "../documents/store.js";
import { allProducts } from "../products/store.js";
import { inPeriod, type Period } from "./period.js";

// The sales and purchase reports, counted from the documents the document area holds.

const cents = (value: number) => Math.round(value * 100) / 100;
const monthLabels = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"];
const num = (value: unknown) => {
  const parsed = Number.parseFloat(String(value ?? ""));
  return Number.isFinite(parsed) ? parsed : 0;
};

type Stat = { numberOfDocuments: number; amount: string };

function stat(documents: readonly StoredDocument[]): Stat {
  return {
    numberOfDocuments: documents.length,
    amount: cents(documents.reduce((sum, document) => sum + document.amountTotal, 0)).toFixed(2),
  };
}

const ofType = (type: string, period: Period | null = null) =>
  allDocuments().filter(
    (document) => document.type === type && (period === null || inPeriod(document.dateDocument, period)),
  );

const accountName = (id: number) => findAccount(id)?.companyName ?? `#${id}`;

/** The 12 monthly sums of the documents of the period's year and of the year before. */
function monthly(documents: readonly StoredDocument[], period: Period) {
  const year = Number(period.to.slice(0, 4));
  const sums = (target: number) =>
    monthLabels.map((_, month) =>
      cents(
        documents
          .filter((document) => {
            const date = new Date(`${document.dateDocument}T00:00:00Z`);
            return date.getUTCFullYear() === target && date.getUTCMonth() === month;
          })
          .reduce((sum, document) => sum + document.amountTotal, 0),
      ),
    );
  return { labels: monthLabels, thisYear: sums(year), lastYear: sums(year - 1) };
}

/** OPEN 4, EXPIRED 5, PAID 6, PAID_TOO_MUCH 8, PAID_TOO_LESS 9, as the document list reads them. */
const byPayment = (documents: readonly StoredDocument[], status: number) =>
  documents.filter((document) => documentListRow(document).documentStatusAccount === status);

const workflow = (documents: readonly StoredDocument[], status: string) =>
  documents.filter((document) => document.fields.workflowStatus === status);

function accountChoices(documents: readonly StoredDocument[]) {
  const ids = [...new Set(documents.map((document) => document.accountId).filter((id) => id > 0))];
  return ids.map((id) => ({ id, name: accountName(id) })).sort((a, b) => a.name.localeCompare(b.name));
}

function accountFilter(query: URLSearchParams, key: string) {
  const id = Number(query.get(key));
  return (document: StoredDocument) => !id || document.accountId === id;
}

function topAccounts(documents: readonly StoredDocument[]) {
  const totals = new Map<number, number>();
  for (const document of documents) {
    totals.set(document.accountId, (totals.get(document.accountId) ?? 0) + document.amountTotal);
  }
  const top = [...totals.entries()].sort((a, b) => b[1] - a[1]).slice(0, 10);
  return { labels: top.map(([id]) => accountName(id)), values: top.map(([, value]) => cents(value)) };
}

export function invoicesReport(period: Period, query: URLSearchParams) {
  const all = ofType("invoice");
  const matches = accountFilter(query, "customerId");
  const invoices = all.filter((document) => inPeriod(document.dateDocument, period) && matches(document));
  const final = invoices.filter((document) => document.status >= 2);
  const credits = ofType("creditNote", period).filter(matches);
  const paid = byPayment(final, 6);
  const open = byPayment(final, 4);
  const expired = byPayment(final, 5);
  const reminders = (level: number) =>
    final.filter((document) => num(document.fields.reminderLevel) === level);
  const salesTransactions = final.flatMap((document) =>
    document.lines.map((line, index) => {
      const quantity = num(line.quantity);
      const revenue = cents(quantity * num(line.priceUnit));
      const cogs = cents(quantity * num(line.purchasePrice));
      return {
        id: `${document.id}-${index}`,
        date: document.dateDocument,
        documentNumber: document.documentNumber,
        customer: accountName(document.accountId),
        item: line.description || null,
        quantity,
        revenue,
        cogs,
        profit: cents(revenue - cogs),
      };
    }),
  );
  return {
    tiles: {
      concept: stat(invoices.filter((document) => document.status < 2)),
      open: stat(open),
      expired: stat(expired),
      total: stat(final),
      reminderFirst: stat(reminders(1)),
      reminderSecond: stat(reminders(2)),
      reminderLast: stat(reminders(3)),
      creditNotes: stat(credits),
      paid: stat(paid),
      paidTooLess: stat(byPayment(final, 9)),
      paidTooMuch: stat(byPayment(final, 8)),
      credited: stat(final.filter((document) => document.fields.credited === true)),
    },
    monthlyChart: monthly(all.filter(matches), period),
    paymentBreakdown: {
      labels: ["Paid", "Open", "Expired"],
      values: [paid.length, open.length, expired.length],
    },
    salesTransactions,
    customers: accountChoices(all),
  };
}

function statusTiles(documents: readonly StoredDocument[]) {
  return {
    concept: stat(documents.filter((document) => document.status < 2)),
    open: stat(documents.filter((document) => document.status >= 2 && !document.fields.workflowStatus)),
    approved: stat(workflow(documents, "approved")),
    discussion: stat(workflow(documents, "review")),
    expired: stat(byPayment(documents, 5)),
    lost: stat(workflow(documents, "lost")),
  };
}

function breakdown(tiles: Record<string, Stat>) {
  const labels = ["Draft", "Open", "Approved", "Discussion", "Expired", "Lost"];
  const keys = ["concept", "open", "approved", "discussion", "expired", "lost"];
  return { labels, values: keys.map((key) => tiles[key]?.numberOfDocuments ?? 0) };
}

export function quotesReport(period: Period, query: URLSearchParams) {
  const all = ofType("quote");
  const matches = accountFilter(query, "customerId");
  const quotes = all.filter((document) => inPeriod(document.dateDocument, period) && matches(document));
  const tiles = statusTiles(quotes);
  const year = period.to.slice(0, 4);
  return {
    ytd: all.filter((document) => document.dateDocument.startsWith(year)).length,
    tiles,
    monthlyChart: monthly(all.filter(matches), period),
    statusBreakdown: breakdown(tiles),
    customers: accountChoices(all),
  };
}

export function ordersReport(period: Period) {
  const tiles = statusTiles(ofType("orderConfirmation", period));
  return { tiles, statusBreakdown: breakdown(tiles) };
}

export function customersReport(period: Period, query: URLSearchParams) {
  const customers = liveAccounts().filter((account) => account.isCustomer);
  const matches = accountFilter(query, "customerId");
  const month = period.to.slice(0, 7);
  return {
    tiles: {
      totalCustomers: customers.length,
      newCustomersThisMonth: customers.filter((account) =>
        String((account as { createdOn?: unknown }).createdOn ?? "").startsWith(month),
      ).length,
    },
    chartData: topAccounts(ofType("invoice", period).filter(matches)),
    customers: customers.map((account) => ({ id: account.id, name: account.companyName })),
  };
}

export function supplierReport(period: Period, query: URLSearchParams) {
  const suppliers = liveAccounts().filter((account) => account.isSupplier);
  return {
    tiles: { totalSuppliers: suppliers.length },
    chartData: topAccounts(ofType("purchase", period).filter(accountFilter(query, "supplierId"))),
    suppliers: suppliers.map((account) => ({ id: account.id, name: account.companyName })),
  };
}

export function productsReport(period: Period) {
  const products = allProducts();
  const average = (values: number[]) =>
    values.length === 0 ? "0.00" : cents(values.reduce((a, b) => a + b, 0) / values.length).toFixed(2);
  const lineTotals = (type: string) => {
    const totals = new Map<string, number>();
    for (const document of ofType(type, period).filter((entry) => entry.status >= 2)) {
      for (const line of document.lines) {
        const key = line.description || "—";
        totals.set(key, (totals.get(key) ?? 0) + num(line.quantity) * num(line.priceUnit));
      }
    }
    const top = [...totals.entries()].sort((a, b) => b[1] - a[1]).slice(0, 10);
    return { labels: top.map(([name]) => name), values: top.map(([, value]) => cents(value)) };
  };
  const revenue = lineTotals("invoice");
  return {
    tiles: {
      productCount: products.length,
      purchasePriceAverage: average(products.map((product) => num(product.purchasePrice))),
      salePriceAverage: average(products.map((product) => num(product.salePrice))),
      productRevenueAverage: average(revenue.values),
      newProductsThisMonth: 0,
    },
    revenueChartData: revenue,
    costChartData: lineTotals("purchase"),
  };
}

export function procurementReport(period: Period, query: URLSearchParams) {
  const matches = accountFilter(query, "supplierId");
  const all = ofType("purchase").filter(matches);
  const purchases = all.filter((document) => inPeriod(document.dateDocument, period));
  const final = purchases.filter((document) => document.status >= 2);
  const orders = ofType("purchaseOrder", period).filter(matches);
  const paid = byPayment(final, 6);
  const open = byPayment(final, 4);
  const expired = byPayment(final, 5);
  const chart = monthly(all, period);
  return {
    purchaseTiles: {
      concept: stat(purchases.filter((document) => document.status < 2)),
      open: stat(open),
      expired: stat(expired),
      final: stat(final),
      credited: stat(ofType("purchaseCreditNote", period).filter(matches)),
      paid: stat(paid),
      paidTooLess: stat(byPayment(final, 9)),
      paidTooMuch: stat(byPayment(final, 8)),
    },
    poTiles: {
      concept: stat(orders.filter((document) => document.status < 2)),
      open: stat(orders.filter((document) => document.status >= 2)),
      final: stat(orders.filter((document) => document.status >= 2)),
    },
    monthlyChart: chart,
    statusBreakdown: {
      labels: ["Paid", "Open", "Expired"],
      values: [paid.length, open.length, expired.length],
    },
    purchaseOrdersChart: monthly(ofType("purchaseOrder").filter(matches), period).thisYear,
    suppliersChart: topAccounts(final),
    suppliers: accountChoices(ofType("purchase")),
  };
}

type Schedule = { status?: string; cycle?: number; nextDate?: string; until?: string };

export function recurringReport(kind: "invoice" | "purchase", period: Period, query: URLSearchParams) {
  const type = kind === "invoice" ? "recurringInvoice" : "recurringPurchase";
  const matches = accountFilter(query, "accountId");
  const all = ofType(type);
  const schedules = all.filter(matches);
  const scheduleOf = (document: StoredDocument) => (document.fields.recurring ?? {}) as Schedule;
  const active = schedules.filter((document) => scheduleOf(document).status === "active");
  const paused = schedules.filter((document) => scheduleOf(document).status === "paused");
  const today = new Date().toISOString().slice(0, 10);
  const inDays = (days: number) => new Date(Date.now() + days * 86_400_000).toISOString().slice(0, 10);
  const expiring = active.filter((document) => {
    const until = scheduleOf(document).until;
    return until !== undefined && until <= inDays(30);
  });
  const sent = allDocuments().filter(
    (document) =>
      document.type === kind &&
      typeof document.fields.recurringSourceId === "number" &&
      matches(document) &&
      document.dateDocument >= inDays(-30),
  );
  const upcoming = active
    .filter((document) => {
      const next = scheduleOf(document).nextDate ?? "";
      return next >= today && next <= inDays(90);
    })
    .sort((a, b) => (scheduleOf(a).nextDate ?? "").localeCompare(scheduleOf(b).nextDate ?? ""));
  const cycles = new Map<number, number>();
  for (const document of active) {
    const cycle = scheduleOf(document).cycle ?? 1;
    cycles.set(cycle, (cycles.get(cycle) ?? 0) + 1);
  }
  const total = cents(active.reduce((sum, document) => sum + document.amountTotal, 0));
  const nextMonths = Array.from({ length: 6 }, (_, index) => {
    const date = new Date();
    date.setUTCDate(1);
    date.setUTCMonth(date.getUTCMonth() + index);
    return monthLabels[date.getUTCMonth()] ?? "";
  });
  const runRates = active.map((document) => ({
    account_name: accountName(document.accountId),
    yearly_run_rate: cents((document.amountTotal * 365) / (30 * (scheduleOf(document).cycle ?? 1))),
  }));
  const sentKey = kind === "invoice" ? "sentThisMonth" : "sentLast30Days";
  return {
    kpi: {
      dueThisWeek: active.filter((document) => (scheduleOf(document).nextDate ?? "") <= inDays(7)).length,
      [sentKey]: sent.length,
      expiringSoon: expiring.length,
      pausedCount: paused.length,
      activeCount: active.length,
      totalActiveValue: total.toFixed(2),
    },
    topByAmount: [...active]
      .sort((a, b) => b.amountTotal - a.amountTotal)
      .slice(0, 10)
      .map((document) => ({ account: accountName(document.accountId), amount: document.amountTotal })),
    upcomingSchedule: upcoming.map((document) => ({
      sendDate: scheduleOf(document).nextDate,
      documentNumber: document.documentNumber,
      account: accountName(document.accountId),
      sendUntil: scheduleOf(document).until ?? null,
      cycle: scheduleOf(document).cycle ?? 1,
      amount: document.amountTotal,
    })),
    createdHistory: { labels: monthLabels, thisYear: monthly(schedules, period).thisYear.map(() => 0) },
    cycleDistribution: [...cycles.entries()].map(([cycle, count]) => ({
      recurring_cycle: String(cycle * 30),
      cycle_count: String(count),
    })),
    forecastChartData: { labels: nextMonths, values: nextMonths.map(() => total) },
    [kind === "invoice" ? "topCustomers" : "topSuppliers"]: runRates,
    recentSends: sent.map((document) => ({
      dateSent: document.dateDocument,
      account: accountName(document.accountId),
      documentNumber: document.documentNumber,
      amount: document.amountTotal,
    })),
    [kind === "invoice" ? "customers" : "suppliers"]: accountChoices(all),
  };
}

export function userDocumentsReport() {
  const documents = allDocuments()
    .filter((document) => document.status >= 2 && document.documentNumber !== "")
    .slice(0, 200);
  return {
    documents: documents.map((document) => ({
      id: document.id,
      documentNumber: document.documentNumber,
      firstName: "Demo",
      middleName: "",
      accountName: accountName(document.accountId),
      dateDocument: document.dateDocument,
      documentStatus: document.status === 2 ? "final" : String(document.status),
      currency: document.currency,
      amountTotal: document.amountTotal.toFixed(2),
    })),
  };
}

const channels = [
  { value: "woocommerce", label: "WooCommerce" },
  { value: "bol", label: "Bol" },
];

/** The webshop's documents: those a shop connector tagged with a sales channel. */
export function ecommerceReport(period: Period, query: URLSearchParams) {
  const channel = query.get("channel");
  const tagged = (type: string) =>
    ofType(type, period).filter((document) => {
      const tag = document.fields.salesChannel;
      return typeof tag === "string" && tag !== "" && (channel === null || channel === "" || tag === channel);
    });
  const invoices = tagged("invoice");
  const monthsOf = (documents: readonly StoredDocument[], value: (document: StoredDocument) => number) => {
    const sums = new Map<string, number>();
    for (const document of documents) {
      const month = document.dateDocument.slice(0, 7);
      sums.set(month, cents((sums.get(month) ?? 0) + value(document)));
    }
    return {
      labels: [...sums.keys()].sort(),
      values: [...sums.keys()].sort().map((key) => sums.get(key) ?? 0),
    };
  };
  return {
    invoiceTiles: stat(invoices),
    creditNoteTiles: stat(tagged("creditNote")),
    customerTiles: {
      numberOfDocuments: new Set(invoices.map((document) => document.accountId)).size,
      amount: "0.00",
    },
    productTiles: {
      numberOfDocuments: invoices.reduce((sum, document) => sum + document.lines.length, 0),
      amount: stat(invoices).amount,
    },
    revenueChartData: monthsOf(invoices, (document) => document.amountTotal),
    productsChartData: monthsOf(invoices, (document) => document.lines.length),
    ecommerceChannels: channels,
  };
}
