/** The filters of the bank-transactions list as its address holds them. */
export type TransactionFilters = {
  page: number;
  pageSize: number;
  search: string;
  fromDate?: string;
  toDate?: string;
  flow: "all" | "in" | "out";
  matched: "all" | "matched" | "unmatched";
  bankAccountId?: string;
};

const directions = { in: "credit", out: "debit" } as const;

/** The request's query text: the service names money in `credit` and money out `debit`. */
export function transactionsQueryText(filters: TransactionFilters): string {
  const query = new URLSearchParams({
    page: String(filters.page),
    pageSize: String(filters.pageSize),
    search: filters.search,
  });
  if (filters.fromDate) query.set("fromDate", filters.fromDate);
  if (filters.toDate) query.set("toDate", filters.toDate);
  if (filters.flow !== "all") query.set("direction", directions[filters.flow]);
  if (filters.matched !== "all") query.set("matched", filters.matched);
  if (filters.bankAccountId) query.set("bankAccountId", filters.bankAccountId);
  return query.toString();
}

/** Whether a toolbar filter is set (the search box has its own clearing). */
export function hasTransactionFilters(filters: TransactionFilters): boolean {
  return (
    Boolean(filters.fromDate || filters.toDate || filters.bankAccountId) ||
    filters.flow !== "all" ||
    filters.matched !== "all"
  );
}

/** The toolbar's filters all cleared, back on the first page. */
export const clearedTransactionFilters = {
  fromDate: undefined,
  toDate: undefined,
  flow: "all",
  matched: "all",
  bankAccountId: undefined,
  page: 1,
} as const;

/** An account as the account select names it: bank name and IBAN (else number), else its id. */
export function transactionAccountLabel(account: {
  id: string;
  bankName: string | null;
  iban: string | null;
  accountNumber: string | null;
}): string {
  const parts = [account.bankName, account.iban || account.accountNumber].filter(
    (part): part is string => part !== null && part !== "",
  );
  return parts.length > 0 ? parts.join(" · ") : account.id;
}
