import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { getJson, sendJson, useInvalidatingMutation, writeJson } from "../../foundation/api/json";
import { posKeys } from "./registers";

export const cashierSchema = z.object({
  id: z.union([z.number(), z.string()]).transform(String),
  name: z.string().catch(""),
  active: z.boolean().catch(false),
  canApprove: z.boolean().catch(false),
  locked: z.boolean().catch(false),
});
export type Cashier = z.infer<typeof cashierSchema>;

export const cashiersQuery = () =>
  queryOptions({
    queryKey: posKeys.cashiers,
    queryFn: async () =>
      (await getJson("/api/v1/pos/cashiers", z.object({ cashiers: z.array(cashierSchema) }))).cashiers,
  });

export type CashierBody = { name: string; active: boolean; canApprove: boolean; pin?: string };

/** What the PIN field keeps of a typed text: its digits, at most six. */
export function pinDigits(typed: string): string {
  return typed.replace(/\D/g, "").slice(0, 6);
}

/** The body of the cashier form: the PIN only when one was typed. */
export function cashierBody(values: {
  name: string;
  active: boolean;
  canApprove: boolean;
  pin: string;
}): CashierBody {
  const body: CashierBody = { name: values.name, active: values.active, canApprove: values.canApprove };
  if (values.pin !== "") body.pin = values.pin;
  return body;
}

export function useSaveCashier() {
  return useInvalidatingMutation({
    mutationFn: ({ cashierId, body }: { cashierId: string | null; body: CashierBody }) =>
      cashierId === null
        ? writeJson("POST", "/api/v1/pos/cashiers", body, z.unknown())
        : writeJson("PUT", `/api/v1/pos/cashiers/${encodeURIComponent(cashierId)}`, body, z.unknown()),
    invalidates: () => [posKeys.cashiers],
  });
}

export function useRemoveCashier() {
  return useInvalidatingMutation({
    mutationFn: async (cashierId: string) => {
      const response = await sendJson("DELETE", `/api/v1/pos/cashiers/${encodeURIComponent(cashierId)}`);
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [posKeys.cashiers],
  });
}
