import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../../foundation/api/apiError";
import { getJson, sendJson, useInvalidatingMutation, writeJson } from "../../../foundation/api/json";
import type { leaveRequestBody, leaveTypeBody } from "../model/leave";
import { amountText, decimalText, idField, nullableText, segment } from "./fields";

export const leaveTypeSchema = z.object({
  id: idField,
  name: z.string().catch(""),
  unit: z.enum(["days", "hours"]).catch("days"),
  isPaid: z.boolean().catch(true),
  accrualRatePerPeriod: amountText,
  maxCarryover: decimalText,
});
export type LeaveType = z.infer<typeof leaveTypeSchema>;

export const leaveRequestSchema = z.object({
  id: idField,
  employeeName: nullableText,
  leaveTypeName: nullableText,
  startDate: z.string().catch(""),
  endDate: z.string().catch(""),
  quantity: amountText,
  status: z.string().catch("submitted"),
});
export type LeaveRequest = z.infer<typeof leaveRequestSchema>;

export const leaveBalanceSchema = z.object({
  id: idField,
  employeeName: nullableText,
  leaveTypeName: nullableText,
  accrued: amountText,
  carriedOver: amountText,
  taken: amountText,
  pending: amountText,
  available: amountText,
});
export type LeaveBalance = z.infer<typeof leaveBalanceSchema>;

export const publicHolidaySchema = z.object({ id: idField, date: z.string().catch(""), name: nullableText });
export type PublicHoliday = z.infer<typeof publicHolidaySchema>;

export const leaveKeys = {
  types: ["hr-leave-types"] as const,
  requests: ["hr-leave-requests"] as const,
  balances: (year: number) => ["hr-leave-balances", year] as const,
  holidays: (year: number) => ["hr-public-holidays", year] as const,
};

/** Every leave write reloads types, balances, requests and holidays. */
const leaveData = () => [leaveKeys.types, leaveKeys.requests, ["hr-leave-balances"], ["hr-public-holidays"]];

export const leaveTypesQuery = () =>
  queryOptions({
    queryKey: leaveKeys.types,
    queryFn: async () =>
      (await getJson("/api/v1/hrm/leave-types", z.object({ leaveTypes: z.array(leaveTypeSchema) })))
        .leaveTypes,
  });

export const leaveRequestsQuery = () =>
  queryOptions({
    queryKey: leaveKeys.requests,
    queryFn: async () =>
      (await getJson("/api/v1/hrm/leave-requests", z.object({ leaveRequests: z.array(leaveRequestSchema) })))
        .leaveRequests,
  });

export const leaveBalancesQuery = (year: number) =>
  queryOptions({
    queryKey: leaveKeys.balances(year),
    queryFn: async () =>
      (
        await getJson(
          `/api/v1/hrm/leave-balances?year=${year}`,
          z.object({ balances: z.array(leaveBalanceSchema) }),
        )
      ).balances,
  });

export const publicHolidaysQuery = (year: number) =>
  queryOptions({
    queryKey: leaveKeys.holidays(year),
    queryFn: async () =>
      (
        await getJson(
          `/api/v1/hrm/public-holidays?year=${year}`,
          z.object({ publicHolidays: z.array(publicHolidaySchema) }),
        )
      ).publicHolidays,
  });

async function send(method: string, path: string, body?: unknown): Promise<void> {
  const response = await sendJson(method, path, body);
  if (!response.ok) throw await readApiError(response);
}

export function useSaveLeaveType() {
  return useInvalidatingMutation({
    mutationFn: ({ id, body }: { id: string | null; body: ReturnType<typeof leaveTypeBody> }) =>
      id === null
        ? send("POST", "/api/v1/hrm/leave-types", body)
        : send("PUT", `/api/v1/hrm/leave-types/${segment(id)}`, body),
    invalidates: leaveData,
  });
}

export function useRequestLeave() {
  return useInvalidatingMutation({
    mutationFn: (body: ReturnType<typeof leaveRequestBody>) =>
      send("POST", "/api/v1/hrm/leave-requests", body),
    invalidates: leaveData,
  });
}

export function useDecideLeave() {
  return useInvalidatingMutation({
    mutationFn: ({ id, decision }: { id: string; decision: "approve" | "reject" | "cancel" }) =>
      send("POST", `/api/v1/hrm/leave-requests/${segment(id)}/decide`, { decision }),
    invalidates: leaveData,
  });
}

export function useRunAccrual() {
  return useInvalidatingMutation({
    mutationFn: (year: number) =>
      writeJson(
        "POST",
        "/api/v1/hrm/leave-balances/accrue",
        { year },
        z.object({ granted: z.coerce.number() }),
      ),
    invalidates: leaveData,
  });
}

export function useAddHoliday() {
  return useInvalidatingMutation({
    mutationFn: (body: { date: string; name: string | null }) =>
      send("POST", "/api/v1/hrm/public-holidays", body),
    invalidates: leaveData,
  });
}

export function useRemoveHoliday() {
  return useInvalidatingMutation({
    mutationFn: (id: string) => send("DELETE", `/api/v1/hrm/public-holidays/${segment(id)}`),
    invalidates: leaveData,
  });
}
