import type { IncomingMessage } from "node:http";
import { findAccount } from "../accounts/store.js";
import {
  addPayment,
  allDocuments,
  findPayment,
  onDocumentFinalized,
  paidStatus,
  paymentsOf,
} from "../documents/store.js";
import type { StoredDocument, StoredPayment } from "../documents/store.js";
import { bookOf } from "../ledger/store.js";
import type { StoredLedgerAccount } from "../ledger/store.js";
import type { StoredSplit, StoredStatementLine } from "./seed.js";
import { findStatementLine } from "./store.js";

export type Band = "ready" | "suggested" | "review" | "matched";

const cents = (value: number) => Math.round(value * 100) / 100;

/** Money in is settled against sales invoices, money out against purchase invoices. */
export const documentTypeOf = (line: StoredStatementLine) => (line.amount < 0 ? "purchase" : "invoice");

/** Issued documents of a type that still have something open, oldest first. */
export function openDocuments(type: "invoice" | "purchase", accountId?: number): StoredDocument[] {
  return allDocuments()
    .filter(
      (document) =>
        document.type === type &&
        document.status === 2 &&
        (accountId === undefined || document.accountId === accountId) &&
        paidStatus(document).unpaidAmount > 0,
    )
    .sort((a, b) => a.dateDocument.localeCompare(b.dateDocument) || a.id - b.id);
}

/**
 * Payments registered on a document before its money reached the bank: not yet settled by a bank
 * line, oldest first. Cash never reaches the bank and is left out.
 */
export function paymentsAwaitingBank(document: StoredDocument): StoredPayment[] {
  return paymentsOf(document.id)
    .filter((payment) => (payment.bankStatementLineId ?? null) === null && payment.paymentMethod !== "cash")
    .sort((a, b) => a.datePayment.localeCompare(b.datePayment) || a.id - b.id);
}

/**
 * How a bank line's split settles a document: first what is still open, as a new payment; what
 * goes beyond that is the money of payments already registered, which the line takes over whole,
 * oldest first. `unsettled` is what neither covers; `open` is what the document can take at all.
 */
export function splitSettlement(document: StoredDocument, amount: number) {
  const unpaid = paidStatus(document).unpaidAmount;
  const fresh = cents(Math.min(amount, unpaid));
  let beyond = cents(amount - fresh);
  const linked: StoredPayment[] = [];
  const awaiting = paymentsAwaitingBank(document);
  for (const payment of awaiting) {
    if (beyond <= 0) break;
    if (payment.amountPayment - beyond >= 0.005) continue;
    linked.push(payment);
    beyond = cents(beyond - payment.amountPayment);
  }
  const registered = awaiting.reduce((sum, payment) => sum + payment.amountPayment, 0);
  return { fresh, linked, unsettled: beyond, open: cents(unpaid + registered) };
}

/** Issued documents a bank line can settle: still open, or paid by payments awaiting the bank. */
export function matchableDocuments(type: "invoice" | "purchase"): StoredDocument[] {
  const open = new Set(openDocuments(type));
  return allDocuments()
    .filter(
      (document) =>
        open.has(document) ||
        (document.type === type && document.status === 2 && paymentsAwaitingBank(document).length > 0),
    )
    .sort((a, b) => a.dateDocument.localeCompare(b.dateDocument) || a.id - b.id);
}

/** Frees registered payments a line had settled: they await the bank again. */
export function releasePayments(ids: readonly number[]): void {
  for (const id of ids) {
    const payment = findPayment(id);
    if (payment) Object.assign(payment, { bankStatementId: null, bankStatementLineId: null });
  }
}

/** The recognised account's open documents that together cover the line, in order. */
export function suggestedDocuments(line: StoredStatementLine): StoredDocument[] {
  if (line.recognised === null) return [];
  const chosen: StoredDocument[] = [];
  let left = Math.abs(line.amount);
  for (const document of openDocuments(documentTypeOf(line), line.recognised.accountId)) {
    if (left <= 0) break;
    chosen.push(document);
    left = cents(left - paidStatus(document).unpaidAmount);
  }
  return chosen;
}

export const ledgerText = (account: StoredLedgerAccount | undefined) =>
  account === undefined ? null : { code: account.code, name: account.description };

/** The ledger account a settled line went to: its first split's, when it has one. */
export function bookedLedgerAccount(request: IncomingMessage, line: StoredStatementLine) {
  const id = line.match?.splits.find((split) => split.ledgerAccountId !== null)?.ledgerAccountId;
  return bookOf(request).accounts.find((account) => account.id === id);
}

