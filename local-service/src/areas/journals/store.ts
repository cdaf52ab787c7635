import type { IncomingMessage } from "node:http";
import { seedJournalEntries, seedRecurringJournals, type StoredJournalEntry } from "./seed.js";
export { accountIds } from "./seed.js";
export type { StoredJournalEntry } from "./seed.js";

export type Frequency = "monthly" | "quarterly" | "half_yearly" | "yearly";

export type StoredRecurringJournal = {
  id: number;
  name: string | null;
  sourceEntryId: number;
  frequency: Frequency;
  status: "active" | "paused" | "finished";
  nextDate: string;
  endDate: string | null;
  lastPostedDate: string | null;
  occurrencesPosted: number;
  autoPost: boolean;
  lastError: string | null;
};

export type JournalBook = {
  entries: StoredJournalEntry[];
  recurring: StoredRecurringJournal[];
  nextId: () => number;
  nextNumber: () => number;
};

const books = new Map<number, JournalBook>();

/** The journal entries of the request's working company (X-Company-Id), seeded on first use. */
export function journalBookOf(request: IncomingMessage): JournalBook {
  const companyId = Number(request.headers["x-company-id"]) || 0;
  let book = books.get(companyId);
  if (book === undefined) {
    const entries = seedJournalEntries();
    let lastId = 1000;
    let lastNumber = Math.max(...entries.map((entry) => entry.entryNumber ?? 0));
    book = {
      entries,
      recurring: seedRecurringJournals(),
      nextId: () => (lastId += 1),
      nextNumber: () => (lastNumber += 1),
    };
    books.set(companyId, book);
  }
  return book;
}

export function resetJournals(): void {
  books.clear();
}
