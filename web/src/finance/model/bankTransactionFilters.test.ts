import { describe, expect, it } from "vitest";
import {
  hasTransactionFilters,
  transactionAccountLabel,
  transactionsQueryText,
  type TransactionFilters,
} from "./bankTransactionFilters";

const plain: TransactionFilters = { page: 1, pageSize: 50, search: "", flow: "all", matched: "all" };

describe("bank transaction filters", () => {
  it.each([
    [{}, "page=1&pageSize=50&search=", false],
    [{ flow: "in" }, "page=1&pageSize=50&search=&direction=credit", true],
    [{ flow: "out" }, "page=1&pageSize=50&search=&direction=debit", true],
    [{ matched: "unmatched" }, "page=1&pageSize=50&search=&matched=unmatched", true],
    [
      { fromDate: "2026-11-01", toDate: "2026-11-30" },
      "page=1&pageSize=50&search=&fromDate=2026-11-01&toDate=2026-11-30",
      true,
    ],
    [{ bankAccountId: "2", page: 3 }, "page=3&pageSize=50&search=&bankAccountId=2", true],
    [{ search: "rent & fees" }, "page=1&pageSize=50&search=rent+%26+fees", false],
  ] as const)("%j asks %s (filtered: %s)", (change, query, filtered) => {
    const filters = { ...plain, ...change };
    expect(transactionsQueryText(filters)).toBe(query);
    expect(hasTransactionFilters(filters)).toBe(filtered);
  });

  it.each([
    [
      { id: "1", bankName: "ING", iban: "NL91INGB0001234567", accountNumber: "123" },
      "ING · NL91INGB0001234567",
    ],
    [{ id: "2", bankName: "Rabobank", iban: null, accountNumber: "3300 1234 56" }, "Rabobank · 3300 1234 56"],
    [{ id: "3", bankName: null, iban: "", accountNumber: "77" }, "77"],
    [{ id: "4", bankName: null, iban: null, accountNumber: null }, "4"],
  ])("names %j %s", (account, label) => {
    expect(transactionAccountLabel(account)).toBe(label);
  });
});
