import { searchChoice, searchFlag, type SearchOutput } from "../foundation/format/searchSchema";
import { listSearchSchema } from "../foundation/table/listSearchSchema";

const accountRoles = ["customer", "supplier"] as const;

/** The customers and suppliers list: its role filter and the quick-create dialog it opens. */
export const accountListSearch = listSearchSchema.extend({
  role: searchChoice(accountRoles),
  create: searchChoice(accountRoles),
  createPerson: searchFlag(),
});

export type AccountListSearch = SearchOutput<typeof accountListSearch.shape>;
