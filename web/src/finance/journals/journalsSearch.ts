import { searchSchema, searchText, type SearchOutput } from "../../foundation/format/searchSchema";
import { makeListSearchSchema } from "../../foundation/table/listSearchSchema";

/** The journal-entry list's address: newest first, 25 a page, and the ledger account it is narrowed to. */
export const journalEntriesSearchSchema = makeListSearchSchema({
  pageSize: 25,
  sort: "date",
  direction: "desc",
}).extend({ ledgerAccountId: searchText() });
export type JournalEntriesSearch = SearchOutput<typeof journalEntriesSearchSchema.shape>;
export const journalEntriesSearchDefaults = {
  page: 1,
  pageSize: 25,
  sort: "date",
  direction: "desc",
  search: "",
} as const;

/** The manual-journal editor's address: the bank statement line it is raised from, if any. */
export const manualJournalSearchSchema = searchSchema({ bankStatementLineId: searchText() });
