// Requests of the payment-reminder queue: its three views, sending and discarding.

import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { getJson, parseAnswer, sendJson, useInvalidatingMutation } from "../../foundation/api/json";
import { lifecycleKeys } from "./documentLifecycle";

export type ReminderView = "review" | "queued" | "history";

const text = z
  .union([z.string(), z.number()])
  .nullish()
  .transform((value) => (value === null || value === undefined ? "" : String(value)));

const itemSchema = z.object({
  id: z.union([z.string(), z.number()]).transform(String),
  documentId: z.union([z.string(), z.number()]).transform(String),
  documentNumber: text,
  accountId: z
    .union([z.string(), z.number()])
    .nullish()
    .transform((value) => (value === null || value === undefined ? null : String(value))),
  accountName: text,
  recipient: text,
  level: z.coerce.number().catch(0),
  dueOn: text,
  amountTotal: z.union([z.string(), z.number()]).nullish(),
  currency: text,
  subject: text,
  body: text,
  workflowName: text,
  statusMessage: text,
  status: text,
  sentOn: text,
  createdOn: text,
});
export type PaymentReminderItem = z.output<typeof itemSchema>;

const queueSchema = z.object({
  counts: z
    .object({ review: z.number().catch(0), queued: z.number().catch(0) })
    .catch({ review: 0, queued: 0 }),
  items: z.array(itemSchema).catch([]),
});

const sendResultSchema = z.object({
  results: z.array(z.object({ outcome: text, message: text })).catch([]),
});
export type ReminderSendResult = z.output<typeof sendResultSchema>["results"][number];

export const paymentReminderKeys = {
  all: lifecycleKeys.reminderQueue,
  view: (view: ReminderView) => [...lifecycleKeys.reminderQueue, view] as const,
};

export function paymentRemindersQuery(view: ReminderView) {
  return queryOptions({
    queryKey: paymentReminderKeys.view(view),
    queryFn: () => getJson(`/api/v1/payment-reminders?view=${view}`, queueSchema),
  });
}

async function post(path: string, ids: string[]): Promise<unknown> {
  const response = await sendJson("POST", path, { ids: ids.map(Number) });
  if (!response.ok) throw await readApiError(response);
  return response.json().catch(() => undefined);
}

export function useSendReminders() {
  return useInvalidatingMutation({
    mutationFn: async (ids: string[]) =>
      parseAnswer(sendResultSchema, await post("/api/v1/payment-reminders/send", ids), 200).results,
    invalidates: () => [paymentReminderKeys.all],
  });
}

export function useDiscardReminders() {
  return useInvalidatingMutation({
    mutationFn: async (ids: string[]) => {
      await post("/api/v1/payment-reminders/discard", ids);
    },
    invalidates: () => [paymentReminderKeys.all],
  });
}
