import { z } from "zod";

// Search values arrive parsed by the router (see `parseSearchValue`): "2" reads as the
// number 2 and "true" as a boolean, so text keys accept numbers too. A value of the
// wrong shape is dropped (or replaced by its default) instead of failing the page.

/** Optional text; a number reads as its digits. */
export const searchText = () =>
  z
    .union([z.string(), z.number()])
    .transform((value) => String(value))
    .optional()
    .catch(undefined);

/** Optional text that is not blank. */
export const nonEmptySearchText = () =>
  z
    .union([z.string(), z.number()])
    .transform((value) => String(value))
    .refine((value) => value.trim() !== "")
    .optional()
    .catch(undefined);

/** Optional flag from `true`/`false`, written as a boolean or as text. */
export const searchFlag = () =>
  z
    .union([z.boolean(), z.literal("true"), z.literal("false")])
    .transform((value) => value === true || value === "true")
    .optional()
    .catch(undefined);

/**
 * How the router reads one search value: JSON where that gives the same text back,
 * otherwise the text as written. So `?page=2` is the number 2 and `?open=true` a flag,
 * while a token of 23 digits, "007" or "1e3" stay the texts they are.
 */
export function parseSearchValue(raw: string): unknown {
  let parsed: unknown;
  try {
    parsed = JSON.parse(raw);
  } catch {
    return raw;
  }
  if (typeof parsed === "number" && String(parsed) !== raw) return raw;
  return parsed;
}
