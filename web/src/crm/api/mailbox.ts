import { queryOptions, useQueryClient } from "@tanstack/react-query";
import { z } from "zod";
import { getJson, writeJson } from "../../foundation/api/json";
import type { MailFolder } from "../model/mailbox";
import { useGuardedMutation } from "../../foundation/actions/useGuardedMutation";

const id = z.union([z.number(), z.string()]).transform(String);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const flag = z.boolean().catch(false);
const pagination = z.object({
  page: z.coerce.number().catch(1),
  pageSize: z.coerce.number().catch(50),
  total: z.coerce.number().catch(0),
});

const countsSchema = z.object({
  counts: z.object({
    inboxUnread: z.coerce.number().catch(0),
    marked: z.coerce.number().catch(0),
    done: z.coerce.number().catch(0),
    sent: z.coerce.number().catch(0),
    trashed: z.coerce.number().catch(0),
  }),
});
export type MailCounts = z.infer<typeof countsSchema>["counts"];

const incomingRow = z.object({
  id,
  fromName: text,
  fromEmail: text,
  subject: text,
  preview: text,
  createdOn: text,
  isRead: flag,
  isMarked: flag,
  isDone: flag,
  hasAttachment: flag,
});
export type IncomingRow = z.infer<typeof incomingRow>;
const incomingList = z.object({ messages: z.array(incomingRow), pagination });

const incomingMessage = z.object({
  message: z.object({
    subject: text,
    fromName: text,
    fromEmail: text,
    toEmail: text,
    createdOn: text,
    emailContent: text,
    text,
    attachments: z.array(z.object({ name: z.string().catch("") })).catch([]),
    recordState: z.coerce.number().catch(0),
    isDone: flag,
    isMarked: flag,
  }),
});
export type IncomingMessage = z.infer<typeof incomingMessage>["message"];

const sentRow = z.object({
  id,
  toName: text,
  toEmail: text,
  subject: text,
  preview: text,
  createdOn: text,
  isMarked: flag,
});
export type SentRow = z.infer<typeof sentRow>;
const sentList = z.object({ messages: z.array(sentRow), pagination });

const sentMessage = z.object({
  message: z.object({
    subject: text,
    module: text,
    fromName: text,
    fromEmail: text,
    toEmail: text,
    toCc: text,
    toBcc: text,
    createdOn: text,
    body: text,
  }),
});
export type SentMessage = z.infer<typeof sentMessage>["message"];

export type MailListParams = { page: number; pageSize: number; search: string };

export const mailKeys = {
  counts: ["mailbox-counts"] as const,
  inbox: ["mailbox"] as const,
  message: ["mailbox-message"] as const,
  sent: ["mailbox-out"] as const,
  sentMessage: ["mailbox-out-message"] as const,
};

const query = (params: Record<string, string | number>) =>
  new URLSearchParams(Object.entries(params).map(([key, value]) => [key, String(value)])).toString();

export const mailCountsQuery = () =>
  queryOptions({
    queryKey: mailKeys.counts,
    queryFn: () => getJson("/api/v1/mailbox-counts", countsSchema).then((answer) => answer.counts),
  });

export const inboxQuery = (type: MailFolder, params: MailListParams) =>
  queryOptions({
    queryKey: [...mailKeys.inbox, type, params.page, params.pageSize, params.search] as const,
    queryFn: () => getJson(`/api/v1/mailbox?${query({ type, ...params })}`, incomingList),
  });

export const incomingMessageQuery = (messageId: string) =>
  queryOptions({
    queryKey: [...mailKeys.message, messageId] as const,
    queryFn: () =>
      getJson(`/api/v1/mailbox/${encodeURIComponent(messageId)}`, incomingMessage).then(
        (answer) => answer.message,
      ),
  });

export const sentListQuery = (params: MailListParams) =>
  queryOptions({
    queryKey: [...mailKeys.sent, params.page, params.pageSize, params.search] as const,
    queryFn: () => getJson(`/api/v1/mailbox-out?${query({ ...params })}`, sentList),
  });

export const sentMessageQuery = (messageId: string) =>
  queryOptions({
    queryKey: [...mailKeys.sentMessage, messageId] as const,
    queryFn: () =>
      getJson(`/api/v1/mailbox-out/${encodeURIComponent(messageId)}`, sentMessage).then(
        (answer) => answer.message,
      ),
  });

export type MailAction = "done" | "mark" | "trash" | "restore" | "delete" | "sentMark" | "sentDelete";

const anyAnswer = z.unknown();

/** One call of a mail action for one message. */
export function runMailAction(action: MailAction, messageId: string): Promise<unknown> {
  const path = (base: string) => `${base}/${encodeURIComponent(messageId)}`;
  switch (action) {
    case "delete":
      return writeJson("DELETE", path("/api/v1/mailbox"), undefined, anyAnswer);
    case "sentMark":
      return writeJson("POST", `${path("/api/v1/mailbox-out")}/mark`, {}, anyAnswer);
    case "sentDelete":
      return writeJson("DELETE", path("/api/v1/mailbox-out"), undefined, anyAnswer);
    default:
      return writeJson("POST", `${path("/api/v1/mailbox")}/${action}`, {}, anyAnswer);
  }
}

/**
 * Runs an action for every message at once; then the lists, the messages and the counts load
 * again, whatever came back. Answers how many calls failed and the first failure.
 */
export function useMailAction() {
  const queryClient = useQueryClient();
  return useGuardedMutation({
    mutationFn: async ({ action, ids }: { action: MailAction; ids: readonly string[] }) => {
      const results = await Promise.allSettled(ids.map((messageId) => runMailAction(action, messageId)));
      const failures = results.filter((result) => result.status === "rejected");
      return {
        failed: failures.length,
        firstError: failures[0]?.reason instanceof Error ? failures[0].reason : null,
      };
    },
    onSettled: () =>
      Promise.all(Object.values(mailKeys).map((queryKey) => queryClient.invalidateQueries({ queryKey }))),
  });
}
