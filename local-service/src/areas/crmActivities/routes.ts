import { fieldsBody, readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { findAccount } from "../accounts/store.js";
import { fullName } from "../contacts/store.js";
import { findContact } from "../contacts/store.js";
import {
  activitiesOf,
  activityOptions,
  activityRecord,
  addActivity,
  findActivity,
  isActivityKind,
  kindFields,
  removeActivity,
  resetActivities,
  type ActivityKind,
  type StoredActivity,
} from "./store.js";

type Body = Record<string, unknown>;

/** The log answers at most this many activities, the most recent ones. */
export const LOG_LIMIT = 200;
const MAX_NOTES = 5000;
const dateTimePattern = /^(\d{4}-\d{2}-\d{2})[T ](\d{2}:\d{2})(:\d{2})?/;

const optionLabel = (list: Array<{ value: string; label: string }>, value: string | undefined) =>
  value ? (list.find((option) => option.value === value)?.label ?? value) : null;

/** The activity's fields from a body, or the problems by field. */
function readActivity(
  kind: ActivityKind,
  body: Body,
): { activity: Omit<StoredActivity, "id"> } | { errors: Record<string, string> } {
  const errors: Record<string, string> = {};
  const accountId = Number(body.accountId);
  const account = Number.isInteger(accountId) ? findAccount(accountId) : undefined;
  if (!account || account.deleted) errors.accountId = "Choose the account this activity belongs to.";
  let accountContactId: number | null = null;
  if (body.accountContactId !== null && body.accountContactId !== undefined && body.accountContactId !== "") {
    accountContactId = Number(body.accountContactId);
    const contact = Number.isInteger(accountContactId) ? findContact(accountContactId) : undefined;
    if (!contact || contact.deleted) errors.accountContactId = "This contact no longer exists.";
  }
  const date = typeof body.date === "string" ? dateTimePattern.exec(body.date.trim()) : null;
  const moment = date ? new Date(`${date[1]}T${date[2]}:00Z`) : null;
  if (!date || moment === null || Number.isNaN(moment.getTime())) errors.date = "Enter the date and time.";
  const notes = typeof body.notes === "string" && body.notes.trim() !== "" ? body.notes : null;
  if (notes !== null && notes.length > MAX_NOTES) errors.notes = "Keep the notes to 5,000 characters.";
  const fields: Record<string, string> = {};
  for (const field of kindFields[kind]) {
    const value = body[field];
    if (value !== null && value !== undefined && typeof value !== "string") errors[field] = "Send a text.";
    else fields[field] = value ?? "";
  }
  if (Object.keys(errors).length > 0 || !date) return { errors };
  return {
    activity: {
      kind,
      accountId,
      accountContactId,
      date: `${date[1]} ${date[2]}${date[3] ?? ":00"}`,
      notes,
      fields,
    },
  };
}

function kindOf(context: RequestContext): ActivityKind | null {
  const kind = context.params.kind;
  if (isActivityKind(kind)) return kind;
  sendError(context.response, 404, "Unknown activity type.");
  return null;
}

/** A row of the company-wide log. */
function logRow(activity: StoredActivity) {
  const account = findAccount(activity.accountId);
  const contact = activity.accountContactId === null ? undefined : findContact(activity.accountContactId);
  const { fields } = activity;
  const detail =
    activity.kind === "email"
      ? fields.subject || null
      : activity.kind === "meeting"
        ? optionLabel(activityOptions.duration, fields.duration)
        : activity.kind === "call"
          ? optionLabel(activityOptions.callDirection, fields.callDirection)
          : null;
  const outcome =
    activity.kind === "call"
      ? optionLabel(activityOptions.callOutcome, fields.callOutcome)
      : activity.kind === "meeting"
        ? optionLabel(activityOptions.meetingOutcome, fields.meetingOutcome)
        : null;
  return {
    id: activity.id,
    type: activity.kind,
    date: activity.date,
    accountId: activity.accountId,
    accountName: account?.companyName ?? null,
    contactName: contact ? fullName(contact) || null : null,
    detail,
    outcome,
    notes: activity.notes,
  };
}

export const crmActivities: RouteModule = {
  name: "crm-activities",
  reset: resetActivities,
  routes: [
    {
      method: "GET",
      path: "/api/v1/crm/activity-options",
      handler: (context) => {
        if (requireUser(context) !== null) sendJson(context.response, 200, activityOptions);
      },
    },
    {
      method: "GET",
      path: "/api/v1/crm/activities",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const params = context.url.searchParams;
        const askedDays = Number(params.get("days") ?? "30");
        const days = [7, 30, 90].includes(askedDays) ? askedDays : 30;
        const type = params.get("type");
        const since = new Date(Date.now() - days * 86_400_000).toISOString().slice(0, 19).replace("T", " ");
        const matched = activitiesOf(
          (activity) => activity.date >= since && (!isActivityKind(type ?? "") || activity.kind === type),
        );
        sendJson(context.response, 200, {
          rows: matched.slice(0, LOG_LIMIT).map(logRow),
          truncated: matched.length > LOG_LIMIT,
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/crm/:kind/activities",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const kind = kindOf(context);
        if (kind === null) return;
        const read = readActivity(kind, await readBody(context.request, fieldsBody));
        if ("errors" in read) {
          sendJson(context.response, 422, { message: Object.values(read.errors)[0], errors: read.errors });
          return;
        }
        sendJson(context.response, 201, activityRecord(addActivity(read.activity)));
      },
    },
    {
      method: "PUT",
      path: "/api/v1/crm/:kind/:id",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const kind = kindOf(context);
        if (kind === null) return;
        const found = findActivity(kind, Number(context.params.id));
        if (!found) return sendError(context.response, 404, "Activity not found.");
        const read = readActivity(kind, await readBody(context.request, fieldsBody));
        if ("errors" in read) {
          sendJson(context.response, 422, { message: Object.values(read.errors)[0], errors: read.errors });
          return;
        }
        Object.assign(found, read.activity);
        sendJson(context.response, 200, activityRecord(found));
      },
    },
    {
      method: "DELETE",
      path: "/api/v1/crm/:kind/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const kind = kindOf(context);
        if (kind === null) return;
        if (!removeActivity(kind, Number(context.params.id))) {
          return sendError(context.response, 404, "Activity not found.");
        }
        sendJson(context.response, 200, { success: true });
      },
    },
  ],
};
