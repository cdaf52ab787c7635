import type { IncomingMessage } from "node:http";
import {
  seedDemandInvoices,
  seedHouseholds,
  type StoredDemandInvoice,
  type StoredHousehold,
} from "./seed.js";

export type SocietyBook = {
  households: StoredHousehold[];
  invoices: StoredDemandInvoice[];
  nextInvoice: () => { id: number; number: string };
};

/** What a test makes the next batch at an offset do: fail with a message, or answer without progress. */
export type BatchTrouble = { offset: number; kind: "fail" | "stall"; message: string };

const books = new Map<number, SocietyBook>();
let troubles: BatchTrouble[] = [];

function newBook(): SocietyBook {
  const households = seedHouseholds();
  const invoices = seedDemandInvoices(households);
  let last = invoices.length;
  return {
    households,
    invoices,
    nextInvoice: () => {
      last += 1;
      return { id: last, number: `MB-2026-${String(last).padStart(4, "0")}` };
    },
  };
}

/** The society of the request's working company (X-Company-Id), seeded on first use. */
export function societyOf(request: IncomingMessage): SocietyBook {
  const companyId = Number(request.headers["x-company-id"]) || 0;
  let book = books.get(companyId);
  if (book === undefined) {
    book = newBook();
    books.set(companyId, book);
  }
  return book;
}

export function addBatchTrouble(trouble: BatchTrouble): void {
  troubles.push(trouble);
}

/** The trouble set up for a batch at `offset`, used up by this call. */
export function takeBatchTrouble(offset: number): BatchTrouble | undefined {
  const index = troubles.findIndex((trouble) => trouble.offset === offset);
  if (index === -1) return undefined;
  return troubles.splice(index, 1)[0];
}

export function resetSociety(): void {
  books.clear();
  troubles = [];
}
