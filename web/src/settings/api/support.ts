import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import { getJson, sendJson, useInvalidatingMutation } from "../../foundation/api/json";

const counts = z.record(z.string(), z.number().nullish());

export const companyStatisticsQuery = () =>
  queryOptions({
    queryKey: ["company-statistics"],
    queryFn: async () => (await getJson("/api/v1/company-statistics", z.object({ stats: counts }))).stats,
  });

export const userStatisticsQuery = () =>
  queryOptions({
    queryKey: ["user-statistics"],
    queryFn: async () => (await getJson("/api/v1/user-statistics", z.object({ stats: counts }))).stats,
  });

export const tellAFriendQuery = () =>
  queryOptions({
    queryKey: ["tell-a-friend"],
    queryFn: () => getJson("/api/v1/tell-a-friend", z.object({ senderAddress: z.string().nullish() })),
  });

async function post(path: string, body: unknown): Promise<void> {
  const response = await sendJson("POST", path, body);
  if (!response.ok) throw await readApiError(response);
}

export const sendFeatureRequest = (body: { subject: string; description: string }) =>
  post("/api/v1/feature-request", body);
export const sendTellAFriend = (body: { friendEmail: string; yourName: string; message: string }) =>
  post("/api/v1/tell-a-friend", body);

const text = z
  .string()
  .nullish()
  .transform((value) => value ?? "");

const ticketSchema = z.object({
  id: z.union([z.number(), z.string()]),
  title: text,
  name: text,
  email: text,
  phone: text,
  issueType: text,
  issueTypeLabel: text,
  priority: text,
  priorityLabel: text,
  status: text,
  createdOn: text,
  isNew: z.boolean().nullish(),
  isReplied: z.boolean().nullish(),
  url: text,
  description: text,
  actualResult: text,
  expectedResult: text,
});
export type Ticket = z.infer<typeof ticketSchema>;

const attachmentSchema = z.object({
  id: z.union([z.number(), z.string()]),
  originalFileName: text,
  name: text,
  mimeType: text,
  fileSize: z.union([z.number(), z.string()]).nullish(),
  createdOn: text,
  downloadUrl: text,
});
export type TicketAttachment = z.infer<typeof attachmentSchema>;

export const helpdeskKeys = {
  list: () => ["helpdesk"] as const,
  ticket: (id: string) => ["helpdesk-ticket", id] as const,
  attachments: (id: string) => ["helpdesk-attachments", id] as const,
};

export const ticketsQuery = () =>
  queryOptions({
    queryKey: helpdeskKeys.list(),
    queryFn: async () =>
      (await getJson("/api/v1/helpdesk", z.object({ tickets: z.array(ticketSchema) }))).tickets,
  });

export const ticketQuery = (id: string) =>
  queryOptions({
    queryKey: helpdeskKeys.ticket(id),
    queryFn: async () =>
      (
        await getJson(
          `/api/v1/helpdesk/tickets/${encodeURIComponent(id)}`,
          z.object({ ticket: ticketSchema }),
        )
      ).ticket,
  });

export const attachmentsQuery = (id: string) =>
  queryOptions({
    queryKey: helpdeskKeys.attachments(id),
    queryFn: async () =>
      (
        await getJson(
          `/api/v1/helpdesk/tickets/${encodeURIComponent(id)}/attachments`,
          z.object({ rows: z.array(attachmentSchema) }),
        )
      ).rows,
  });

const choices = z
  .array(z.object({ value: z.union([z.string(), z.number()]).transform(String), label: z.string() }))
  .nullish()
  .transform((list) => list ?? []);

export const ticketFormOptionsQuery = () =>
  queryOptions({
    queryKey: ["helpdesk-form-options"],
    queryFn: () =>
      getJson(
        "/api/v1/helpdesk/form-options",
        z.object({
          issueTypeOptions: choices,
          priorityOptions: choices,
          prefillEmail: text,
          prefillName: text,
        }),
      ),
  });

export function useCreateTicket() {
  return useInvalidatingMutation({
    mutationFn: async (ticket: Record<string, unknown>) => {
      const response = await sendJson("POST", "/api/v1/helpdesk/tickets", ticket);
      if (!response.ok) throw await readApiError(response);
      const body = (await response.json().catch(() => ({}))) as { ticketId?: unknown };
      return typeof body.ticketId === "number" || typeof body.ticketId === "string"
        ? String(body.ticketId)
        : null;
    },
    invalidates: () => [helpdeskKeys.list()],
  });
}

export function useUploadAttachment(ticketId: string) {
  return useInvalidatingMutation({
    mutationFn: async (file: File) => {
      const form = new FormData();
      form.append("file", file);
      const response = await apiFetch(
        `/api/v1/helpdesk/tickets/${encodeURIComponent(ticketId)}/attachments`,
        {
          method: "POST",
          body: form,
        },
      );
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [helpdeskKeys.attachments(ticketId)],
  });
}

export function useRemoveAttachment(ticketId: string) {
  return useInvalidatingMutation({
    mutationFn: async (attachmentId: string | number) => {
      const response = await sendJson(
        "DELETE",
        `/api/v1/helpdesk/tickets/${encodeURIComponent(ticketId)}/attachments/${encodeURIComponent(String(attachmentId))}`,
      );
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [helpdeskKeys.attachments(ticketId)],
  });
}
