import { keepPreviousData, queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { getJson } from "../../../foundation/api/json";
import { bankStatementListKeys } from "../../banking/api/bankStatements";
import {
  reconciliationEntrySchema,
  statementLineSchema,
} from "../../reconciliation/api/statementReconciliation";

const id = z.union([z.number(), z.string()]).transform(String);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const money = z.coerce.number().catch(0);

export const bankTransactionSchema = statementLineSchema.extend(reconciliationEntrySchema.shape).extend({
  statement: z.object({ id, bankName: text }),
});
export type BankTransaction = z.output<typeof bankTransactionSchema>;

const transactionAccountSchema = z.object({ id, bankName: text, iban: text, accountNumber: text });
export type TransactionAccount = z.output<typeof transactionAccountSchema>;

const listSchema = z.object({
  rows: z.array(bankTransactionSchema),
  pagination: z.object({ page: z.number(), pageSize: z.number(), total: z.number() }),
  summary: z
    .object({ total: money, credited: money, debited: money, unmatched: money })
    .catch({ total: 0, credited: 0, debited: 0, unmatched: 0 }),
  accounts: z.array(transactionAccountSchema).catch([]),
});
export type BankTransactionsAnswer = z.output<typeof listSchema>;

/** The list read for a request's query text (page, size, search and the set filters). */
export const bankTransactionsQuery = (query: string) =>
  queryOptions({
    queryKey: [...bankStatementListKeys.transactions, query] as const,
    queryFn: () => getJson(`/api/v1/bank-transactions?${query}`, listSchema),
    placeholderData: keepPreviousData,
  });
