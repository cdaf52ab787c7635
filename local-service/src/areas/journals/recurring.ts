import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { today } from "../ledger/store.js";
import type { StoredJournalEntry } from "./seed.js";
import { journalBookOf, type Frequency, type JournalBook, type StoredRecurringJournal } from "./store.js";

const monthsOf: Record<Frequency, number> = { monthly: 1, quarterly: 3, half_yearly: 6, yearly: 12 };

const daysIn = (year: number, month: number) => new Date(Date.UTC(year, month, 0)).getUTCDate();
const pad = (value: number) => String(value).padStart(2, "0");

/** The date `count` periods after `date`; the last day of a month stays the last day. */
export function periodsLater(date: string, frequency: Frequency, count: number): string {
  const [year = 0, month = 1, day = 1] = date.split("-").map(Number);
  const index = year * 12 + (month - 1) + count * monthsOf[frequency];
  const newYear = Math.floor(index / 12);
  const newMonth = (index % 12) + 1;
  const length = daysIn(newYear, newMonth);
  const newDay = day === daysIn(year, month) ? length : Math.min(day, length);
  return `${String(newYear)}-${pad(newMonth)}-${pad(newDay)}`;
}

const round = (value: number) => Math.round(value * 100) / 100;

function itemOf(book: JournalBook, repetition: StoredRecurringJournal) {
  const source = book.entries.find((entry) => entry.id === repetition.sourceEntryId);
  return {
    ...repetition,
    description: source?.description ?? null,
    amount: round(source?.lines.reduce((sum, line) => sum + line.amountDcDebit, 0) ?? 0),
    nextDate: repetition.status === "finished" ? null : repetition.nextDate,
  };
}

/** Posts (or saves as drafts) every occurrence due by today; gives how many it added. */
function postDue(book: JournalBook, repetition: StoredRecurringJournal): number {
  const source = book.entries.find((entry) => entry.id === repetition.sourceEntryId);
  if (source === undefined) return 0;
  const until = today();
  let added = 0;
  while (
    repetition.status === "active" &&
    repetition.nextDate <= until &&
    (repetition.endDate === null || repetition.nextDate <= repetition.endDate)
  ) {
    const posting = repetition.autoPost;
    const entry: StoredJournalEntry = {
      ...source,
      id: book.nextId(),
      date: repetition.nextDate,
      status: posting ? "posted" : "draft",
      postedOn: posting ? `${until} 12:00` : null,
      reversalOfEntryId: null,
      isFlagged: false,
      flagReason: null,
      entryNumber: posting ? book.nextNumber() : null,
      lines: source.lines.map((line) => ({ ...line, id: book.nextId() })),
    };
    book.entries.push(entry);
    repetition.lastPostedDate = repetition.nextDate;
    repetition.occurrencesPosted += 1;
    repetition.nextDate = periodsLater(repetition.nextDate, repetition.frequency, 1);
    added += 1;
  }
  if (repetition.endDate !== null && repetition.nextDate > repetition.endDate) repetition.status = "finished";
  return added;
}

const isoDate = z.string().regex(/^\d{4}-\d{2}-\d{2}$/);
const createBody = z.object({
  entryId: z.union([z.number(), z.string()]).transform(Number),
  frequency: z.enum(["monthly", "quarterly", "half_yearly", "yearly"]),
  startDate: isoDate,
  endDate: isoDate.nullish().transform((value) => value ?? null),
  autoPost: z.boolean(),
  name: z
    .string()
    .max(150)
    .nullish()
    .transform((value) => (value === null || value === undefined || value.trim() === "" ? null : value)),
});

function repetitionOr404(context: RequestContext, book: JournalBook) {
  const repetition = book.recurring.find((candidate) => String(candidate.id) === context.params.id);
  if (repetition === undefined) sendError(context.response, 404, "This repetition no longer exists.");
  return repetition;
}

function action(path: string, apply: (book: JournalBook, repetition: StoredRecurringJournal) => void): Route {
  return {
    method: "POST",
    path: `/api/v1/recurring-journals/:id/${path}`,
    handler: (context) => {
      if (requireUser(context) === null) return;
      const book = journalBookOf(context.request);
      const repetition = repetitionOr404(context, book);
      if (repetition === undefined) return;
      apply(book, repetition);
      sendJson(context.response, 200, itemOf(book, repetition));
    },
  };
}

/** Repetitions of posted manual entries: list, create (posting what is already due), pause, resume, stop. */
export const recurringJournalRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/recurring-journals",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const book = journalBookOf(context.request);
      sendJson(context.response, 200, { items: book.recurring.map((item) => itemOf(book, item)) });
    },
  },
  {
    method: "POST",
    path: "/api/v1/recurring-journals",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const book = journalBookOf(context.request);
      const body = await readBody(context.request, createBody, {
        status: 422,
        message: "Choose how often it repeats and the first date.",
      });
      const source = book.entries.find((entry) => entry.id === body.entryId);
      if (source === undefined || source.status !== "posted" || source.sourceType !== "manual") {
        sendJson(context.response, 422, { message: "Only a posted manual entry can be repeated." });
        return;
      }
      if (body.endDate !== null && body.endDate < body.startDate) {
        sendJson(context.response, 422, { message: "The last repeat cannot come before the first." });
        return;
      }
      const repetition: StoredRecurringJournal = {
        id: book.nextId(),
        name: body.name,
        sourceEntryId: source.id,
        frequency: body.frequency,
        status: "active",
        nextDate: body.startDate,
        endDate: body.endDate,
        lastPostedDate: null,
        occurrencesPosted: 0,
        autoPost: body.autoPost,
        lastError: null,
      };
      book.recurring.push(repetition);
      const occurrencesPosted = postDue(book, repetition);
      sendJson(context.response, 201, {
        id: repetition.id,
        occurrencesPosted,
        nextDate: repetition.status === "finished" ? null : repetition.nextDate,
      });
    },
  },
  action("pause", (_book, repetition) => {
    if (repetition.status === "active") repetition.status = "paused";
  }),
  action("resume", (book, repetition) => {
    if (repetition.status !== "paused") return;
    repetition.status = "active";
    repetition.lastError = null;
    postDue(book, repetition);
  }),
  action("delete", (book, repetition) => {
    book.recurring = book.recurring.filter((candidate) => candidate !== repetition);
  }),
];
