import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../../foundation/api/apiError";
import { getJson, sendJson, useInvalidatingMutation, writeJson } from "../../../foundation/api/json";
import type { contractBody } from "../model/contractBody";
import { decimalText, idField, nullableId, nullableText, segment } from "./fields";
import { peopleKeys } from "./people";

export const contractSchema = z.object({
  id: idField,
  employeeId: idField,
  employeeName: nullableText,
  type: nullableText,
  status: z.string().catch("draft"),
  startDate: nullableText,
  endDate: nullableText,
  weeklyHours: decimalText,
  baseSalary: decimalText,
  salaryPeriod: z.string().catch("monthly"),
  monthlyEquivalent: decimalText,
  currency: nullableText,
  payrollCountry: nullableText,
  costCenterId: nullableId,
  note: nullableText,
});
export type Contract = z.infer<typeof contractSchema>;

const formOptionsSchema = z.object({
  employees: z.array(z.object({ id: idField, name: nullableText, employeeNumber: nullableText })).catch([]),
  costCenters: z.array(z.object({ id: idField, code: nullableText, name: nullableText })).catch([]),
  payrollCountries: z.array(z.string()).catch([]),
  statuses: z.array(z.string()).catch(["draft", "active", "ended"]),
  salaryPeriods: z.array(z.string()).catch(["monthly", "annual", "hourly"]),
});
export type ContractFormOptions = z.infer<typeof formOptionsSchema>;

export const contractKeys = {
  all: ["hr-contracts"] as const,
  list: (employeeId: string) => ["hr-contracts", employeeId] as const,
  // The form offers the employees to choose from: a picker of employees.
  formOptions: [...peopleKeys.all, "contract-form-options"] as const,
};

export const contractsQuery = (employeeId: string) =>
  queryOptions({
    queryKey: contractKeys.list(employeeId),
    queryFn: async () => {
      const query = employeeId === "" ? "" : `?employeeId=${encodeURIComponent(employeeId)}`;
      return (
        await getJson(`/api/v1/hrm/contracts${query}`, z.object({ contracts: z.array(contractSchema) }))
      ).contracts;
    },
  });

export const contractFormOptionsQuery = () =>
  queryOptions({
    queryKey: contractKeys.formOptions,
    queryFn: () => getJson("/api/v1/hrm/contracts/form-options", formOptionsSchema),
  });

export type ContractBody = ReturnType<typeof contractBody>;

export function useSaveContract() {
  return useInvalidatingMutation({
    mutationFn: ({ id, body }: { id: string | null; body: ContractBody }) =>
      id === null
        ? writeJson("POST", "/api/v1/hrm/contracts", body, contractSchema)
        : writeJson("PUT", `/api/v1/hrm/contracts/${segment(id)}`, body, contractSchema),
    invalidates: () => [contractKeys.all],
  });
}

export function useDeleteContract() {
  return useInvalidatingMutation({
    mutationFn: async (id: string) => {
      const response = await sendJson("POST", `/api/v1/hrm/contracts/${segment(id)}/delete`, {});
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [contractKeys.all],
  });
}
