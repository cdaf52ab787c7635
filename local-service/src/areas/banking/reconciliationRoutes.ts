import type { IncomingMessage } from "node:http";
import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { findAccount, liveAccounts } from "../accounts/store.js";
import { allDocuments, paidStatus, removePayments } from "../documents/store.js";
import { accountIds } from "../journals/store.js";
import { journalBookOf } from "../journals/store.js";
import { bookOf, today } from "../ledger/store.js";
import {
  documentTypeOf,
  lineView,
  matchableDocuments,
  releasePayments,
  splitSettlement,
  reconciliationEntry,
  settleLine,
  suggestedDocuments,
} from "./reconciliation.js";
import type { StoredSplit, StoredStatement, StoredStatementLine } from "./seed.js";
import { findStatementLine, statementBookOf } from "./store.js";

/** The most lines one bulk request may settle. */
export const maxBulkLines = 25;

const cents = (value: number) => Math.round(value * 100) / 100;
const id = z.union([z.number(), z.string().regex(/^\d+$/)]).transform(Number);
const optionalId = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => (value === null || value === undefined || value === "" ? null : Number(value)));
const lineIds = z
  .array(id, { error: "Send the lines as a list of ids." })
  .min(1, "Choose at least one transaction.")
  .max(maxBulkLines, `At most ${String(maxBulkLines)} transactions go in one request.`);

function statementOr404(context: RequestContext): StoredStatement | undefined {
  const statement = statementBookOf(context.request).statements.find(
    (candidate) => String(candidate.id) === context.params.id,
  );
  if (statement === undefined) sendError(context.response, 404, "This bank statement no longer exists.");
  return statement;
}

function lineOr404(context: RequestContext) {
  const found = findStatementLine(context.request, Number(context.params.lineId));
  if (found === undefined) sendError(context.response, 404, "We couldn’t find this bank transaction.");
  return found;
}

const taxPercentage = (request: IncomingMessage, taxCodeId: number | null) => {
  const code = bookOf(request).taxCodes.find((candidate) => candidate.id === taxCodeId);
  return (code?.components ?? [])
    .filter((component) => component.era === "current")
    .reduce((sum, component) => sum + component.rate, 0);
};

/** Books the whole line to a ledger account with a bank journal entry and marks it reconciled. */
function bookLine(
  request: IncomingMessage,
  line: StoredStatementLine,
  booking: { ledgerAccountId: number; taxCodeId: number | null; date: string },
): number {
  const book = journalBookOf(request);
  const gross = Math.abs(line.amount);
  const percentage = taxPercentage(request, booking.taxCodeId);
  const tax = percentage > 0 ? cents((gross * percentage) / (percentage + 100)) : 0;
  const moneyIn = line.amount > 0;
  const side = (value: number, debit: boolean) => ({
    amountDcDebit: debit ? value : 0,
    amountDcCredit: debit ? 0 : value,
  });
  const journalLine = (ledgerAccountId: number, value: number, debit: boolean) => ({
    id: book.nextId(),
    ledgerAccountId,
    accountId: null,
    description: line.description,
    taxCodeId: ledgerAccountId === booking.ledgerAccountId ? booking.taxCodeId : null,
    ...side(value, debit),
  });
  const entryNumber = book.nextNumber();
  book.entries.push({
    id: book.nextId(),
    date: booking.date,
    journalType: "bank",
    description: line.description,
    status: "posted",
    sourceType: "bankStatementLine",
    sourceDocumentId: null,
    postedOn: `${today()} 12:00`,
    reversalOfEntryId: null,
    isFlagged: false,
    flagReason: null,
    entryNumber,
    lines: [
      journalLine(accountIds.bank, gross, moneyIn),
      journalLine(booking.ledgerAccountId, cents(gross - tax), !moneyIn),
      ...(tax > 0 ? [journalLine(accountIds.taxPayable, tax, !moneyIn)] : []),
    ],
  });
  Object.assign(line, {
    reconciled: true,
    bookedByEntry: entryNumber,
    match: {
      accountId: null,
      paymentIds: [],
      linkedPaymentIds: [],
      splits: [
        {
          id: line.id * 10,
          amount: gross,
          ledgerAccountId: booking.ledgerAccountId,
          accountId: null,
          taxCodeId: booking.taxCodeId,
          description: null,
          moduleLineId: null,
        },
      ],
    },
  });
  return entryNumber;
}

/** Remembers the account for every open line of the same payer, so next time it is proposed. */
function rememberPayer(request: IncomingMessage, line: StoredStatementLine, ledgerAccountId: number) {
  if (line.contraAccountName === null) return;
  for (const statement of statementBookOf(request).statements) {
    for (const other of statement.lines) {
      if (other.reconciled || other.contraAccountName !== line.contraAccountName) continue;
      other.remembered = { ledgerAccountId, reason: "You booked this payer there before." };
    }
  }
}

