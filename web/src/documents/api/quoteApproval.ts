// The customer's approval of an issued quote; these answers carry their error in `error`.

import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { apiFetch } from "../../foundation/api/apiFetch";
import { recordKey } from "../../foundation/api/recordKeys";

const statusSchema = z.object({
  documentNumber: z.string().nullish(),
  accountName: z.string().nullish(),
  approvalStatus: z.boolean().catch(false),
  approverName: z.string().nullish(),
  approvalDate: z.string().nullish(),
  documentStatusAccount: z.union([z.string(), z.number()]).nullish(),
  statusChoices: z
    .array(z.object({ value: z.union([z.string(), z.number()]).transform(String), label: z.string() }))
    .catch([]),
  canSendReminder: z.boolean().catch(false),
  approvalPageUrl: z.string().nullish(),
});

export type QuoteApprovalStatus = z.output<typeof statusSchema>;

const reminderContextSchema = z.object({
  to: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  cc: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  subject: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  message: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  senderName: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  senderChoices: z.array(z.object({ value: z.string(), label: z.string() })).catch([]),
  senderEmail: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
});

export type QuoteReminderContext = z.output<typeof reminderContextSchema>;

/** The parsed body; a failed answer throws its `error` text, else "Request failed (status)". */
export async function readQuoteResponse(response: Response): Promise<unknown> {
  const body: unknown = await response.json().catch(() => null);
  if (!response.ok) {
    const error = body !== null && typeof body === "object" ? (body as { error?: unknown }).error : undefined;
    throw new Error(
      typeof error === "string" && error !== "" ? error : `Request failed (${response.status})`,
    );
  }
  return body;
}

const base = (id: string) => `/api/v1/quotes/${encodeURIComponent(id)}`;

async function quoteRequest(path: string, method = "GET", body?: unknown): Promise<unknown> {
  return readQuoteResponse(
    await apiFetch(path, {
      method,
      ...(body === undefined
        ? {}
        : { headers: { "Content-Type": "application/json" }, body: JSON.stringify(body) }),
    }),
  );
}

export const quoteApprovalKeys = {
  status: (id: string) => recordKey("documents", id, "approval-status"),
  reminderContext: (id: string) => recordKey("documents", id, "reminder-context"),
};

export function quoteApprovalStatusQuery(id: string) {
  return queryOptions({
    queryKey: quoteApprovalKeys.status(id),
    queryFn: async () => statusSchema.parse(await quoteRequest(`${base(id)}/approval-status`)),
    retry: false,
  });
}

export function quoteReminderContextQuery(id: string) {
  return queryOptions({
    queryKey: quoteApprovalKeys.reminderContext(id),
    queryFn: async () => reminderContextSchema.parse(await quoteRequest(`${base(id)}/reminder-context`)),
    retry: false,
  });
}

export const setQuoteApproval = (id: string, status: number, description: string) =>
  quoteRequest(`${base(id)}/approval-status`, "POST", { status, description });

export const resetQuoteApproval = (id: string) => quoteRequest(`${base(id)}/reset-approval`, "POST");

export type QuoteReminder = {
  to: string;
  cc: string;
  sender: string;
  senderName: string;
  subject: string;
  message: string;
};

export const sendQuoteReminder = (id: string, reminder: QuoteReminder) =>
  quoteRequest(`${base(id)}/reminder`, "POST", reminder);
