import { searchText, type SearchOutput } from "../foundation/format/searchSchema";
import { makeListSearchSchema } from "../foundation/table/listSearchSchema";

/** The e-mail designs list's address: list parameters, language and type. */
export const emailDesignsSearchSchema = makeListSearchSchema({
  pageSize: 25,
  sort: "createdOn",
  direction: "desc",
}).extend({
  locale: searchText(),
  designType: searchText(),
});

export type EmailDesignsSearch = SearchOutput<typeof emailDesignsSearchSchema.shape>;

export const emailDesignsSearchDefaults = {
  page: 1,
  pageSize: 25,
  sort: "createdOn",
  direction: "desc",
  search: "",
} as const;