/** Opens a settled line again: its payments are removed and a booking entry is reversed. */
function unsettle(request: IncomingMessage, line: StoredStatementLine) {
  removePayments(line.match?.paymentIds ?? []);
  releasePayments(line.match?.linkedPaymentIds ?? []);
  if (line.bookedByEntry !== null) {
    const book = journalBookOf(request);
    const entry = book.entries.find((candidate) => candidate.entryNumber === line.bookedByEntry);
    if (entry !== undefined && entry.status === "posted") {
      entry.status = "reversed";
      book.entries.push({
        ...entry,
        id: book.nextId(),
        date: today(),
        description: `Reversal of: ${entry.description ?? ""}`,
        status: "posted",
        postedOn: `${today()} 12:00`,
        reversalOfEntryId: entry.id,
        entryNumber: book.nextNumber(),
        lines: entry.lines.map((journalLine) => ({
          ...journalLine,
          id: book.nextId(),
          amountDcDebit: journalLine.amountDcCredit,
          amountDcCredit: journalLine.amountDcDebit,
        })),
      });
    }
  }
  Object.assign(line, { reconciled: false, bookedByEntry: null, match: null });
}

const acceptBody = z.object({ lineIds });
const bookBody = z.object({
  bankStatementLineIds: lineIds,
  ledgerAccountId: id.nullish().refine((value) => value != null, "Select a ledger account first."),
  date: z.string().nullish(),
  taxCodeId: optionalId,
  countryCode: z.string().nullish(),
});
const matchBody = z.object({
  isMatched: z.boolean().optional(),
  splits: z.array(
    z.object({
      amount: z.union([z.number(), z.string()]).transform((value) => Number(value)),
      ledgerAccountId: optionalId,
      accountId: optionalId,
      taxCodeId: optionalId,
      description: z.string().nullish(),
      moduleLineId: optionalId,
    }),
    { error: "Send the splits as a list." },
  ),
});

/** Why the splits cannot settle the line, or null when they can. */
function splitRefusal(
  request: IncomingMessage,
  line: StoredStatementLine,
  splits: z.output<typeof matchBody>["splits"],
) {
  if (splits.length === 0) return "Add at least one split.";
  if (splits.some((split) => !Number.isFinite(split.amount) || split.amount <= 0)) {
    return "Every split needs an amount above 0.";
  }
  const total = cents(splits.reduce((sum, split) => sum + split.amount, 0));
  if (Math.abs(total - Math.abs(line.amount)) >= 0.005) {
    return `The splits add up to ${total.toFixed(2)}, but the line is ${Math.abs(line.amount).toFixed(2)}.`;
  }
  const ledgerIds = new Set(bookOf(request).accounts.map((account) => account.id));
  for (const split of splits) {
    if (split.ledgerAccountId === null && split.accountId === null && split.moduleLineId === null) {
      return "Give every split a ledger account, a counter-account or a document.";
    }
    if (split.ledgerAccountId !== null && !ledgerIds.has(split.ledgerAccountId)) {
      return "A split names a ledger account that does not exist.";
    }
    if (split.moduleLineId !== null) {
      const document = allDocuments().find(
        (candidate) => candidate.id === split.moduleLineId && candidate.type === documentTypeOf(line),
      );
      if (document === undefined || document.status !== 2)
        return "A split names a document that cannot be paid.";
      const { unsettled, open } = splitSettlement(document, split.amount);
      if (unsettled >= 0.005) return `${document.documentNumber} is open for only ${open.toFixed(2)}.`;
    }
  }
  return null;
}

