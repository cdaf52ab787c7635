import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { getJson, useInvalidatingMutation, writeJson } from "../../../foundation/api/json";
import { downloadFile } from "../../../foundation/ui/downloadFile";
import { inboxRefetchInterval, type AcceptBody } from "../model/billInbox";

const id = z.union([z.number(), z.string()]).transform(String);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);

export const emailStatuses = ["received", "processed", "held", "discarded", "failed"] as const;
export const attachmentOutcomes = ["pending", "imported", "duplicate", "unreadable", "skipped"] as const;

const attachmentSchema = z.object({
  index: z.number(),
  name: z.string().catch(""),
  downloadable: z.boolean().catch(false),
  outcome: z.enum(attachmentOutcomes).catch("pending"),
  purchaseId: z
    .union([z.number(), z.string()])
    .nullish()
    .transform((value) => (value === null || value === undefined || value === "" ? null : String(value))),
  message: text,
});
export type InboxAttachment = z.infer<typeof attachmentSchema>;

const emailSchema = z.object({
  id,
  subject: text,
  from: z.string().catch(""),
  supplierName: text,
  receivedAt: text,
  status: z.enum(emailStatuses),
  error: text,
  attachments: z.array(attachmentSchema).catch([]),
});
export type InboxEmail = z.infer<typeof emailSchema>;

const inboxSchema = z.object({
  enabled: z.boolean().catch(false),
  address: text,
  emails: z.array(emailSchema).catch([]),
  suppliers: z.array(z.object({ id, name: z.string() })).catch([]),
});
export type BillInbox = z.infer<typeof inboxSchema>;

export const billInboxKeys = {
  inbox: ["purchases", "bill-inbox"] as const,
};
const documentsKey = ["documents"] as const;

const base = "/api/v1/purchases/bill-inbox";
const emailPath = (emailId: string) => `${base}/${encodeURIComponent(emailId)}`;

export const billInboxQuery = () =>
  queryOptions({
    queryKey: billInboxKeys.inbox,
    queryFn: () => getJson(base, inboxSchema),
    refetchInterval: (query) => inboxRefetchInterval(query.state.data),
  });

export function useAcceptEmail() {
  return useInvalidatingMutation({
    mutationFn: ({ emailId, body }: { emailId: string; body: AcceptBody }) =>
      writeJson("POST", `${emailPath(emailId)}/accept`, body, z.unknown()),
    invalidates: () => [billInboxKeys.inbox, documentsKey],
  });
}

export function useDiscardEmail() {
  return useInvalidatingMutation({
    mutationFn: (emailId: string) => writeJson("POST", `${emailPath(emailId)}/discard`, {}, z.unknown()),
    invalidates: () => [billInboxKeys.inbox],
  });
}

/** Saves an attachment under the service's name for it, else the attachment's own name. */
export const downloadAttachment = (emailId: string, attachment: InboxAttachment) =>
  downloadFile(`${emailPath(emailId)}/attachments/${attachment.index}`, attachment.name);
