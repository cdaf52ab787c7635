import type { SearchOutput } from "../../foundation/format/searchSchema";
import { makeListSearchSchema } from "../../foundation/table/listSearchSchema";

/** The ledger-account list's address: code ascending, 25 a page. */
export const ledgerAccountsSearchSchema = makeListSearchSchema({
  pageSize: 25,
  sort: "code",
  direction: "asc",
});
export type LedgerAccountsSearch = SearchOutput<typeof ledgerAccountsSearchSchema.shape>;
export const ledgerAccountsSearchDefaults = {
  page: 1,
  pageSize: 25,
  sort: "code",
  direction: "asc",
  search: "",
} as const;

/** The tax-code list's address: code ascending, 25 a page. */
export const taxCodesSearchSchema = makeListSearchSchema({ pageSize: 25, sort: "taxCode", direction: "asc" });
export type TaxCodesSearch = SearchOutput<typeof taxCodesSearchSchema.shape>;
export const taxCodesSearchDefaults = {
  page: 1,
  pageSize: 25,
  sort: "taxCode",
  direction: "asc",
  search: "",
} as const;
