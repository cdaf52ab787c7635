import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";

// The user's calendar: their own events, with task due times, document due dates and the events
// of a connected external calendar beside them. Only the user's own events can be changed.

type StoredEvent = {
  id: number;
  title: string;
  start: string | null;
  end: string | null;
  module: string | null;
  description: string | null;
  location: string | null;
  reminderDueTime: string | null;
  synced: boolean;
};

const reminderOptions = [
  { value: "5", label: "5 minutes before" },
  { value: "15", label: "15 minutes before" },
  { value: "60", label: "1 hour before" },
  { value: "1440", label: "1 day before" },
];

/** Today (UTC) at hh:mm, `days` from now, as an ISO text. */
function at(days: number, hours: number, minutes = 0): string {
  const now = new Date();
  return new Date(
    Date.UTC(now.getUTCFullYear(), now.getUTCMonth(), now.getUTCDate() + days, hours, minutes),
  ).toISOString();
}

function seedEvents(): StoredEvent[] {
  const event = (
    id: number,
    title: string,
    start: string | null,
    end: string | null,
    fields: Partial<StoredEvent> = {},
  ): StoredEvent => ({
    id,
    title,
    start,
    end,
    module: null,
    description: null,
    location: null,
    reminderDueTime: null,
    synced: false,
    ...fields,
  });
  return [
    event(1, "Supplier review", at(1, 9), at(1, 10, 30), {
      location: "Meeting room 2",
      reminderDueTime: "15",
    }),
    event(2, "Quarter planning", at(3, 13), null, { description: "Targets for the next quarter." }),
    event(3, "Dentist", at(2, 8), at(2, 9), { synced: true }),
    event(4, "Call back Northwind", at(1, 11), null, { module: "task" }),
    event(5, "Invoice INV-1042 due", at(4, 0), null, { module: "invoice" }),
  ];
}

let events = seedEvents();
let nextEventId = 100;

export function resetCalendar(): void {
  events = seedEvents();
  nextEventId = 100;
}

const nullableText = z
  .string()
  .nullish()
  .transform((value) => (value === undefined || value === null || value.trim() === "" ? null : value.trim()));
const dateTime = z
  .string()
  .refine((value) => !Number.isNaN(Date.parse(value)), { error: "Enter a valid date and time." })
  .nullish()
  .transform((value) => (value ? new Date(value).toISOString() : null));

const eventBody = z
  .object({
    title: z
      .string({ error: "Enter a title." })
      .trim()
      .min(1, { error: "Enter a title." })
      .max(200, { error: "Keep the title to 200 characters." }),
    start: z
      .string({ error: "Enter the start." })
      .refine((value) => !Number.isNaN(Date.parse(value)), { error: "Enter the start." })
      .transform((value) => new Date(value).toISOString()),
    end: dateTime,
    description: nullableText,
    location: nullableText,
    reminderDueTime: nullableText,
  })
  .refine((body) => body.end === null || body.end >= body.start, {
    error: "The end cannot be before the start.",
    path: ["end"],
  });
const eventPatch = z
  .object({
    title: z.string().trim().min(1, { error: "Enter a title." }).max(200).optional(),
    start: dateTime,
    end: dateTime,
    description: nullableText.optional(),
    location: nullableText.optional(),
    reminderDueTime: nullableText.optional(),
  })
  .partial();

const asForm = { status: 422, answer: "fieldTexts" } as const;

const asCalendarEvent = (event: StoredEvent) => ({
  id: event.id,
  title: event.title,
  start: event.start,
  end: event.end,
  extendedProps: {
    module: event.module,
    description: event.description,
    location: event.location,
    reminderDueTime: event.reminderDueTime,
    synced: event.synced,
  },
});

/** Whether an event touches the range [from, to). */
function overlaps(event: StoredEvent, from: number, to: number): boolean {
  if (event.start === null) return false;
  const start = Date.parse(event.start);
  const end = event.end === null ? start : Date.parse(event.end);
  return start < to && end >= from;
}

function ownEventOf(context: RequestContext): StoredEvent | null {
  const found = events.find((event) => event.id === Number(context.params.id));
  if (!found) {
    sendError(context.response, 404, "This event does not exist.");
    return null;
  }
  if (found.module !== null || found.synced) {
    sendError(context.response, 403, "Only your own events can be changed here.");
    return null;
  }
  return found;
}

export const calendar: RouteModule = {
  name: "calendar",
  reset: resetCalendar,
  routes: [
    {
      method: "GET",
      path: "/api/v1/calendar-events",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const from = Date.parse(context.url.searchParams.get("start") ?? "");
        const to = Date.parse(context.url.searchParams.get("end") ?? "");
        if (Number.isNaN(from) || Number.isNaN(to))
          return sendError(context.response, 400, "Give the range as start and end.");
        sendJson(
          context.response,
          200,
          events.filter((event) => overlaps(event, from, to)).map(asCalendarEvent),
        );
      },
    },
    {
      method: "POST",
      path: "/api/v1/calendar-events",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const body = await readBody(context.request, eventBody, asForm);
        const created: StoredEvent = { id: ++nextEventId, module: null, synced: false, ...body };
        events.push(created);
        sendJson(context.response, 201, asCalendarEvent(created));
      },
    },
    {
      method: "PATCH",
      path: "/api/v1/calendar-events/:id",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const event = ownEventOf(context);
        if (!event) return;
        const body = await readBody(context.request, eventPatch, asForm);
        const next = {
          ...event,
          ...Object.fromEntries(Object.entries(body).filter(([, v]) => v !== undefined)),
        };
        if (next.start === null) {
          const message = "Enter the start.";
          return sendJson(context.response, 422, { message, errors: { start: message } });
        }
        if (next.end !== null && next.end < next.start) {
          const message = "The end cannot be before the start.";
          return sendJson(context.response, 422, { message, errors: { end: message } });
        }
        Object.assign(event, next);
        sendJson(context.response, 200, asCalendarEvent(event));
      },
    },
    {
      method: "DELETE",
      path: "/api/v1/calendar-events/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const event = ownEventOf(context);
        if (!event) return;
        events = events.filter((candidate) => candidate !== event);
        sendJson(context.response, 200, { deleted: true });
      },
    },
    {
      method: "GET",
      path: "/api/v1/calendar-status",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const hasGoogle = events.some((event) => event.synced);
        sendJson(context.response, 200, {
          isCalendarConnected: hasGoogle,
          hasGoogle,
          hasMs: false,
          reminderOptions,
        });
      },
    },
  ],
};
