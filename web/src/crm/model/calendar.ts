export type EventSource = "own" | "task" | "document";

export type CalendarEventData = {
  id: string;
  title: string;
  start: string | null;
  end: string | null;
  module: string | null;
  description: string | null;
  location: string | null;
  reminderDueTime: string | null;
  synced: boolean;
};

export type EventForm = {
  id: string | null;
  title: string;
  start: string;
  end: string;
  description: string;
  location: string;
  reminderDueTime: string;
};

export const emptyEventForm: EventForm = {
  id: null,
  title: "",
  start: "",
  end: "",
  description: "",
  location: "",
  reminderDueTime: "",
};

/** Where an event comes from: the user's own (null), a task's due time, else a document's due date. */
export function eventSource(module: string | null): EventSource {
  if (module === null) return "own";
  return module === "task" ? "task" : "document";
}

export const eventSourceClass = (module: string | null) => `qv-cal-${eventSource(module)}`;

const pad = (value: number) => String(value).padStart(2, "0");

/** A moment as a local date-time input text, YYYY-MM-DDTHH:MM. */
export function toLocalInput(date: Date): string {
  return `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}T${pad(date.getHours())}:${pad(date.getMinutes())}`;
}

/** An ISO text as a local date-time input text; empty when missing or unreadable. */
export function isoToLocalInput(iso: string | null): string {
  if (!iso) return "";
  const date = new Date(iso);
  return Number.isNaN(date.getTime()) ? "" : toLocalInput(date);
}

/** A local date-time input text as a full ISO text in UTC; null when empty or unreadable. */
export function localInputToIso(text: string): string | null {
  if (text.trim() === "") return null;
  const date = new Date(text);
  return Number.isNaN(date.getTime()) ? null : date.toISOString();
}

/** The editor's working copy of a loaded event. */
export function eventToForm(event: CalendarEventData): EventForm {
  return {
    id: event.id,
    title: event.title,
    start: isoToLocalInput(event.start),
    end: isoToLocalInput(event.end),
    description: event.description ?? "",
    location: event.location ?? "",
    reminderDueTime: event.reminderDueTime ?? "",
  };
}

/** What the service is sent when the editor saves. */
export function eventPayload(form: EventForm) {
  return {
    title: form.title,
    start: localInputToIso(form.start),
    end: localInputToIso(form.end),
    description: form.description,
    location: form.location,
    reminderDueTime: form.reminderDueTime,
  };
}

export const canSaveEvent = (form: EventForm) => form.title.trim() !== "" && form.start !== "";

/** Events still to come or going on at `now`, soonest first, at most five. */
export function upcomingEvents<E extends Pick<CalendarEventData, "start" | "end">>(
  events: readonly E[],
  now: Date,
): E[] {
  const moment = now.getTime();
  return events
    .filter((event) => {
      if (!event.start) return false;
      const last = Date.parse(event.end ?? event.start);
      return !Number.isNaN(last) && last >= moment;
    })
    .sort((a, b) => Date.parse(a.start ?? "") - Date.parse(b.start ?? ""))
    .slice(0, 5);
}

/** HH:MM – HH:MM, only the start without an end, nothing without a start. */
export function timeRangeLabel(start: string | null, end: string | null): string {
  if (!start) return "";
  const time = (iso: string) => {
    const date = new Date(iso);
    return `${pad(date.getHours())}:${pad(date.getMinutes())}`;
  };
  return end ? `${time(start)} – ${time(end)}` : time(start);
}
