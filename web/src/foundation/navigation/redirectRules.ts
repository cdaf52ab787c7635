import { redirect } from "@tanstack/react-router";

/** Where a redirect route sends the browser: a full address and whether history is replaced. */
export type RedirectTarget = { href: string; replace: boolean };

type QueryPair = { key: string; raw: string };

/** The pairs of a query string ("?a=1&b=2"), each with its decoded key and its raw text. */
export function queryPairs(query: string): QueryPair[] {
  return query
    .replace(/^\?/, "")
    .split("&")
    .filter((raw) => raw !== "")
    .map((raw) => {
      const key = raw.split("=")[0] ?? "";
      try {
        return { key: decodeURIComponent(key.replace(/\+/g, " ")), raw };
      } catch {
        return { key, raw };
      }
    });
}

export function queryValue(query: string, key: string): string | null {
  return new URLSearchParams(query.replace(/^\?/, "")).get(key);
}

export function withQuery(path: string, pairs: string[]): string {
  return pairs.length === 0 ? path : `${path}?${pairs.join("&")}`;
}

/** The query kept unchanged, pair by pair. */
export function keptQuery(query: string): string[] {
  return queryPairs(query).map((pair) => pair.raw);
}

/** A search value written as text or as its JSON form ("\"quote\"") reads as the text. */
export function unquote(value: string | null): string | null {
  if (value === null) return null;
  if (value.length >= 2 && value.startsWith('"') && value.endsWith('"')) {
    try {
      const parsed: unknown = JSON.parse(value);
      return typeof parsed === "string" ? parsed : value;
    } catch {
      return value;
    }
  }
  return value;
}

/** A redirect route's rule: its target for the path parameters and the raw query ("?…" or ""). */
export type RedirectRule = (params: Record<string, string>, query: string) => RedirectTarget;

export function moved(path: string, options: { keepQuery: boolean; replace: boolean }): RedirectRule {
  return (_params, query) => ({
    href: options.keepQuery ? withQuery(path, keptQuery(query)) : path,
    replace: options.replace,
  });
}

export function openCreate(path: string): RedirectRule {
  return () => ({ href: `${path}?create=true`, replace: true });
}

/** A route's `beforeLoad` that sends the browser where the rule says. */
export function followRedirect(rule: RedirectRule) {
  return ({ params, location }: { params: Record<string, string>; location: { searchStr: string } }) => {
    const target = rule(params, location.searchStr);
    throw redirect({ href: target.href, replace: target.replace });
  };
}