/** A statement's lines, the service's reading of them, and settling them one by one or in bulk. */
export const reconciliationRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/bank-statements/:id/lines",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const statement = statementOr404(context);
      if (statement === undefined) return;
      const search = (context.url.searchParams.get("search") ?? "").trim().toLowerCase();
      const direction = context.url.searchParams.get("debitCredit");
      const lines = statement.lines
        .filter((line) => direction !== "debit" || line.amount < 0)
        .filter((line) => direction !== "credit" || line.amount >= 0)
        .filter(
          (line) =>
            search === "" ||
            [
              line.description,
              line.contraAccountName ?? "",
              line.contraAccountNumber ?? "",
              line.amount.toFixed(2),
            ]
              .join(" ")
              .toLowerCase()
              .includes(search),
        )
        .map((line) => lineView(context.request, line));
      const opening = statement.amountOpening;
      const total = statement.lines.reduce((sum, line) => sum + line.amount, 0);
      sendJson(context.response, 200, {
        statement: {
          id: statement.id,
          bankName: statement.bankName,
          iban: statement.iban,
          accountNumber: statement.accountNumber,
          dateFrom: statement.dateFrom,
          date: statement.date,
          amountOpening: opening,
          amountClosing: opening === null ? null : cents(opening + total),
        },
        lines,
      });
    },
  },
  {
    method: "GET",
    path: "/api/v1/bank-statements/:id/reconciliation-overview",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const statement = statementOr404(context);
      if (statement === undefined) return;
      const lines: Record<string, unknown> = {};
      for (const line of statement.lines) {
        const entry = reconciliationEntry(context.request, line);
        if (entry !== null) lines[String(line.id)] = entry;
      }
      const ledgerAccounts = bookOf(context.request)
        .accounts.filter((account) => account.balanceType === "P" && !account.isBlocked)
        .map((account) => ({
          id: account.id,
          code: account.code,
          name: account.description,
          kind: account.balanceSide === "D" ? "expense" : "income",
        }));
      sendJson(context.response, 200, { lines, ledgerAccounts });
    },
  },
  {
    method: "POST",
    path: "/api/v1/bank-statements/:id/accept-suggested",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const statement = statementOr404(context);
      if (statement === undefined) return;
      const body = await readBody(context.request, acceptBody, { status: 422 });
      const answer = { matched: 0, skipped: 0, failed: 0, messages: [] as string[] };
      for (const lineId of body.lineIds) {
        const line = statement.lines.find((candidate) => candidate.id === lineId);
        if (line === undefined) {
          answer.failed += 1;
          answer.messages.push(`Transaction ${String(lineId)} is not on this statement.`);
          continue;
        }
        const entry = reconciliationEntry(context.request, line);
        if (line.reconciled || entry?.band !== "ready") {
          answer.skipped += 1;
          continue;
        }
        // Spread over the suggested documents in order; what they cannot take stays on account.
        let left = Math.abs(line.amount);
        const splits: StoredSplit[] = suggestedDocuments(line).map((document, index) => {
          const amount = Math.min(left, paidStatus(document).unpaidAmount);
          left = cents(left - amount);
          return {
            id: line.id * 10 + index,
            amount,
            ledgerAccountId: null,
            accountId: document.accountId,
            taxCodeId: null,
            description: null,
            moduleLineId: document.id,
          };
        });
        const onAccount = cents(left);
        settleLine(line, statement.id, [
          ...splits.filter((split) => split.amount > 0),
          ...(onAccount > 0
            ? [
                {
                  id: line.id * 10 + splits.length,
                  amount: onAccount,
                  ledgerAccountId: null,
                  accountId: line.recognised?.accountId ?? null,
                  taxCodeId: null,
                  description: "On account",
                  moduleLineId: null,
                },
              ]
            : []),
        ]);
        answer.matched += 1;
      }
      sendJson(context.response, 200, answer);
    },
  },
  {
    method: "POST",
    path: "/api/v1/bank-statement-lines/journal",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const body = await readBody(context.request, bookBody, { status: 422 });
      const ledgerAccountId = Number(body.ledgerAccountId);
      if (!bookOf(context.request).accounts.some((account) => account.id === ledgerAccountId)) {
        sendError(context.response, 422, "This ledger account does not exist.");
        return;
      }
      const found = body.bankStatementLineIds.map((lineId) => findStatementLine(context.request, lineId));
      if (found.some((item) => item === undefined)) {
        sendError(context.response, 404, "We couldn’t find one of these bank transactions.");
        return;
      }
      const lines = found.flatMap((item) => (item === undefined ? [] : [item.line]));
      const settled = lines.find((line) => line.reconciled);
      if (settled !== undefined) {
        sendError(context.response, 422, `The transaction of ${settled.date} is already reconciled.`);
        return;
      }
      const entryNumbers = lines.map((line) =>
        bookLine(context.request, line, {
          ledgerAccountId,
          taxCodeId: body.taxCodeId,
          date: body.date ?? line.date,
        }),
      );
      for (const line of lines) rememberPayer(context.request, line, ledgerAccountId);
      sendJson(context.response, 200, { booked: lines.length, entryNumbers });
    },
  },
  {
    method: "GET",
    path: "/api/v1/bank-statements/reconciliation-options",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const purchase = context.url.searchParams.get("type") === "purchase";
      const book = bookOf(context.request);
      sendJson(context.response, 200, {
        ledgerAccounts: book.accounts
          .filter((account) => !account.isBlocked)
          .map((account) => ({ id: account.id, name: account.description, code: account.code })),
        taxChoices: book.taxCodes
          .filter(
            (code) =>
              !code.isBlocked &&
              (code.taxTransactionType === "B" || code.taxTransactionType === (purchase ? "P" : "S")),
          )
          .map((code) => ({
            id: code.id,
            name: code.description ?? code.taxCode,
            percentage: taxPercentage(context.request, code.id),
          })),
        accounts: liveAccounts()
          .filter((account) => (purchase ? account.isSupplier : account.isCustomer))
          .map((account) => ({ id: account.id, name: account.companyName })),
      });
    },
  },
  {
    method: "GET",
    path: "/api/v1/bank-statement-lines/:lineId/reconciliation",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const found = lineOr404(context);
      if (found === undefined) return;
      const { line } = found;
      const type = documentTypeOf(line);
      const open = matchableDocuments(type);
      const suggestions = [];
      if (!line.reconciled && line.recognised !== null) {
        const account = findAccount(line.recognised.accountId);
        suggestions.push({
          source: line.hints.accountRef === null ? "memory" : "hint",
          accountId: line.recognised.accountId,
          accountName: account?.companyName ?? null,
          reason:
            line.hints.accountRef === null
              ? "This payer paid this account before."
              : `The statement names ${line.hints.accountRef}.`,
          documentIds: suggestedDocuments(line).map((document) => document.id),
          isStrong: line.recognised.strong,
        });
      }
      const sameAmount = open.filter(
        (document) => Math.abs(paidStatus(document).unpaidAmount - Math.abs(line.amount)) < 0.005,
      );
      if (!line.reconciled && sameAmount[0] !== undefined) {
        const document = sameAmount[0];
        suggestions.push({
          source: "amount",
          accountId: document.accountId,
          accountName: findAccount(document.accountId)?.companyName ?? null,
          reason: `${document.documentNumber} is open for exactly this amount.`,
          documentIds: [document.id],
          isStrong: false,
        });
      }
      const ref = line.hints.accountRef;
      const recognisedAccount = line.recognised === null ? undefined : findAccount(line.recognised.accountId);
      sendJson(context.response, 200, {
        line: {
          date: line.date,
          description: line.description,
          contraAccountName: line.contraAccountName,
          contraAccountNumber: line.contraAccountNumber,
          debitCredit: line.amount < 0 ? "debit" : "credit",
          amount: Math.abs(line.amount),
          matchStatus: line.reconciled ? "matched" : "unmatched",
          hints: line.hints,
          countryCode: line.countryCode,
        },
        transactionType: type === "purchase" ? "purchase" : "sale",
        transactions: (line.match?.splits ?? []).map((split) => ({ ...split })),
        suggestions,
        openDocuments: open.map((document) => ({
          id: document.id,
          documentNumber: document.documentNumber,
          accountName: findAccount(document.accountId)?.companyName ?? null,
          dateDocument: document.dateDocument,
          amountTotal: document.amountTotal,
          amountPayment: paidStatus(document).paidAmount,
        })),
        ...(ref === null
          ? {}
          : {
              hintAccount: {
                accountId: recognisedAccount?.id ?? null,
                accountName: recognisedAccount?.companyName ?? null,
                reference: ref,
                isAmbiguous: false,
              },
            }),
      });
    },
  },
  {
    method: "POST",
    path: "/api/v1/bank-statement-lines/:lineId/match",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const found = lineOr404(context);
      if (found === undefined) return;
      const body = await readBody(context.request, matchBody, { status: 422 });
      const { line, statement } = found;
      if (line.bookedByEntry !== null) {
        sendError(
          context.response,
          409,
          `Journal entry #${String(line.bookedByEntry)} booked this line. Unmatch it first.`,
        );
        return;
      }
      // A saved match is replaced: its payments come off before the new splits are checked.
      const previous = line.match;
      if (previous !== null) unsettle(context.request, line);
      const refusal = splitRefusal(context.request, line, body.splits);
      if (refusal !== null) {
        if (previous !== null) settleLine(line, statement.id, previous.splits);
        sendError(context.response, 422, refusal);
        return;
      }
      settleLine(
        line,
        statement.id,
        body.splits.map((split, index) => ({
          id: line.id * 10 + index,
          amount: cents(split.amount),
          ledgerAccountId: split.ledgerAccountId,
          accountId: split.accountId,
          taxCodeId: split.taxCodeId,
          description: split.description ?? null,
          moduleLineId: split.moduleLineId,
        })),
      );
      sendJson(context.response, 200, { matchStatus: "matched" });
    },
  },
  {
    method: "POST",
    path: "/api/v1/bank-statement-lines/:lineId/unmatch",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const found = lineOr404(context);
      if (found === undefined) return;
      if (!found.line.reconciled) {
        sendError(context.response, 422, "This line is not matched.");
        return;
      }
      unsettle(context.request, found.line);
      sendJson(context.response, 200, { matchStatus: "unmatched" });
    },
  },
  {
    method: "POST",
    path: "/api/v1/bank-statement-lines/:lineId/delete",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const found = lineOr404(context);
      if (found === undefined) return;
      if (found.line.reconciled) unsettle(context.request, found.line);
      found.statement.lines = found.statement.lines.filter((line) => line !== found.line);
      sendJson(context.response, 200, { deleted: true });
    },
  },
];
