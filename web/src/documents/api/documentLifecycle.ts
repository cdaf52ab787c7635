// Requests of the dialogs that change an issued document's life: schedule, reminders, reset.

import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { toApiError } from "../../foundation/api/apiError";
import { getJson, sendJson, useInvalidatingMutation } from "../../foundation/api/json";
import { documentKeys } from "./documents";
import { recordKey, recordRoot } from "../../foundation/api/recordKeys";

export type RecurringSchedule = {
  recurringCycle: number;
  recurringSendFrom: string | null;
  recurringSendTo: string | null;
  useLatestCustomerInfo: boolean;
  useLatestProductInfo: boolean;
};

const reminderCheckSchema = z.object({
  sent: z.number().catch(0),
  lastSentOn: z.string().nullish(),
  termsName: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  nextLevel: z
    .number()
    .nullish()
    .transform((value) => value ?? null),
  waiting: z.boolean().catch(false),
});

const journalSchema = z.object({
  journalLines: z
    .array(
      z.object({
        ledgerAccountId: z.union([z.string(), z.number()]).nullish(),
        ledgerAccountDescription: z.string().nullish(),
        date: z.string().nullish(),
        amountDcDebit: z.union([z.number(), z.string()]).nullish(),
        amountDcCredit: z.union([z.number(), z.string()]).nullish(),
      }),
    )
    .catch([]),
});

export type ResetJournalLine = z.output<typeof journalSchema>["journalLines"][number];

export const lifecycleKeys = {
  reminderCheck: (id: string) => recordKey("documents", id, "reminder-check"),
  resetPreview: (id: string, type: string) => recordKey("documents", id, "reset-approval", type),
  reminderQueue: ["crm-payment-reminders"] as const,
};

export function reminderCheckQuery(invoiceId: string) {
  return queryOptions({
    queryKey: lifecycleKeys.reminderCheck(invoiceId),
    queryFn: () =>
      getJson(`/api/v1/invoices/${encodeURIComponent(invoiceId)}/reminder-check`, reminderCheckSchema),
    retry: false,
  });
}

export function resetPreviewQuery(id: string, type: string) {
  return queryOptions({
    queryKey: lifecycleKeys.resetPreview(id, type),
    queryFn: async () =>
      (
        await getJson(
          `/api/v1/documents/${encodeURIComponent(id)}/reset-approval?documentType=${encodeURIComponent(type)}`,
          journalSchema,
        )
      ).journalLines,
    retry: false,
  });
}

async function readOrThrow(response: Response): Promise<unknown> {
  const body: unknown = await response.json().catch(() => ({}));
  if (!response.ok) throw toApiError(response, body);
  return body;
}

export function useSaveRecurringSchedule(documentId: string) {
  return useInvalidatingMutation({
    mutationFn: async (schedule: RecurringSchedule) =>
      readOrThrow(
        await sendJson("PUT", `/api/v1/documents/${encodeURIComponent(documentId)}/recurring`, schedule),
      ),
    invalidates: () => [documentKeys.all],
  });
}

const msgSchema = z.object({ msg: z.string().nullish() }).catch({});

export function useQueueReminder(invoiceId: string) {
  return useInvalidatingMutation({
    mutationFn: async () =>
      msgSchema.parse(
        await readOrThrow(
          await sendJson("POST", `/api/v1/invoices/${encodeURIComponent(invoiceId)}/reminder`),
        ),
      ).msg ?? "",
    invalidates: () => [lifecycleKeys.reminderQueue, recordRoot("documents", invoiceId)],
  });
}

export function useResetToDraft(id: string, type: string) {
  return useInvalidatingMutation({
    mutationFn: async () =>
      readOrThrow(
        await sendJson(
          "POST",
          `/api/v1/documents/${encodeURIComponent(id)}/reset?documentType=${encodeURIComponent(type)}`,
        ),
      ),
    invalidates: () => [documentKeys.all],
  });
}
