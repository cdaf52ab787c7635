import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { getJson, useInvalidatingMutation, writeJson } from "../../../foundation/api/json";
import { bankStatementKeys } from "../../banking/api/statementKeys";
import { lineHintsSchema } from "./statementReconciliation";

const id = z.union([z.number(), z.string()]).transform(String);
const optionalId = id.nullish().transform((value) => value ?? null);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const amount = z.coerce
  .number()
  .nullish()
  .catch(null)
  .transform((value) => value ?? null);

const splitSchema = z.object({
  id,
  amount,
  ledgerAccountId: optionalId,
  accountId: optionalId,
  taxCodeId: optionalId,
  description: text,
  moduleLineId: optionalId,
});
export type SavedSplit = z.output<typeof splitSchema>;

const suggestionSchema = z.object({
  source: z.enum(["virtual", "hint", "memory", "amount"]).catch("memory"),
  accountId: optionalId,
  accountName: text,
  reason: text,
  documentIds: z.array(id).catch([]),
  isStrong: z.boolean().catch(false),
});
export type LineSuggestion = z.output<typeof suggestionSchema>;

const openDocumentSchema = z.object({
  id,
  documentNumber: text,
  accountName: text,
  dateDocument: text,
  amountTotal: amount,
  amountPayment: amount,
});
export type OpenDocument = z.output<typeof openDocumentSchema>;

const lineReconciliationSchema = z.object({
  line: z.object({
    date: text,
    description: text,
    contraAccountName: text,
    contraAccountNumber: text,
    debitCredit: z.enum(["debit", "credit"]).catch("credit"),
    amount,
    matchStatus: text,
    hints: lineHintsSchema,
    countryCode: text,
  }),
  transactionType: z.enum(["sale", "purchase"]).catch("sale"),
  transactions: z.array(splitSchema).catch([]),
  suggestions: z.array(suggestionSchema).catch([]),
  openDocuments: z.array(openDocumentSchema).catch([]),
  hintAccount: z
    .object({
      accountId: optionalId,
      accountName: text,
      reference: text,
      isAmbiguous: z.boolean().catch(false),
    })
    .nullish()
    .transform((value) => value ?? null),
});
export type LineReconciliation = z.output<typeof lineReconciliationSchema>;

const optionsSchema = z.object({
  ledgerAccounts: z.array(z.object({ id, name: text, code: text })).catch([]),
  taxChoices: z.array(z.object({ id, name: text, percentage: amount })).catch([]),
  accounts: z.array(z.object({ id, name: text })).catch([]),
});
export type ReconciliationOptions = z.output<typeof optionsSchema>;

export const lineReconciliationKeys = {
  line: (lineId: string) => ["bank-reconciliation", lineId] as const,
  options: (type: string) => ["bank-reconciliation-options", type] as const,
};

const linePath = (lineId: string) => `/api/v1/bank-statement-lines/${encodeURIComponent(lineId)}`;

export const lineReconciliationQuery = (lineId: string) =>
  queryOptions({
    queryKey: lineReconciliationKeys.line(lineId),
    queryFn: () => getJson(`${linePath(lineId)}/reconciliation`, lineReconciliationSchema),
  });

export const reconciliationOptionsQuery = (type: "sale" | "purchase") =>
  queryOptions({
    queryKey: lineReconciliationKeys.options(type),
    queryFn: () =>
      getJson(
        `/api/v1/bank-statements/reconciliation-options?type=${encodeURIComponent(type)}`,
        optionsSchema,
      ),
    staleTime: 5 * 60 * 1000,
  });

/** A split as the service takes it: each empty field null. */
export type SplitBody = {
  amount: string;
  ledgerAccountId: string | null;
  accountId: string | null;
  taxCodeId: string | null;
  description: string | null;
  moduleLineId: string | null;
};

export type BookBody = {
  ledgerAccountId: string;
  date: string | null;
  taxCodeId: string | null;
  countryCode: string | null;
};

/** The changes of one line; each re-reads the line and its statement's lists. */
export function useLineChanges(statementId: string, lineId: string) {
  const keys = () => [
    lineReconciliationKeys.line(lineId),
    bankStatementKeys.lines(statementId),
    bankStatementKeys.overview(statementId),
  ];
  const ignore = z.unknown();
  return {
    match: useInvalidatingMutation({
      mutationFn: (splits: SplitBody[]) =>
        writeJson("POST", `${linePath(lineId)}/match`, { splits, isMatched: true }, ignore),
      invalidates: keys,
    }),
    book: useInvalidatingMutation({
      mutationFn: (body: BookBody) =>
        writeJson(
          "POST",
          "/api/v1/bank-statement-lines/journal",
          { bankStatementLineIds: [lineId], ...body },
          ignore,
        ),
      invalidates: keys,
    }),
    unmatch: useInvalidatingMutation({
      mutationFn: () => writeJson("POST", `${linePath(lineId)}/unmatch`, undefined, ignore),
      invalidates: keys,
    }),
    remove: useInvalidatingMutation({
      mutationFn: () => writeJson("POST", `${linePath(lineId)}/delete`, undefined, ignore),
      invalidates: () => [bankStatementKeys.lines(statementId), bankStatementKeys.overview(statementId)],
    }),
  };
}
