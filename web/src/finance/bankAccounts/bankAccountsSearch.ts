import type { SearchOutput } from "../../foundation/format/searchSchema";
import { makeListSearchSchema } from "../../foundation/table/listSearchSchema";

/** The bank-account list's address: bank name ascending, 25 a page. */
export const bankAccountsSearchSchema = makeListSearchSchema({
  pageSize: 25,
  sort: "bankName",
  direction: "asc",
});
export type BankAccountsSearch = SearchOutput<typeof bankAccountsSearchSchema.shape>;
export const bankAccountsSearchDefaults = {
  page: 1,
  pageSize: 25,
  sort: "bankName",
  direction: "asc",
  search: "",
} as const;