/** The service's view of one line, or null when it has nothing to say (the line needs the user). */
export function reconciliationEntry(request: IncomingMessage, line: StoredStatementLine) {
  if (line.reconciled) {
    const accountId = line.match?.accountId ?? null;
    const documents = (line.match?.splits ?? []).flatMap((split) => {
      const document = allDocuments().find((candidate) => candidate.id === split.moduleLineId);
      return document === undefined
        ? []
        : [
            {
              id: document.id,
              documentType: document.type,
              number: document.documentNumber,
              amount: split.amount,
            },
          ];
    });
    return {
      band: "matched" as Band,
      reconciledTo: {
        accountId,
        accountName: accountId === null ? null : (findAccount(accountId)?.companyName ?? null),
        documents,
      },
    };
  }
  if (line.recognised !== null) {
    const documents = suggestedDocuments(line);
    const account = findAccount(line.recognised.accountId);
    const sure = line.recognised.strong;
    return {
      band: (sure ? "ready" : "suggested") as Band,
      suggestion: {
        accountName: account?.companyName ?? null,
        documentCount: documents.length,
        reason: sure
          ? `The statement names ${line.hints.accountRef ?? "the account"}${documents.length > 0 ? `; it settles ${documents.map((document) => document.documentNumber).join(", ")}` : "; it goes on account"}.`
          : "The payer's name and account number look like this account.",
      },
    };
  }
  if (line.remembered !== null) {
    const remembered = line.remembered;
    const account = bookOf(request).accounts.find((candidate) => candidate.id === remembered.ledgerAccountId);
    if (account !== undefined) {
      return {
        band: "suggested" as Band,
        ledgerSuggestion: {
          ledgerAccountId: account.id,
          ledgerAccountCode: account.code,
          ledgerAccountName: account.description,
          reason: remembered.reason,
        },
      };
    }
  }
  return null;
}

/** A line as the statement's line list and the bank-transactions list show it. */
export function lineView(request: IncomingMessage, line: StoredStatementLine) {
  const booked = bookedLedgerAccount(request, line);
  return {
    id: line.id,
    date: line.date,
    contraAccountName: line.contraAccountName,
    contraAccountNumber: line.contraAccountNumber,
    description: line.description,
    debitCredit: line.amount < 0 ? "debit" : "credit",
    amount: Math.abs(line.amount),
    ledgerAccountCode: booked?.code ?? null,
    ledgerAccountName: booked?.description ?? null,
    hints: line.hints,
  };
}

/**
 * Settles a line by its splits: a document split pays what is open with a new payment and takes
 * over the payments already registered for the rest; the other splits are booked as typed.
 */
export function settleLine(line: StoredStatementLine, statementId: number, splits: StoredSplit[]) {
  const linkedPaymentIds: number[] = [];
  const paymentIds = splits.flatMap((split) => {
    if (split.moduleLineId === null) return [];
    const document = allDocuments().find((candidate) => candidate.id === split.moduleLineId);
    const { fresh, linked } =
      document === undefined ? { fresh: split.amount, linked: [] } : splitSettlement(document, split.amount);
    for (const payment of linked) {
      Object.assign(payment, { bankStatementId: statementId, bankStatementLineId: line.id });
      linkedPaymentIds.push(payment.id);
    }
    if (fresh <= 0) return [];
    return [
      addPayment({
        documentId: split.moduleLineId,
        amountPayment: fresh,
        datePayment: line.date,
        paymentMethod: "bankTransfer",
        description: line.description,
        imageFileName: null,
        matchOverrideReason: null,
        email: null,
        bankStatementId: statementId,
        bankStatementLineId: line.id,
      }).id,
    ];
  });
  const firstDocument = allDocuments().find((document) =>
    splits.some((split) => split.moduleLineId === document.id),
  );
  const accountId =
    splits.find((split) => split.accountId !== null)?.accountId ?? firstDocument?.accountId ?? null;
  Object.assign(line, { reconciled: true, match: { accountId, splits, paymentIds, linkedPaymentIds } });
}

/**
 * Settles the bank line a sales or purchase invoice was started from, once that document is
 * issued: the document takes what it still has open, the rest of the line stays on the account.
 * A line settled meanwhile, or one whose direction does not fit the document, is left alone.
 */
function settleLineByDocument(request: IncomingMessage, document: StoredDocument): void {
  const lineId = Number(document.fields.bankStatementLineId ?? Number.NaN);
  if (!Number.isInteger(lineId)) return;
  const found = findStatementLine(request, lineId);
  if (found === undefined || found.line.reconciled || documentTypeOf(found.line) !== document.type) return;
  const { line, statement } = found;
  const total = Math.abs(line.amount);
  const onDocument = Math.min(total, paidStatus(document).unpaidAmount);
  const onAccount = cents(total - onDocument);
  const split = (index: number, amount: number, moduleLineId: number | null): StoredSplit => ({
    id: line.id * 10 + index,
    amount,
    ledgerAccountId: null,
    accountId: document.accountId,
    taxCodeId: null,
    description: moduleLineId === null ? "On account" : null,
    moduleLineId,
  });
  settleLine(line, statement.id, [
    ...(onDocument > 0 ? [split(0, onDocument, document.id)] : []),
    ...(onAccount > 0 ? [split(1, onAccount, null)] : []),
  ]);
}

onDocumentFinalized(settleLineByDocument);
