import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { getJson, useInvalidatingMutation, writeJson } from "../../foundation/api/json";
import type { CalendarEventData } from "../model/calendar";

const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);

const eventSchema = z
  .object({
    id: z.union([z.number(), z.string()]).transform(String),
    title: z.string().catch(""),
    start: text,
    end: text,
    extendedProps: z
      .object({
        module: text,
        description: text,
        location: text,
        reminderDueTime: z
          .union([z.string(), z.number()])
          .nullish()
          .transform((value) => (value === null || value === undefined ? null : String(value))),
        synced: z.boolean().catch(false),
      })
      .catch({ module: null, description: null, location: null, reminderDueTime: null, synced: false }),
  })
  .transform(({ extendedProps, ...event }): CalendarEventData => ({ ...event, ...extendedProps }));
const eventsSchema = z.array(eventSchema);

const option = z.object({ value: z.union([z.string(), z.number()]).transform(String), label: z.string() });
const statusSchema = z.object({
  isCalendarConnected: z.boolean().catch(false),
  hasGoogle: z.boolean().catch(false),
  hasMs: z.boolean().catch(false),
  reminderOptions: z.array(option).catch([]),
});
export type CalendarStatus = z.infer<typeof statusSchema>;

export const calendarKeys = {
  all: ["calendar-events"] as const,
  range: (start: string, end: string) => ["calendar-events", start, end] as const,
  upcoming: ["calendar-events", "upcoming"] as const,
  status: ["calendar-status"] as const,
};

const eventsPath = (start: string, end: string) =>
  `/api/v1/calendar-events?start=${encodeURIComponent(start)}&end=${encodeURIComponent(end)}`;

export const calendarEventsQuery = (start: string, end: string) =>
  queryOptions({
    queryKey: calendarKeys.range(start, end),
    queryFn: () => getJson(eventsPath(start, end), eventsSchema),
  });

const upcomingDays = 60;

/** The events from now until sixty days later, asked as one range. */
export const upcomingEventsQuery = () =>
  queryOptions({
    queryKey: calendarKeys.upcoming,
    queryFn: () => {
      const now = new Date();
      const until = new Date(now.getTime() + upcomingDays * 86_400_000);
      return getJson(eventsPath(now.toISOString(), until.toISOString()), eventsSchema);
    },
  });

export const calendarStatusQuery = () =>
  queryOptions({
    queryKey: calendarKeys.status,
    queryFn: () => getJson("/api/v1/calendar-status", statusSchema),
  });

export type EventBody = {
  title?: string;
  start: string | null;
  end: string | null;
  description?: string;
  location?: string;
  reminderDueTime?: string;
};

const anyAnswer = z.unknown();
const eventPath = (id: string) => `/api/v1/calendar-events/${encodeURIComponent(id)}`;

export function useSaveEvent() {
  return useInvalidatingMutation({
    mutationFn: ({ id, body }: { id: string | null; body: EventBody }) =>
      id === null
        ? writeJson("POST", "/api/v1/calendar-events", body, anyAnswer)
        : writeJson("PATCH", eventPath(id), body, anyAnswer),
    invalidates: () => [calendarKeys.all],
  });
}

export function useDeleteEvent() {
  return useInvalidatingMutation({
    mutationFn: (id: string) => writeJson("DELETE", eventPath(id), undefined, anyAnswer),
    invalidates: () => [calendarKeys.all],
  });
}
