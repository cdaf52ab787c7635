import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { writeWithFieldErrors } from "../../foundation/api/fieldErrors";
import { getJson, sendJson, useInvalidatingMutation, writeJson } from "../../foundation/api/json";
import type { CopyKind } from "../model/mailPreferences";

const senderSchema = z.object({
  id: z.union([z.number(), z.string()]),
  senderFrom: z.string(),
  senderName: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  senderReplyTo: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  isDefault: z.boolean(),
  isConfirmed: z.boolean(),
});
export type Sender = z.infer<typeof senderSchema>;

const sendersAnswer = z.object({
  rows: z.array(senderSchema),
  pagination: z.object({ page: z.number(), pageSize: z.number(), total: z.number() }),
});

export const mailKeys = {
  senders: (query: string) => ["email-senders", query] as const,
  server: () => ["email-server"] as const,
  copies: (kind: CopyKind) => [`email-preferences-${kind}`] as const,
  notifications: () => ["notification-settings"] as const,
  mailing: () => ["mailing-settings"] as const,
};

export const sendersQuery = (query: string) =>
  queryOptions({
    queryKey: mailKeys.senders(query),
    queryFn: () => getJson(`/api/v1/email-senders?${query}`, sendersAnswer),
  });

export type NewSender = {
  senderFrom: string;
  senderName: string;
  senderReplyTo: string | null;
  isDefault: boolean;
};

export function useAddSender() {
  return useInvalidatingMutation({
    mutationFn: (sender: NewSender) =>
      writeWithFieldErrors(
        "POST",
        "/api/v1/email-senders",
        sender,
        z.object({ confirmationSent: z.boolean() }),
      ),
    invalidates: () => [["email-senders"]],
  });
}

function senderAction(method: string, suffix: string) {
  return async (id: string | number) => {
    const response = await sendJson(
      method,
      `/api/v1/email-senders/${encodeURIComponent(String(id))}${suffix}`,
    );
    if (!response.ok) throw await readApiError(response);
  };
}

export const useRemoveSender = () =>
  useInvalidatingMutation({ mutationFn: senderAction("DELETE", ""), invalidates: () => [["email-senders"]] });
export const useSetDefaultSender = () =>
  useInvalidatingMutation({
    mutationFn: senderAction("POST", "/set-default"),
    invalidates: () => [["email-senders"]],
  });
export const useResendConfirmation = () =>
  useInvalidatingMutation({
    mutationFn: senderAction("POST", "/resend"),
    invalidates: () => [["email-senders"]],
  });
export const useProvisionSender = () =>
  useInvalidatingMutation({
    mutationFn: () =>
      writeJson(
        "POST",
        "/api/v1/email-senders/provision-default",
        undefined,
        z.object({ senderFrom: z.string() }),
      ),
    invalidates: () => [["email-senders"]],
  });

const serverSchema = z.object({
  server: z.record(z.string(), z.unknown()),
  hasPassword: z
    .boolean()
    .nullish()
    .transform((value) => value === true),
  mailboxEmail: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
});
export type MailServerAnswer = z.infer<typeof serverSchema>;

export const mailServerQuery = () =>
  queryOptions({ queryKey: mailKeys.server(), queryFn: () => getJson("/api/v1/email-server", serverSchema) });

export function useSaveMailServer() {
  return useInvalidatingMutation({
    mutationFn: async (server: Record<string, unknown>) => {
      const response = await sendJson("PUT", "/api/v1/email-server", server);
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [mailKeys.server()],
  });
}

const copiesSchema = z.object({
  docTypes: z.record(z.string(), z.string()),
  values: z
    .record(z.string(), z.unknown())
    .nullish()
    .transform((values) => values ?? {}),
});

export const copiesQuery = (kind: CopyKind) =>
  queryOptions({
    queryKey: mailKeys.copies(kind),
    queryFn: () => getJson(`/api/v1/email-preferences/${kind}`, copiesSchema),
  });

export function useSaveCopies(kind: CopyKind) {
  return useInvalidatingMutation({
    mutationFn: async (values: Record<string, unknown>) => {
      const response = await sendJson("PUT", `/api/v1/email-preferences/${kind}`, { values });
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [mailKeys.copies(kind)],
  });
}

const settingsAnswer = z.object({ settings: z.record(z.string(), z.unknown()) });

export const notificationSettingsQuery = () =>
  queryOptions({
    queryKey: mailKeys.notifications(),
    queryFn: async () => (await getJson("/api/v1/notification-settings", settingsAnswer)).settings,
  });

export const mailingSettingsQuery = () =>
  queryOptions({
    queryKey: mailKeys.mailing(),
    queryFn: async () => (await getJson("/api/v1/mailing-settings", settingsAnswer)).settings,
  });

export function useSavePersonalSettings(kind: "notification" | "mailing") {
  return useInvalidatingMutation({
    mutationFn: async (record: Record<string, unknown>) => {
      const response = await sendJson("PUT", `/api/v1/${kind}-settings`, record);
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [kind === "mailing" ? mailKeys.mailing() : mailKeys.notifications()],
  });
}
