import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { getJson, useInvalidatingMutation, writeJson } from "../../../foundation/api/json";
import type { LoanBody } from "../../model/loanBody";

const id = z.union([z.number(), z.string()]).transform(String);
const nullableId = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => (value === null || value === undefined || value === "" ? null : String(value)));
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const decimal = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => (value === null || value === undefined ? null : String(value)));

export const loanSchema = z.object({
  id,
  reference: text,
  name: text,
  principal: decimal.transform((value) => value ?? "0"),
  annualInterestRate: decimal.transform((value) => value ?? "0"),
  termMonths: z
    .number()
    .int()
    .nullish()
    .catch(null)
    .transform((value) => value ?? null),
  firstPaymentDate: text,
  drawdownDate: text,
  amortisationMethod: z.enum(["equal_installment", "equal_principal"]).catch("equal_installment"),
  liabilityLedgerAccountId: nullableId,
  interestLedgerAccountId: nullableId,
  paymentLedgerAccountId: nullableId,
  note: text,
  status: z.string().catch("draft"),
  drawdownPosted: z.boolean().catch(false),
  scheduleLength: z.number().catch(0),
  instalmentsPosted: z.number().catch(0),
  outstanding: decimal,
  interestTotal: decimal.transform((value) => value ?? "0"),
});
export type Loan = z.infer<typeof loanSchema>;

export const scheduleLineSchema = z.object({
  id,
  periodNumber: z.number(),
  dueDate: text,
  openingBalance: decimal,
  paymentAmount: decimal,
  interestAmount: decimal,
  principalAmount: decimal,
  closingBalance: decimal,
  status: z.string().catch(""),
});
export type ScheduleLine = z.infer<typeof scheduleLineSchema>;

export const loanKeys = {
  list: ["loans"] as const,
  schedules: ["loan-schedule"] as const,
  schedule: (loanId: string) => ["loan-schedule", loanId] as const,
};

const base = "/api/v1/loans";
const path = (loanId: string) => `${base}/${encodeURIComponent(loanId)}`;

export const loansQuery = () =>
  queryOptions({
    queryKey: loanKeys.list,
    queryFn: async () => (await getJson(base, z.object({ loans: z.array(loanSchema) }))).loans,
  });

export const loanScheduleQuery = (loanId: string) =>
  queryOptions({
    queryKey: loanKeys.schedule(loanId),
    queryFn: async () =>
      (await getJson(path(loanId), z.object({ schedule: z.array(scheduleLineSchema).catch([]) }))).schedule,
  });

const afterLoanAction = () => [loanKeys.list, loanKeys.schedules];

export function useSaveLoan() {
  return useInvalidatingMutation({
    mutationFn: ({ loanId, body }: { loanId: string | null; body: LoanBody }) =>
      writeJson(loanId === null ? "POST" : "PUT", loanId === null ? base : path(loanId), body, z.unknown()),
    invalidates: afterLoanAction,
  });
}

export function useActivateLoan() {
  return useInvalidatingMutation({
    mutationFn: (loanId: string) =>
      writeJson(
        "POST",
        `${path(loanId)}/activate`,
        {},
        z.object({ instalments: z.number().catch(0), drawdownPosted: z.boolean().catch(false) }),
      ),
    invalidates: afterLoanAction,
  });
}

export function usePostDueInstalments() {
  return useInvalidatingMutation({
    mutationFn: (loanId: string) =>
      writeJson("POST", `${path(loanId)}/post-due`, {}, z.object({ posted: z.number().catch(0) })),
    invalidates: afterLoanAction,
  });
}

export function useDeleteLoan() {
  return useInvalidatingMutation({
    mutationFn: (loanId: string) => writeJson("POST", `${path(loanId)}/delete`, {}, z.unknown()),
    invalidates: afterLoanAction,
  });
}
