import type { IncomingMessage } from "node:http";
import { seedConnections, seedFeedSettings, type FeedSettings, type StoredConnection } from "./seed.js";

export type FeedBook = {
  settings: FeedSettings;
  connections: StoredConnection[];
  /** Link tokens handed out and not yet used, with the connection they reconnect. */
  linkTokens: Map<string, number | null>;
  nextId: () => number;
};

const books = new Map<number, FeedBook>();

export const reconnectMessage = "The bank asks you to log in again before it sends more transactions.";

/** What the test controls changed: applied to every company's feeds, now and when first used. */
export type FeedControls = Partial<FeedSettings> & { needsReconnect?: number };
let controls: FeedControls[] = [];

function applyControl(book: FeedBook, control: FeedControls): void {
  if (control.enabled !== undefined) book.settings.enabled = control.enabled;
  if (control.oauthBanks !== undefined) book.settings.oauthBanks = control.oauthBanks;
  const connection = book.connections.find((each) => each.id === control.needsReconnect);
  if (connection !== undefined) {
    Object.assign(connection, {
      needsReconnect: true,
      lastError: reconnectMessage,
    });
  }
}

export function controlFeeds(control: FeedControls): void {
  controls.push(control);
  for (const book of books.values()) applyControl(book, control);
}

/** The bank feeds of the request's working company (X-Company-Id), seeded on first use. */
export function feedBookOf(request: IncomingMessage): FeedBook {
  const companyId = Number(request.headers["x-company-id"]) || 0;
  let book = books.get(companyId);
  if (book === undefined) {
    let lastId = 100;
    book = {
      settings: seedFeedSettings(),
      connections: seedConnections(),
      linkTokens: new Map(),
      nextId: () => (lastId += 1),
    };
    for (const control of controls) applyControl(book, control);
    books.set(companyId, book);
  }
  return book;
}

export function resetFeeds(): void {
  books.clear();
  controls = [];
}
