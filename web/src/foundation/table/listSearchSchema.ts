import {
  searchChoice,
  searchChoiceOr,
  searchFlag,
  searchPositiveInt,
  searchSchema,
  searchText,
  searchTextList,
  searchTextOr,
  type SearchOutput,
} from "../format/searchSchema";

export type ListSearchDefaults = {
  pageSize?: number;
  sort?: string;
  direction?: "asc" | "desc";
};

const directions = ["asc", "desc"] as const;

// A value of the wrong shape falls back to its default.
function listSearchShape(defaults: ListSearchDefaults = {}) {
  return {
    page: searchPositiveInt(1),
    pageSize: searchPositiveInt(defaults.pageSize ?? 25),
    sort: defaults.sort === undefined ? searchText() : searchTextOr(defaults.sort),
    direction:
      defaults.direction === undefined
        ? searchChoice(directions)
        : searchChoiceOr(directions, defaults.direction),
    search: searchTextOr(""),
    searchFields: searchTextList(),
    filters: searchText(),
  };
}

/**
 * The values a list has when its address leaves them out; list routes strip them from the
 * address again (`stripSearchParams`), so that addresses stay as short as they were typed.
 */
export const listSearchDefaults = { page: 1, pageSize: 25, search: "" } as const;

/** A list route's search schema; a list adds its own keys with `.extend`. */
export function makeListSearchSchema(defaults: ListSearchDefaults = {}) {
  return searchSchema(listSearchShape(defaults));
}

/** The search parameters of a list with no defaults of its own. */
export const listSearchSchema = makeListSearchSchema();

export type ListSearch = SearchOutput<typeof listSearchSchema.shape>;

/** Lists whose create form opens from the address (`create` = true). */
export const createFlagListSearch = listSearchSchema.extend({ create: searchFlag() });

/** Lists whose create dialog opens from the address (`modal` = "new"). */
export const newModalListSearch = listSearchSchema.extend({ modal: searchChoice(["new"]) });
