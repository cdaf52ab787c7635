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
