import type { RequestContext } from "../../http/types.js";
import { companySession } from "../settings/session.js";
import { entrySeed, timelineSeed, type StoredEntry, type StoredTimelineEvent } from "./seed.js";

/** The logged hours and the activity timeline of one company. */
export type TimesheetBook = {
  entries: StoredEntry[];
  events: StoredTimelineEvent[];
  nextId: () => number;
  nextEventId: () => number;
};

const books = new Map<number, TimesheetBook>();

function newBook(): TimesheetBook {
  const entries = entrySeed();
  const events = timelineSeed();
  let lastId = Math.max(1000, ...entries.map((entry) => entry.id));
  let lastEventId = Math.max(100, ...events.map((event) => event.id));
  return { entries, events, nextId: () => ++lastId, nextEventId: () => ++lastEventId };
}

/** The book of the request's working company, seeded on first use; null after answering 401 or 404. */
export function bookOf(context: RequestContext): TimesheetBook | null {
  const session = companySession(context);
  if (session === null) return null;
  let book = books.get(session.company.id);
  if (book === undefined) {
    book = newBook();
    books.set(session.company.id, book);
  }
  return book;
}

export function resetTimesheets(): void {
  books.clear();
}
