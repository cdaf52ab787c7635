import { searchChoiceOr, searchText, type SearchOutput } from "../../foundation/format/searchSchema";
import { makeListSearchSchema } from "../../foundation/table/listSearchSchema";

/** The bank-transactions list's address: 50 a page, the period, direction, match state and account. */
export const bankTransactionsSearchSchema = makeListSearchSchema({ pageSize: 50 }).extend({
  fromDate: searchText(),
  toDate: searchText(),
  flow: searchChoiceOr(["all", "in", "out"], "all"),
  matched: searchChoiceOr(["all", "matched", "unmatched"], "all"),
  bankAccountId: searchText(),
});
export type BankTransactionsSearch = SearchOutput<typeof bankTransactionsSearchSchema.shape>;
export const bankTransactionsSearchDefaults = {
  page: 1,
  pageSize: 50,
  search: "",
  flow: "all",
  matched: "all",
} as const;
