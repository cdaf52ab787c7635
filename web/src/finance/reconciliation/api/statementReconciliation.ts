import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { getJson, writeJson } from "../../../foundation/api/json";
import { bankStatementKeys } from "../../banking/api/statementKeys";
import { quickEntry, quickLine, readArray, readRecord } from "./statementAnswers";

const id = z.union([z.number(), z.string()]).transform(String);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const amount = z.coerce
  .number()
  .nullish()
  .catch(null)
  .transform((value) => value ?? null);
const count = z.coerce.number().catch(0);

export const lineHintsSchema = z
  .object({ accountRef: text, receiptRef: text })
  .nullish()
  .transform((value) => value ?? { accountRef: null, receiptRef: null });
export type LineHints = z.output<typeof lineHintsSchema>;

export const statementLineSchema = z.object({
  id,
  date: text,
  contraAccountName: text,
  contraAccountNumber: text,
  description: text,
  debitCredit: z.enum(["debit", "credit"]).catch("credit"),
  amount,
  ledgerAccountCode: text,
  ledgerAccountName: text,
  hints: lineHintsSchema,
});
export type StatementLine = z.output<typeof statementLineSchema>;

const statementHeadSchema = z.object({
  bankName: text,
  iban: text,
  accountNumber: text,
  dateFrom: text,
  date: text,
  amountOpening: amount,
  amountClosing: amount,
});
export type StatementHead = z.output<typeof statementHeadSchema>;

// The lines and entries of a big statement run to thousands: read quickly, with the same result.
const linesSchema = z.object({
  statement: statementHeadSchema.nullish().transform((value) => value ?? null),
  lines: z.unknown().transform((value) => readArray(value, quickLine, statementLineSchema)),
});

export const reconciliationEntrySchema = z.object({
  band: z.enum(["ready", "suggested", "review", "matched"]).catch("review"),
  reconciledTo: z
    .object({
      accountId: id.nullish().transform((value) => value ?? null),
      accountName: text,
      documents: z
        .array(z.object({ id, documentType: z.string().catch("invoice"), number: text, amount }))
        .catch([]),
    })
    .nullish()
    .transform((value) => value ?? null),
  suggestion: z
    .object({ accountName: text, documentCount: count, reason: text })
    .nullish()
    .transform((value) => value ?? null),
  ledgerSuggestion: z
    .object({ ledgerAccountId: id, ledgerAccountCode: text, ledgerAccountName: text, reason: text })
    .nullish()
    .transform((value) => value ?? null),
});
export type ReconciliationEntry = z.output<typeof reconciliationEntrySchema>;

const bookingAccountSchema = z.object({
  id,
  code: text,
  name: text,
  kind: z.enum(["expense", "income"]).catch("expense"),
});
export type BookingAccount = z.output<typeof bookingAccountSchema>;

const overviewSchema = z.object({
  lines: z.unknown().transform((value) => readRecord(value, quickEntry, reconciliationEntrySchema)),
  ledgerAccounts: z.array(bookingAccountSchema).catch([]),
});
export type ReconciliationOverview = z.output<typeof overviewSchema>;

const acceptedSchema = z.object({
  matched: count,
  skipped: count,
  failed: count,
  messages: z.array(z.string()).catch([]),
});
export type AcceptAnswer = z.output<typeof acceptedSchema>;

const path = (statementId: string) => `/api/v1/bank-statements/${encodeURIComponent(statementId)}`;

export const statementLinesQuery = (statementId: string, search: string, debitCredit: string) =>
  queryOptions({
    queryKey: [...bankStatementKeys.lines(statementId), search, debitCredit] as const,
    queryFn: () => {
      const query = new URLSearchParams({ search, debitCredit });
      return getJson(`${path(statementId)}/lines?${query.toString()}`, linesSchema);
    },
  });

export const reconciliationOverviewQuery = (statementId: string) =>
  queryOptions({
    queryKey: bankStatementKeys.overview(statementId),
    queryFn: () => getJson(`${path(statementId)}/reconciliation-overview`, overviewSchema),
  });

/** Matches ready lines (at most 25) to the account and invoices the service named. */
export const acceptSuggested = (statementId: string, lineIds: string[]) =>
  writeJson("POST", `${path(statementId)}/accept-suggested`, { lineIds }, acceptedSchema);

/** Books lines (at most 25) to a ledger account. */
export const bookLinesToLedger = (lineIds: string[], ledgerAccountId: string) =>
  writeJson(
    "POST",
    "/api/v1/bank-statement-lines/journal",
    { bankStatementLineIds: lineIds, ledgerAccountId },
    z.unknown(),
  );

/** Code and name joined by " – ", either alone, or null when both are missing. */
export function ledgerAccountText(code: string | null, name: string | null): string | null {
  const parts = [code, name].filter((part): part is string => part !== null && part !== "");
  return parts.length === 0 ? null : parts.join(" – ");
}
