import type { IncomingMessage } from "node:http";
import { companyById } from "../users/store.js";
import { seedBankAccounts, type StoredBankAccount } from "./seed.js";
export type { StoredBankAccount } from "./seed.js";

export type BankBook = { country: string; accounts: StoredBankAccount[]; nextId: () => number };
export type StoredLogo = { type: string; bytes: Buffer };

const books = new Map<number, BankBook>();
const logos = new Map<string, StoredLogo>();

/** The company's country: the directory's, else the demo company's Netherlands. */
function countryOf(companyId: number): string {
  return companyById(companyId)?.countryCode ?? "NL";
}

/** The bank accounts of the request's working company (X-Company-Id), seeded on first use. */
export function bankBookOf(request: IncomingMessage): BankBook {
  const companyId = Number(request.headers["x-company-id"]) || 0;
  let book = books.get(companyId);
  if (book === undefined) {
    const country = countryOf(companyId);
    let last = 100;
    book = { country, accounts: seedBankAccounts(country), nextId: () => (last += 1) };
    books.set(companyId, book);
  }
  return book;
}

export function storeLogo(name: string, logo: StoredLogo): void {
  logos.set(name, logo);
}

export function storedLogo(name: string): StoredLogo | undefined {
  return logos.get(name);
}

export function resetBankAccounts(): void {
  books.clear();
  logos.clear();
}
