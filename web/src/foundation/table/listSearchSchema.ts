import { z } from "zod";
import { searchFlag } from "../format/searchValues";

export type ListSearchDefaults = {
  pageSize?: number;
  sort?: string;
  direction?: "asc" | "desc";
};

// Search values arrive parsed by the router ("2" as 2, "true" as true), so text keys
// accept numbers too; a value of the wrong shape falls back to its default.
const textValue = z.union([z.string(), z.number()]).transform((value) => String(value));

function positive(fallback: number) {
  return z.coerce.number().int().positive().catch(fallback).default(fallback);
}

/** The shape of a list's search parameters with the list's own defaults. */
export function listSearchShape(defaults: ListSearchDefaults = {}) {
  const pageSize = defaults.pageSize ?? 25;
  return {
    page: positive(1),
    pageSize: positive(pageSize),
    sort:
      defaults.sort === undefined
        ? textValue.optional().catch(undefined)
        : textValue.catch(defaults.sort).default(defaults.sort),
    direction:
      defaults.direction === undefined
        ? z.enum(["asc", "desc"]).optional().catch(undefined)
        : z.enum(["asc", "desc"]).catch(defaults.direction).default(defaults.direction),
    search: textValue.catch("").default(""),
    searchFields: z.array(z.string()).optional().catch(undefined),
    filters: textValue.optional().catch(undefined),
  };
}

/**
 * The values a list has when its address leaves them out; list routes strip them from the
 * address again (`stripSearchParams`), so that addresses stay as short as they were typed.
 */
export const listSearchDefaults = { page: 1, pageSize: 25, search: "" } as const;

/** A list route's search schema; a list adds its own keys with `.extend`. */
export function makeListSearchSchema(defaults: ListSearchDefaults = {}) {
  return z.object(listSearchShape(defaults));
}

/** The search parameters of a list with no defaults of its own. */
export const listSearchSchema = makeListSearchSchema();

export type ListSearch = z.infer<typeof listSearchSchema>;

/** Lists whose create form opens from the address (`create` = true). */
export const createFlagListSearch = listSearchSchema.extend({ create: searchFlag() });

/** Lists whose create dialog opens from the address (`modal` = "new"). */
export const newModalListSearch = listSearchSchema.extend({
  modal: z.literal("new").optional().catch(undefined),
});
