import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import { getJson, sendJson, useInvalidatingMutation, writeJson } from "../../foundation/api/json";
import { recordKey, recordRoot } from "../../foundation/api/recordKeys";
import { contactKeys } from "./contacts";

const id = z.union([z.number(), z.string()]).transform(String);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);

const profileSchema = z.object({
  contact: z.object({
    id,
    firstName: text,
    lastName: text,
    accountId: id.nullish().transform((value) => value ?? null),
    role: text,
    email: text,
    phoneOffice: text,
    phoneMobile: text,
    isFavorite: z.boolean().catch(false),
  }),
  account: z
    .object({ id, name: z.string() })
    .nullish()
    .transform((value) => value ?? null),
  ownerName: text,
});
export type ContactProfile = z.infer<typeof profileSchema>;

/** An activity as the dashboard lists it: its date field, notes and the channel's own fields. */
const activitySchema = z.object({ id }).catchall(z.unknown());
export type ContactActivity = z.infer<typeof activitySchema>;
const activityList = z.array(activitySchema).catch([]);
const crmSchema = z.object({
  crm: z.object({
    calls: activityList,
    emails: activityList,
    meetings: activityList,
    linkedin: activityList,
    sms: activityList,
    whatsapp: activityList,
  }),
});
export type ContactCrm = z.infer<typeof crmSchema>["crm"];

const tasksSchema = z.object({
  tasks: z.array(z.object({ id, subject: text, priority: text, status: text, dateDue: text })).catch([]),
});
const colleaguesSchema = z.object({
  otherContacts: z
    .array(z.object({ id, firstName: text, lastName: text, role: text, email: text }))
    .catch([]),
});
const attachmentSchema = z.object({
  id,
  originalFileName: text,
  name: text,
  downloadUrl: text,
  fileSize: z.number().nullish(),
  createdOn: text,
  uploaderName: text,
});
export type ContactAttachment = z.infer<typeof attachmentSchema>;

type Section = "profile" | "crm" | "tasks" | "colleagues";

export const contactDashboardKeys = {
  section: (contactId: string, section: Section) => [...contactKeys.dashboard(contactId), section] as const,
  attachments: (contactId: string) => recordKey("contacts", contactId, "attachments"),
};

const path = (contactId: string, section: Section) =>
  `/api/v1/contact-dashboard/${encodeURIComponent(contactId)}?section=${section}`;

export const contactProfileQuery = (contactId: string) =>
  queryOptions({
    queryKey: contactDashboardKeys.section(contactId, "profile"),
    queryFn: () => getJson(path(contactId, "profile"), profileSchema),
  });
export const contactCrmQuery = (contactId: string) =>
  queryOptions({
    queryKey: contactDashboardKeys.section(contactId, "crm"),
    queryFn: async () => (await getJson(path(contactId, "crm"), crmSchema)).crm,
  });
export const contactTasksQuery = (contactId: string) =>
  queryOptions({
    queryKey: contactDashboardKeys.section(contactId, "tasks"),
    queryFn: async () => (await getJson(path(contactId, "tasks"), tasksSchema)).tasks,
  });
export const contactColleaguesQuery = (contactId: string) =>
  queryOptions({
    queryKey: contactDashboardKeys.section(contactId, "colleagues"),
    queryFn: async () => (await getJson(path(contactId, "colleagues"), colleaguesSchema)).otherContacts,
  });
export const contactAttachmentsQuery = (contactId: string) =>
  queryOptions({
    queryKey: contactDashboardKeys.attachments(contactId),
    queryFn: async () =>
      (
        await getJson(
          `/api/v1/contacts/${encodeURIComponent(contactId)}/attachments`,
          z.object({ rows: z.array(attachmentSchema) }),
        )
      ).rows,
  });

/** Flips the favourite mark; answers the service's new state, or null when it sent none. */
export function toggleFavorite(contactId: string) {
  return writeJson(
    "POST",
    `/api/v1/contacts/${encodeURIComponent(contactId)}/toggle-favorite`,
    undefined,
    z.object({ isFavorite: z.boolean().nullish() }),
  );
}

export function useUploadContactAttachment(contactId: string) {
  return useInvalidatingMutation({
    mutationFn: async (file: File) => {
      const body = new FormData();
      body.set("file", file);
      const response = await apiFetch(`/api/v1/contacts/${encodeURIComponent(contactId)}/attachments`, {
        method: "POST",
        body,
      });
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [recordRoot("contacts", contactId)],
  });
}

export function useDeleteContactAttachment(contactId: string) {
  return useInvalidatingMutation({
    mutationFn: async (attachmentId: string) => {
      const response = await sendJson(
        "DELETE",
        `/api/v1/contact-attachments/${encodeURIComponent(attachmentId)}`,
      );
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [recordRoot("contacts", contactId)],
  });
}
