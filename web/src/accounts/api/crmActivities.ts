import { keepPreviousData, queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { getJson, sendJson, useInvalidatingMutation, writeJson } from "../../foundation/api/json";
import { recordRoot } from "../../foundation/api/recordKeys";
import type { ActivityKind } from "../model/activityKinds";
import { accountOverviewKeys } from "./accountOverview";

const id = z.union([z.number(), z.string()]).transform(String);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const optionList = z.array(z.object({ value: z.coerce.string(), label: z.string() })).catch([]);

const activityOptionsSchema = z.object({
  callDirection: optionList,
  callOutcome: optionList,
  meetingOutcome: optionList,
  duration: optionList,
});
export type ActivityOptions = z.infer<typeof activityOptionsSchema>;
export const noActivityOptions: ActivityOptions = {
  callDirection: [],
  callOutcome: [],
  meetingOutcome: [],
  duration: [],
};

const logRowSchema = z.object({
  id,
  type: z.string(),
  date: text,
  accountId: id.nullish(),
  accountName: text,
  contactName: text,
  detail: text,
  outcome: text,
  notes: text,
});
export type ActivityLogRow = z.infer<typeof logRowSchema>;
const logSchema = z.object({ rows: z.array(logRowSchema), truncated: z.boolean().catch(false) });

/** What creating or changing an activity answers: the saved record, its id relied on. */
const savedSchema = z.object({ id }).passthrough();

export type ActivityLogFilter = { kind: ActivityKind | ""; days: 7 | 30 | 90 };

export const crmActivityKeys = {
  options: ["crm-activity-options"] as const,
  log: (filter: ActivityLogFilter) => ["crm-activity-log", filter.kind, filter.days] as const,
  logs: ["crm-activity-log"] as const,
};

export const activityOptionsQuery = () =>
  queryOptions({
    queryKey: crmActivityKeys.options,
    queryFn: () => getJson("/api/v1/crm/activity-options", activityOptionsSchema),
    staleTime: 5 * 60_000,
  });

export const activityLogQuery = (filter: ActivityLogFilter) =>
  queryOptions({
    queryKey: crmActivityKeys.log(filter),
    queryFn: () => {
      const query = new URLSearchParams({ days: String(filter.days) });
      if (filter.kind) query.set("type", filter.kind);
      return getJson(`/api/v1/crm/activities?${query.toString()}`, logSchema);
    },
    placeholderData: keepPreviousData,
  });

/** The body of a logged activity: account, contact, UTC date, notes and the kind's fields. */
export type ActivityBody = {
  accountId: string;
  accountContactId: string | null;
  date: string;
  notes: string | null;
} & Record<string, string | null>;

export type SaveActivity = { kind: ActivityKind; id: string | null; body: ActivityBody };

/** Every cached view of an account's or a contact's activities. */
function activityKeys(accountId: string, contactId: string | null | undefined) {
  return [
    accountOverviewKeys.crm(accountId),
    crmActivityKeys.logs,
    ...(contactId ? [recordRoot("contacts", contactId)] : []),
  ];
}

/** Logs a new activity (POST) or changes one (PUT); answers the saved record. */
export function saveActivity({ kind, id: activityId, body }: SaveActivity) {
  return writeJson(
    activityId === null ? "POST" : "PUT",
    activityId === null
      ? `/api/v1/crm/${kind}/activities`
      : `/api/v1/crm/${kind}/${encodeURIComponent(activityId)}`,
    body,
    savedSchema,
  );
}

export function useSaveActivity(contactId?: string | null) {
  return useInvalidatingMutation({
    mutationFn: saveActivity,
    invalidates: (_saved, { body }) => activityKeys(body.accountId, contactId ?? body.accountContactId),
  });
}

export function useDeleteActivity(accountId: string | null, contactId?: string | null) {
  return useInvalidatingMutation({
    mutationFn: async (activity: { kind: ActivityKind; id: string }) => {
      const response = await sendJson(
        "DELETE",
        `/api/v1/crm/${activity.kind}/${encodeURIComponent(activity.id)}`,
      );
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => (accountId === null ? [] : activityKeys(accountId, contactId)),
  });
}
