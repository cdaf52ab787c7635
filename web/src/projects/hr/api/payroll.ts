import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../../foundation/api/apiError";
import { getJson, sendJson, useInvalidatingMutation, writeJson } from "../../../foundation/api/json";
import type { componentBody } from "../model/components";
import type { RunAction } from "../model/payroll";
import { amountText, decimalText, idField, nullableId, nullableText, segment } from "./fields";

export const payRunRowSchema = z.object({
  id: idField,
  period: z.string().catch(""),
  name: nullableText,
  status: z.string().catch("draft"),
  journalId: nullableId,
  employeeCount: z.coerce.number().catch(0),
  totalGross: amountText,
  totalNet: amountText,
  totalEmployerCost: amountText,
  totalCost: amountText,
});
export type PayRunRow = z.infer<typeof payRunRowSchema>;

export const payRunSchema = z.object({
  id: idField,
  period: z.string().catch(""),
  status: z.string().catch("draft"),
  journalId: nullableId,
  taxBasis: nullableText,
  totalGross: amountText,
  totalDeductions: amountText,
  totalNet: amountText,
  totalEmployerCost: amountText,
  payslips: z
    .array(
      z.object({
        id: idField,
        employeeName: nullableText,
        note: nullableText,
        grossPay: amountText,
        totalDeductions: amountText,
        netPay: amountText,
        employerCost: amountText,
      }),
    )
    .catch([]),
});
export type PayRun = z.infer<typeof payRunSchema>;

export const payslipSchema = z.object({
  id: idField,
  employeeName: nullableText,
  isPartialPeriod: z.boolean().catch(false),
  proratedDays: z.coerce.number().catch(0),
  periodDays: z.coerce.number().catch(0),
  lines: z
    .array(
      z.object({
        id: idField,
        description: z.string().catch(""),
        type: z.string().catch("earning"),
        amount: amountText,
        appliedRate: decimalText,
        calculationBase: decimalText,
      }),
    )
    .catch([]),
  grossPay: amountText,
  taxableGross: amountText,
  netPay: amountText,
  employerCost: amountText,
});
export type Payslip = z.infer<typeof payslipSchema>;

export const componentSchema = z.object({
  id: idField,
  name: z.string().catch(""),
  code: nullableText,
  type: z.enum(["earning", "deduction", "employer_cost"]).catch("earning"),
  calcMethod: z.enum(["fixed", "percent", "formula"]).catch("fixed"),
  rate: amountText,
  formula: nullableText,
  ledgerAccountId: nullableId,
  isTaxable: z.boolean().catch(true),
  isAutomatic: z.boolean().catch(true),
  isProrated: z.boolean().catch(false),
  isActive: z.boolean().catch(true),
});
export type PayrollComponent = z.infer<typeof componentSchema>;

export const payrollKeys = {
  runs: ["hr-pay-runs"] as const,
  run: (id: string) => ["hr-pay-run", id] as const,
  payslip: (id: string) => ["hr-payslip", id] as const,
  components: ["hr-payroll-components"] as const,
};

export const payRunsQuery = () =>
  queryOptions({
    queryKey: payrollKeys.runs,
    queryFn: async () =>
      (await getJson("/api/v1/hrm/pay-runs", z.object({ payRuns: z.array(payRunRowSchema) }))).payRuns,
  });

export const payRunQuery = (id: string) =>
  queryOptions({
    queryKey: payrollKeys.run(id),
    queryFn: () => getJson(`/api/v1/hrm/pay-runs/${segment(id)}`, payRunSchema),
  });

export const payslipQuery = (id: string) =>
  queryOptions({
    queryKey: payrollKeys.payslip(id),
    queryFn: () => getJson(`/api/v1/hrm/payslips/${segment(id)}`, payslipSchema),
  });

export const payslipPdfPath = (id: string) => `/api/v1/hrm/payslips/${segment(id)}/pdf`;

export const payrollComponentsQuery = () =>
  queryOptions({
    queryKey: payrollKeys.components,
    queryFn: async () =>
      (await getJson("/api/v1/hrm/payroll/components", z.object({ components: z.array(componentSchema) })))
        .components,
  });

export function useCreatePayRun() {
  return useInvalidatingMutation({
    mutationFn: (body: { period: string; name: string | null; payDate: string | null }) =>
      writeJson("POST", "/api/v1/hrm/pay-runs", body, z.object({ id: idField })),
    invalidates: () => [payrollKeys.runs],
  });
}

export function usePayRunAction() {
  return useInvalidatingMutation({
    mutationFn: ({ id, action }: { id: string; action: RunAction }) =>
      writeJson(
        "POST",
        `/api/v1/hrm/pay-runs/${segment(id)}/${action}`,
        {},
        z.object({ postedToLedger: z.boolean().catch(true) }),
      ),
    invalidates: (_data, { id }) => [payrollKeys.runs, payrollKeys.run(id)],
  });
}

export function useSaveComponent() {
  return useInvalidatingMutation({
    mutationFn: ({ id, body }: { id: string | null; body: ReturnType<typeof componentBody> }) =>
      id === null
        ? writeJson("POST", "/api/v1/hrm/payroll/components", body, componentSchema)
        : writeJson("PUT", `/api/v1/hrm/payroll/components/${segment(id)}`, body, componentSchema),
    invalidates: () => [payrollKeys.components],
  });
}

export function useDeleteComponent() {
  return useInvalidatingMutation({
    mutationFn: async (id: string) => {
      const response = await sendJson("POST", `/api/v1/hrm/payroll/components/${segment(id)}/delete`, {});
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [payrollKeys.components],
  });
}
