import { documentsOfAccount, paidStatus, paymentsOf } from "../documents/store.js";
import type { StoredDocument } from "../documents/store.js";

// The figures of one account's dashboard, worked out from its documents and payments.

type Stat = { amount: number; numberOfDocuments: number };
export type Period = { from: string | null; to: string | null };

const cents = (value: number) => Math.round(value * 100) / 100;
const dueDays = 30;

function isOverdue(document: StoredDocument, today: string): boolean {
  const due = new Date(Date.parse(document.dateDocument) + dueDays * 86_400_000).toISOString().slice(0, 10);
  return due < today;
}

function stat(documents: StoredDocument[], amountOf: (document: StoredDocument) => number): Stat {
  return {
    amount: cents(documents.reduce((sum, document) => sum + amountOf(document), 0)),
    numberOfDocuments: documents.length,
  };
}

const unpaid = (document: StoredDocument) => paidStatus(document).unpaidAmount;
const issuedUnpaid = (documents: StoredDocument[]) =>
  documents.filter((document) => document.status === 2 && unpaid(document) > 0);

/** What the account owes and is owed now, whatever the period. */
export function accountSummary(
  accountId: number,
  roles: { isCustomer: boolean; isSupplier: boolean },
  today: string,
) {
  const side = (type: string) => {
    const open = issuedUnpaid(documentsOfAccount(type, accountId));
    return {
      open: stat(open, unpaid),
      overdue: stat(
        open.filter((document) => isOverdue(document, today)),
        unpaid,
      ),
    };
  };
  const sales = roles.isCustomer ? side("invoice") : null;
  const purchases = roles.isSupplier ? side("purchase") : null;
  return {
    receivable: sales?.open ?? null,
    receivableOverdue: sales?.overdue ?? null,
    payable: purchases?.open ?? null,
    payableOverdue: purchases?.overdue ?? null,
  };
}

function inPeriod(documents: StoredDocument[], period: Period): StoredDocument[] {
  const year = new Date().getUTCFullYear();
  const from = period.from ?? (period.to === null ? `${year}-01-01` : null);
  return documents.filter(
    (document) =>
      (from === null || document.dateDocument >= from) &&
      (period.to === null || document.dateDocument <= period.to),
  );
}

const total = (document: StoredDocument) => document.amountTotal;

/** The tiles of one side of the account for the period: counts and amounts by document state. */
export function accountTiles(
  accountId: number,
  side: "customer" | "supplier",
  period: Period,
  today: string,
) {
  const of = (type: string) => inPeriod(documentsOfAccount(type, accountId), period);
  const drafts = (list: StoredDocument[]) => list.filter((document) => document.status === 1);
  const issued = (list: StoredDocument[]) => list.filter((document) => document.status === 2);
  if (side === "customer") {
    const invoices = of("invoice");
    const quotes = of("quote");
    const open = issuedUnpaid(invoices);
    return {
      invoiceConcept: stat(drafts(invoices), total),
      invoiceFinal: stat(issued(invoices), total),
      invoiceUnpaid: stat(open, unpaid),
      invoiceOverdue: stat(
        open.filter((document) => isOverdue(document, today)),
        unpaid,
      ),
      invoicePaid: stat(
        issued(invoices).filter((document) => unpaid(document) === 0),
        total,
      ),
      quoteOpen: stat(drafts(quotes), total),
      quoteApproved: stat([], total),
      quoteFinal: stat(issued(quotes), total),
      quoteOverdue: stat([], total),
      quoteRejected: stat([], total),
      creditNotes: stat(of("creditNote"), total),
      debitNotes: stat(of("debitNote"), total),
      reminderFirst: stat([], total),
      reminderSecond: stat([], total),
      reminderLast: stat([], total),
    };
  }
  const purchases = of("purchase");
  const orders = of("purchaseOrder");
  const open = issuedUnpaid(purchases);
  return {
    purchaseConcept: stat(drafts(purchases), total),
    purchaseFinal: stat(issued(purchases), total),
    purchaseOpen: stat(open, unpaid),
    purchaseExpired: stat(
      open.filter((document) => isOverdue(document, today)),
      unpaid,
    ),
    purchasePaid: stat(
      issued(purchases).filter((document) => unpaid(document) === 0),
      total,
    ),
    purchasePaidTooLess: stat([], total),
    purchasePaidTooMuch: stat([], total),
    purchaseCredited: stat([], total),
    purchaseOrderConcept: stat(drafts(orders), total),
    purchaseOrderOpen: stat([], total),
    purchaseOrderFinal: stat(issued(orders), total),
  };
}

function byMonth(documents: StoredDocument[], value: (list: StoredDocument[]) => number) {
  const months = new Map<string, StoredDocument[]>();
  for (const document of documents) {
    const month = document.dateDocument.slice(0, 7);
    months.set(month, [...(months.get(month) ?? []), document]);
  }
  const labels = [...months.keys()].sort();
  return { labels, data: labels.map((month) => value(months.get(month) ?? [])) };
}

/** Issued totals per month of the period. */
export function accountRevenue(accountId: number, side: "customer" | "supplier", period: Period) {
  const type = side === "customer" ? "invoice" : "purchase";
  const issued = inPeriod(documentsOfAccount(type, accountId), period).filter(
    (document) => document.status === 2,
  );
  return byMonth(issued, (list) => cents(list.reduce((sum, document) => sum + document.amountTotal, 0)));
}

/** The average days from a document to its last payment, per month of the period. */
export function accountDso(accountId: number, side: "customer" | "supplier", period: Period) {
  const type = side === "customer" ? "invoice" : "purchase";
  const paid = inPeriod(documentsOfAccount(type, accountId), period).filter(
    (document) => paymentsOf(document.id).length > 0,
  );
  const days = (document: StoredDocument) => {
    const last = paymentsOf(document.id)
      .map((payment) => payment.datePayment)
      .sort()
      .at(-1);
    return last === undefined
      ? 0
      : Math.max(0, (Date.parse(last) - Date.parse(document.dateDocument)) / 86_400_000);
  };
  return byMonth(paid, (list) =>
    Math.round(list.reduce((sum, document) => sum + days(document), 0) / list.length),
  );
}
