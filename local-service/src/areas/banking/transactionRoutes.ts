import type { IncomingMessage } from "node:http";
import { sendError, sendJson } from "../../http/respond.js";
import type { Route } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { findAccount } from "../accounts/store.js";
import { bankBookOf } from "../bankAccounts/store.js";
import type { StoredBankAccount } from "../bankAccounts/store.js";
import { lineView, reconciliationEntry } from "./reconciliation.js";
import type { StoredStatement } from "./seed.js";
import { findStatementLine, statementBookOf } from "./store.js";

const cents = (value: number) => Math.round(value * 100) / 100;
const compact = (value: string | null) => (value ?? "").replace(/\s+/g, "").toUpperCase();
const looksLikeIban = (value: string) => /^[A-Z]{2}\d{2}[A-Z0-9]{8,30}$/.test(compact(value));

/** The company bank account a statement belongs to: the one it names, else the one with its number. */
function accountOf(statement: StoredStatement, accounts: StoredBankAccount[]): StoredBankAccount | undefined {
  if (statement.bankAccountId != null)
    return accounts.find((account) => account.id === statement.bankAccountId);
  const numbers = [compact(statement.iban), compact(statement.accountNumber)].filter(
    (number) => number !== "",
  );
  return accounts.find((account) => numbers.includes(compact(account.bankAccountNumber)));
}

const positiveInt = (text: string | null, fallback: number) => {
  const value = Number(text);
  return Number.isInteger(value) && value > 0 ? value : fallback;
};

function transactions(request: IncomingMessage, url: URL) {
  const query = url.searchParams;
  const search = (query.get("search") ?? "").trim().toLowerCase();
  const fromDate = query.get("fromDate") ?? "";
  const toDate = query.get("toDate") ?? "";
  const direction = query.get("direction");
  const matched = query.get("matched");
  const bankAccountId = query.get("bankAccountId");
  const page = positiveInt(query.get("page"), 1);
  const pageSize = Math.min(positiveInt(query.get("pageSize"), 50), 500);
  const accounts = bankBookOf(request).accounts;
  const rows = statementBookOf(request).statements.flatMap((statement) => {
    const account = accountOf(statement, accounts);
    if (bankAccountId !== null && bankAccountId !== "" && String(account?.id) !== bankAccountId) return [];
    return statement.lines.map((line) => ({ statement, line }));
  });
  const chosen = rows
    .filter(({ line }) => fromDate === "" || line.date >= fromDate)
    .filter(({ line }) => toDate === "" || line.date <= toDate)
    .filter(({ line }) => direction !== "credit" || line.amount >= 0)
    .filter(({ line }) => direction !== "debit" || line.amount < 0)
    .filter(({ line }) => matched !== "matched" || line.reconciled)
    .filter(({ line }) => matched !== "unmatched" || !line.reconciled)
    .filter(
      ({ statement, line }) =>
        search === "" ||
        [
          line.description,
          line.contraAccountName ?? "",
          line.contraAccountNumber ?? "",
          statement.bankName ?? "",
        ]
          .join(" ")
          .toLowerCase()
          .includes(search),
    )
    .sort((a, b) => b.line.date.localeCompare(a.line.date) || b.line.id - a.line.id);
  const shown = chosen.slice((page - 1) * pageSize, page * pageSize).map(({ statement, line }) => {
    const entry = reconciliationEntry(request, line);
    return {
      ...lineView(request, line),
      band: entry?.band ?? "review",
      reconciledTo: entry !== null && "reconciledTo" in entry ? entry.reconciledTo : null,
      suggestion: entry !== null && "suggestion" in entry ? entry.suggestion : null,
      ledgerSuggestion: entry !== null && "ledgerSuggestion" in entry ? entry.ledgerSuggestion : null,
      statement: { id: statement.id, bankName: statement.bankName },
    };
  });
  const credits = chosen.filter(({ line }) => line.amount >= 0);
  const debits = chosen.filter(({ line }) => line.amount < 0);
  return {
    rows: shown,
    pagination: { page, pageSize, total: chosen.length },
    summary: {
      total: chosen.length,
      credited: cents(credits.reduce((sum, { line }) => sum + line.amount, 0)),
      debited: cents(debits.reduce((sum, { line }) => sum + line.amount, 0)),
      unmatched: chosen.filter(({ line }) => !line.reconciled).length,
    },
    accounts: accounts.map((account) => ({
      id: account.id,
      bankName: account.bankName,
      iban: looksLikeIban(account.bankAccountNumber) ? account.bankAccountNumber : null,
      accountNumber: account.bankAccountNumber,
    })),
  };
}

/** The lines of every statement, newest first, with their reconciliation state. */
export const bankTransactionRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/bank-transactions",
    handler: (context) => {
      if (requireUser(context) === null) return;
      sendJson(context.response, 200, transactions(context.request, context.url));
    },
  },
  {
    // What a document made from a bank transaction starts with.
    method: "GET",
    path: "/api/v1/bank-statement-lines/:id/document-prefill",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const found = findStatementLine(context.request, Number(context.params.id));
      if (!found) return sendError(context.response, 404, "We couldn’t find this bank transaction.");
      const { line, statement } = found;
      const account = line.recognised === null ? undefined : findAccount(line.recognised.accountId);
      sendJson(context.response, 200, {
        accountId: account === undefined ? null : String(account.id),
        accountName: account?.companyName ?? null,
        date: line.date,
        description: line.description,
        amount: Math.abs(line.amount),
        bankStatementId: String(statement.id),
        contraAccountName: line.contraAccountName,
        accountReason: account === undefined ? null : line.hints.accountRef,
      });
    },
  },
];
