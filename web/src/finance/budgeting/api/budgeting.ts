import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../../foundation/api/apiError";
import { getJson, sendJson, useInvalidatingMutation, writeJson } from "../../../foundation/api/json";

const id = z.union([z.number(), z.string()]).transform(String);
const nullableId = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => (value === null || value === undefined || value === "" ? null : String(value)));
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const amount = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => {
    const number = Number(value ?? 0);
    return Number.isFinite(number) ? number : 0;
  });

export const costCenterTypes = ["department", "project", "product_line", "region"] as const;

export const costCenterSchema = z.object({
  id,
  code: text.transform((value) => value ?? ""),
  name: text.transform((value) => value ?? ""),
  type: text,
  parentCostCenterId: nullableId,
  isActive: z.boolean().catch(true),
});
export type CostCenter = z.infer<typeof costCenterSchema>;

const optionSchema = z.object({ value: z.coerce.string(), label: z.string() });

export const budgetLineSchema = z.object({
  id: id.optional(),
  ledgerAccountId: nullableId,
  costCenterId: nullableId,
  period: text,
  budgetedAmount: amount,
});
export type BudgetLine = z.infer<typeof budgetLineSchema>;

export const budgetSchema = z.object({
  id,
  name: text.transform((value) => value ?? ""),
  fiscalYear: z
    .number()
    .nullish()
    .catch(null)
    .transform((value) => value ?? null),
  currency: text,
  scope: text,
  status: z.string().catch("draft"),
  lines: z.array(budgetLineSchema).catch([]),
});
export type Budget = z.infer<typeof budgetSchema>;

export const versusRowSchema = z.object({
  ledgerAccountId: id,
  costCenterId: nullableId,
  period: text,
  budget: amount,
  actual: amount,
  variance: amount,
  variancePct: z
    .number()
    .nullish()
    .catch(null)
    .transform((value) => value ?? null),
  kind: z.enum(["income", "expense"]).catch("expense"),
});
export type VersusRow = z.infer<typeof versusRowSchema>;

export const budgetingKeys = {
  costCenters: ["cost-centers"] as const,
  costCenterOptions: ["cost-center-options"] as const,
  budgets: ["budgets"] as const,
  budget: (budgetId: string) => ["budget", budgetId] as const,
  versusActual: (budgetId: string) => ["budget-vs-actual", budgetId] as const,
};

const base = "/api/v1/budgeting";
const budgetPath = (budgetId: string) => `${base}/budgets/${encodeURIComponent(budgetId)}`;

export const costCentersQuery = () =>
  queryOptions({
    queryKey: budgetingKeys.costCenters,
    queryFn: async () =>
      (await getJson(`${base}/cost-centers`, z.object({ costCenters: z.array(costCenterSchema) })))
        .costCenters,
  });

export const costCenterOptionsQuery = () =>
  queryOptions({
    queryKey: budgetingKeys.costCenterOptions,
    queryFn: async () =>
      (await getJson(`${base}/cost-centers/form-options`, z.object({ costCenters: z.array(optionSchema) })))
        .costCenters,
  });

export const budgetsQuery = () =>
  queryOptions({
    queryKey: budgetingKeys.budgets,
    queryFn: async () =>
      (await getJson(`${base}/budgets`, z.object({ budgets: z.array(budgetSchema) }))).budgets,
  });

export const budgetQuery = (budgetId: string) =>
  queryOptions({
    queryKey: budgetingKeys.budget(budgetId),
    queryFn: () => getJson(budgetPath(budgetId), budgetSchema),
  });

export const versusActualQuery = (budgetId: string) =>
  queryOptions({
    queryKey: budgetingKeys.versusActual(budgetId),
    queryFn: async () =>
      (await getJson(`${budgetPath(budgetId)}/vs-actual`, z.object({ rows: z.array(versusRowSchema) }))).rows,
  });

export type CostCenterBody = {
  code: string;
  name: string;
  type: string | null;
  parentCostCenterId: string | null;
  isActive: boolean;
};

export function useSaveCostCenter() {
  return useInvalidatingMutation({
    mutationFn: ({ costCenterId, body }: { costCenterId: string | null; body: CostCenterBody }) =>
      writeJson(
        costCenterId === null ? "POST" : "PUT",
        costCenterId === null
          ? `${base}/cost-centers`
          : `${base}/cost-centers/${encodeURIComponent(costCenterId)}`,
        body,
        z.unknown(),
      ),
    invalidates: () => [budgetingKeys.costCenters, budgetingKeys.costCenterOptions],
  });
}

export function useDeleteCostCenter() {
  return useInvalidatingMutation({
    mutationFn: async (costCenterId: string) => {
      const response = await sendJson("DELETE", `${base}/cost-centers/${encodeURIComponent(costCenterId)}`);
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [budgetingKeys.costCenters, budgetingKeys.costCenterOptions],
  });
}

export type NewBudgetBody = {
  name: string;
  fiscalYear: number | null;
  currency: string | null;
  scope: "company";
};

export function useCreateBudget() {
  return useInvalidatingMutation({
    mutationFn: (body: NewBudgetBody) =>
      writeJson("POST", `${base}/budgets`, body, z.object({ id: id.optional() }).passthrough()),
    invalidates: () => [budgetingKeys.budgets],
  });
}

export type SavedBudgetLine = {
  ledgerAccountId: string;
  costCenterId: string | null;
  period: string;
  budgetedAmount: number;
};

export type BudgetAction =
  { kind: "lines"; lines: SavedBudgetLine[] } | { kind: "approve" } | { kind: "lock" };

/** Saves the lines, approves or locks a budget. */
export function useBudgetAction(budgetId: string) {
  return useInvalidatingMutation({
    mutationFn: (action: BudgetAction) =>
      action.kind === "lines"
        ? writeJson("PUT", `${budgetPath(budgetId)}/lines`, { lines: action.lines }, z.unknown())
        : writeJson("POST", `${budgetPath(budgetId)}/${action.kind}`, {}, z.unknown()),
    invalidates: () => [
      budgetingKeys.budget(budgetId),
      budgetingKeys.versusActual(budgetId),
      budgetingKeys.budgets,
    ],
  });
}
