import { keepPreviousData, queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../../foundation/api/apiError";
import { apiFetch } from "../../../foundation/api/apiFetch";
import { getJson, useInvalidatingMutation } from "../../../foundation/api/json";

const id = z.union([z.number(), z.string()]).transform(String);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const money = z.coerce.number().catch(0);

const expenseSchema = z.object({
  id,
  date: text,
  contraAccountName: text,
  contraAccountNumber: text,
  description: text,
  debitCredit: z
    .enum(["debit", "credit"])
    .nullish()
    .catch(null)
    .transform((value) => value ?? null),
  amount: z
    .union([z.number(), z.string()])
    .nullish()
    .transform((value) => {
      const amount = value === null || value === undefined || value === "" ? Number.NaN : Number(value);
      return Number.isFinite(amount) ? amount : null;
    }),
});
export type Expense = z.output<typeof expenseSchema>;

const expenseListSchema = z.object({
  rows: z.array(expenseSchema),
  pagination: z.object({ page: z.number(), pageSize: z.number(), total: z.number() }),
});

export type ExpenseListParams = {
  page: number;
  pageSize: number;
  sort: string;
  direction: "asc" | "desc";
  search: string;
  type: "debit" | "credit" | "all";
};

export const expenseKeys = { all: ["expenses"] as const };

export const expensesQuery = (params: ExpenseListParams) =>
  queryOptions({
    queryKey: [...expenseKeys.all, params] as const,
    queryFn: () =>
      getJson(
        `/api/v1/expenses?${new URLSearchParams(Object.entries(params).map(([key, value]) => [key, String(value)])).toString()}`,
        expenseListSchema,
      ),
    placeholderData: keepPreviousData,
  });

export function useDeleteExpense() {
  return useInvalidatingMutation({
    mutationFn: async (expenseId: string) => {
      const response = await apiFetch(`/api/v1/expenses/${encodeURIComponent(expenseId)}/delete`, {
        method: "DELETE",
      });
      if (!response.ok) throw await readApiError(response, "Could not delete the expense.");
    },
    invalidates: () => [expenseKeys.all],
  });
}

const bucketSchema = z.object({ amount: money, count: z.coerce.number().catch(0) });

const unidentifiedLineSchema = z.object({
  id,
  bankStatementId: id.nullish().transform((value) => value ?? null),
  date: text,
  contraAccountName: text,
  description: text,
  amount: money,
  matched: money,
  unmatched: money,
  ageDays: z.coerce.number().catch(0),
});
export type UnidentifiedLine = z.output<typeof unidentifiedLineSchema>;

const unidentifiedSchema = z.object({
  total: money,
  count: z.coerce.number().catch(0),
  buckets: z.object({ current: bucketSchema, thirty: bucketSchema, sixtyPlus: bucketSchema }),
  lines: z.array(unidentifiedLineSchema),
});
export type UnidentifiedReceipts = z.output<typeof unidentifiedSchema>;

export const unidentifiedReceiptsQuery = () =>
  queryOptions({
    queryKey: ["unidentified-receipts"] as const,
    queryFn: () => getJson("/api/v1/report/unidentified-receipts", unidentifiedSchema),
  });
