import type { IncomingMessage } from "node:http";
import {
  menuLinesSeed,
  ordersSeed,
  storesSeed,
  type StoredMenuLine,
  type StoredOrder,
  type StoredStore,
} from "./seed.js";
export type { StoredOrder, StoredStore } from "./seed.js";

export type StoredImage = { type: string; bytes: Buffer };

/** One company's web shops: stores, menus, ranges and orders. */
export type StoreBook = {
  stores: StoredStore[];
  menuLines: Map<number, StoredMenuLine[]>;
  /** A store's own range by product id; no entry: the store follows the "Sell in web shop" switch. */
  ranges: Map<number, Set<number>>;
  orders: StoredOrder[];
  nextId: number;
};

/** The first store sells an own range of sixty products; the second follows the switch. */
function seedBook(): StoreBook {
  return {
    stores: storesSeed(),
    menuLines: menuLinesSeed(),
    ranges: new Map([[1, new Set(Array.from({ length: 60 }, (_, index) => index + 1))]]),
    orders: ordersSeed(),
    nextId: 100,
  };
}

const books = new Map<number, StoreBook>();
/** Uploaded pictures by stored name; the names are random, so they are kept for every company. */
export const images = new Map<string, StoredImage>();

export function resetStores(): void {
  books.clear();
  images.clear();
}

/** The stores of the request's working company (X-Company-Id), seeded on first use. */
export function bookOf(request: IncomingMessage): StoreBook {
  const companyId = Number(request.headers["x-company-id"]) || 0;
  let book = books.get(companyId);
  if (!book) {
    book = seedBook();
    books.set(companyId, book);
  }
  return book;
}

export function nextId(book: StoreBook): number {
  book.nextId += 1;
  return book.nextId;
}
