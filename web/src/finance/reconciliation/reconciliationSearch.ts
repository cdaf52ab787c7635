import {
  searchChoice,
  searchChoiceOr,
  searchSchema,
  searchStringOr,
  type SearchOutput,
} from "../../foundation/format/searchSchema";
import { reconciliationBandKeys } from "../model/reconciliationPiles";

/** The statement page's address: the search, the direction and the pile shown. */
export const statementSearchSchema = searchSchema({
  search: searchStringOr(""),
  debitCredit: searchChoiceOr(["all", "debit", "credit"], "all"),
  band: searchChoice(reconciliationBandKeys),
});
export type StatementSearch = SearchOutput<typeof statementSearchSchema.shape>;
export const statementSearchDefaults = { search: "", debitCredit: "all" } as const;
