import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { getJson, useInvalidatingMutation, writeJson } from "../../../foundation/api/json";

const id = z.union([z.number(), z.string()]);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const amount = z.coerce
  .number()
  .nullish()
  .catch(null)
  .transform((value) => value ?? null);

export const bankStatementSchema = z.object({
  id,
  bankName: text,
  description: text,
  iban: text,
  accountNumber: text,
  dateFrom: text,
  date: text,
  amountOpening: amount,
  amountClosing: amount,
  amountTotal: amount,
});
export type BankStatement = z.infer<typeof bankStatementSchema>;

const listSchema = z.object({ statements: z.array(bankStatementSchema) });

const count = z.coerce.number().catch(0);
const deletionPlanSchema = z.object({
  lines: count,
  reconciled: count,
  blockingEntries: z.array(z.union([z.number(), z.string()])).catch([]),
});
export type DeletionPlan = z.infer<typeof deletionPlanSchema>;

const deletedSchema = z.object({
  lines: count.optional().transform((value) => value ?? 0),
  unmatched: count.optional().transform((value) => value ?? 0),
});

export const bankStatementListKeys = {
  all: ["bank-statements"] as const,
  transactions: ["bank-transactions"] as const,
};

export const bankStatementsQuery = () =>
  queryOptions({
    queryKey: bankStatementListKeys.all,
    queryFn: () => getJson("/api/v1/bank-statements", listSchema),
  });

export const readDeletionPlan = (statementId: string | number) =>
  getJson(
    `/api/v1/bank-statements/${encodeURIComponent(String(statementId))}/deletion-plan`,
    deletionPlanSchema,
  );

export function useDeleteBankStatement() {
  return useInvalidatingMutation({
    mutationFn: ({ statementId, force }: { statementId: string | number; force: boolean }) =>
      writeJson(
        "DELETE",
        `/api/v1/bank-statements/${encodeURIComponent(String(statementId))}${force ? "?force=1" : ""}`,
        undefined,
        deletedSchema,
      ),
    invalidates: () => [bankStatementListKeys.all, bankStatementListKeys.transactions],
  });
}
