import { searchChoiceOr, type SearchOutput } from "../../foundation/format/searchSchema";
import { listSearchDefaults, listSearchSchema } from "../../foundation/table/listSearchSchema";

/** The expense list's address: the list keys and the transaction type, money out unless chosen. */
export const expensesSearchSchema = listSearchSchema.extend({
  type: searchChoiceOr(["debit", "credit", "all"], "debit"),
});
export type ExpensesSearch = SearchOutput<typeof expensesSearchSchema.shape>;
export const expensesSearchDefaults = { ...listSearchDefaults, type: "debit" } as const;
