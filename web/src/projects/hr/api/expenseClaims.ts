import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../../foundation/api/apiError";
import { apiFetch } from "../../../foundation/api/apiFetch";
import { getJson, sendJson, useInvalidatingMutation, writeJson } from "../../../foundation/api/json";
import type { claimLineBody, ClaimAction } from "../model/claims";
import { amountText, idField, nullableId, nullableText, segment } from "./fields";

export const claimRowSchema = z.object({
  id: idField,
  employeeName: nullableText,
  title: nullableText,
  status: z.string().catch("draft"),
  totalAmount: amountText,
  submittedOn: nullableText,
  isEditable: z.boolean().catch(false),
});
export type ClaimRow = z.infer<typeof claimRowSchema>;

export const claimLineSchema = z.object({
  id: idField,
  spentOn: z.string().catch(""),
  description: z.string().catch(""),
  amount: amountText,
  taxAmount: amountText,
  ledgerAccountId: nullableId,
  receipt: z
    .object({ downloadUrl: z.string(), fileName: z.string().catch("") })
    .nullish()
    .transform((value) => value ?? null),
});
export type ClaimLine = z.infer<typeof claimLineSchema>;

export const claimSchema = claimRowSchema.extend({
  journalId: nullableId,
  reimbursementJournalId: nullableId,
  lines: z.array(claimLineSchema).catch([]),
});
export type Claim = z.infer<typeof claimSchema>;

const transitionAnswer = z.object({
  id: idField,
  status: z.string(),
  journalId: nullableId,
  reimbursementJournalId: nullableId,
});

export const claimKeys = {
  list: ["hr-expense-claims"] as const,
  record: (id: string) => ["hr-expense-claim", id] as const,
};

export const expenseClaimsQuery = () =>
  queryOptions({
    queryKey: claimKeys.list,
    queryFn: async () =>
      (await getJson("/api/v1/hrm/expense-claims", z.object({ expenseClaims: z.array(claimRowSchema) })))
        .expenseClaims,
  });

export const expenseClaimQuery = (id: string) =>
  queryOptions({
    queryKey: claimKeys.record(id),
    queryFn: () => getJson(`/api/v1/hrm/expense-claims/${segment(id)}`, claimSchema),
  });

/** Every write reloads the list and the claim it touched. */
const claimWrite = <V extends { claimId: string }, D>(mutationFn: (variables: V) => Promise<D>) => ({
  mutationFn,
  invalidates: (_data: D, variables: V) => [claimKeys.list, claimKeys.record(variables.claimId)],
});

async function send(method: string, path: string, body?: unknown): Promise<void> {
  const response = await sendJson(method, path, body);
  if (!response.ok) throw await readApiError(response);
}

export function useCreateClaim() {
  return useInvalidatingMutation({
    mutationFn: (body: { employeeId: string; title: string | null }) =>
      writeJson("POST", "/api/v1/hrm/expense-claims", body, z.object({ id: idField })),
    invalidates: () => [claimKeys.list],
  });
}

export function useDeleteClaim() {
  return useInvalidatingMutation(
    claimWrite(({ claimId }: { claimId: string }) =>
      send("DELETE", `/api/v1/hrm/expense-claims/${segment(claimId)}`),
    ),
  );
}

export function useClaimTransition() {
  return useInvalidatingMutation(
    claimWrite(({ claimId, action }: { claimId: string; action: ClaimAction }) =>
      writeJson(
        "POST",
        `/api/v1/hrm/expense-claims/${segment(claimId)}/transition`,
        { action },
        transitionAnswer,
      ),
    ),
  );
}

export type ClaimLineBody = ReturnType<typeof claimLineBody>;

export function useSaveClaimLine() {
  return useInvalidatingMutation(
    claimWrite(
      ({ claimId, lineId, body }: { claimId: string; lineId: string | null; body: ClaimLineBody }) =>
        lineId === null
          ? send("POST", `/api/v1/hrm/expense-claims/${segment(claimId)}/lines`, body)
          : send("PUT", `/api/v1/hrm/expense-claim-lines/${segment(lineId)}`, body),
    ),
  );
}

export function useDeleteClaimLine() {
  return useInvalidatingMutation(
    claimWrite(({ lineId }: { claimId: string; lineId: string }) =>
      send("DELETE", `/api/v1/hrm/expense-claim-lines/${segment(lineId)}`),
    ),
  );
}

export function useAttachReceipt() {
  return useInvalidatingMutation(
    claimWrite(async ({ lineId, file }: { claimId: string; lineId: string; file: File }) => {
      const form = new FormData();
      form.append("file", file);
      const response = await apiFetch(`/api/v1/hrm/expense-claim-lines/${segment(lineId)}/receipt`, {
        method: "POST",
        body: form,
      });
      if (!response.ok) throw await readApiError(response);
    }),
  );
}

export function useRemoveReceipt() {
  return useInvalidatingMutation(
    claimWrite(({ lineId }: { claimId: string; lineId: string }) =>
      send("DELETE", `/api/v1/hrm/expense-claim-lines/${segment(lineId)}/receipt`),
    ),
  );
}
