import { documentTypeToSlug, isDocumentType } from "../documents/model/documentTypes";

/** Where a redirect route sends the browser: a full address and whether history is replaced. */
export type RedirectTarget = { href: string; replace: boolean };

type QueryPair = { key: string; raw: string };

/** The pairs of a query string ("?a=1&b=2"), each with its decoded key and its raw text. */
function queryPairs(query: string): QueryPair[] {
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

function queryValue(query: string, key: string): string | null {
  return new URLSearchParams(query.replace(/^\?/, "")).get(key);
}

function withQuery(path: string, pairs: string[]): string {
  return pairs.length === 0 ? path : `${path}?${pairs.join("&")}`;
}

/** The query kept unchanged, pair by pair. */
function keptQuery(query: string): string[] {
  return queryPairs(query).map((pair) => pair.raw);
}

/** A search value written as text or as its JSON form ("\"quote\"") reads as the text. */
function unquote(value: string | null): string | null {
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

/** The document type the older document addresses name, as it appears in URLs. */
function documentTypeSlug(query: string): string {
  const named = unquote(queryValue(query, "documentType"));
  return documentTypeToSlug(named !== null && isDocumentType(named) ? named : "invoice");
}

function withoutDocumentType(query: string): string[] {
  return queryPairs(query)
    .filter((pair) => pair.key !== "documentType")
    .map((pair) => pair.raw);
}

type Rule = (params: Record<string, string>, query: string) => RedirectTarget;

function moved(path: string, options: { keepQuery: boolean; replace: boolean }): Rule {
  return (_params, query) => ({
    href: options.keepQuery ? withQuery(path, keptQuery(query)) : path,
    replace: options.replace,
  });
}

function openCreate(path: string): Rule {
  return () => ({ href: `${path}?create=true`, replace: true });
}

/** The addresses that only send the browser elsewhere, by route id. */
export const redirectRules: Record<string, Rule> = {
  "/accounts": moved("/account", { keepQuery: true, replace: true }),
  "/contacts": moved("/contact", { keepQuery: true, replace: true }),
  "/products": moved("/product", { keepQuery: true, replace: true }),
  "/product-categories": moved("/product-category", { keepQuery: true, replace: true }),
  "/product-groups": moved("/product-group", { keepQuery: true, replace: true }),
  "/projects": moved("/project", { keepQuery: true, replace: true }),
  "/practice": moved("/settings/practice", { keepQuery: false, replace: true }),
  "/bank-statement-timeline": moved("/finance/bank-transactions", { keepQuery: false, replace: false }),
  "/helpdesk-dashboard": moved("/helpdesk", { keepQuery: false, replace: false }),
  "/settings/system-integrations": moved("/settings/extensions", { keepQuery: true, replace: true }),
  "/settings/company-access": moved("/settings/accountants", { keepQuery: false, replace: true }),
  "/finance/vat-codes": moved("/finance/tax-codes", { keepQuery: false, replace: false }),
  "/finance/vat-report-sections": moved("/finance/tax-report-sections", { keepQuery: false, replace: false }),
  "/report/vat-declaration": moved("/report/tax-return", { keepQuery: false, replace: false }),
  "/profile/account-settings": moved("/profile#preferences", { keepQuery: false, replace: false }),
  "/crm/mailing-list-contacts/": moved("/crm/mailing-lists", { keepQuery: false, replace: false }),
  "/account/create": (_params, query) => {
    const role = unquote(queryValue(query, "role")) === "supplier" ? "supplier" : "customer";
    const person = unquote(queryValue(query, "person")) === "true";
    const pairs = [`create=${role}`, ...(person ? ["createPerson=true"] : [])];
    return { href: withQuery("/account", pairs), replace: true };
  },
  "/product-category/create": openCreate("/product-category"),
  "/project/tasks/create": openCreate("/project/tasks"),
  "/project/teams/create": openCreate("/project/teams"),
  "/documents/": (_params, query) => ({
    href: withQuery(`/documents/${documentTypeSlug(query)}`, withoutDocumentType(query)),
    replace: true,
  }),
  "/documents/create": (_params, query) => ({
    href: withQuery(`/documents/${documentTypeSlug(query)}/create`, withoutDocumentType(query)),
    replace: true,
  }),
  "/documents/$id/edit": (params, query) => ({
    href: withQuery(
      `/documents/${documentTypeSlug(query)}/edit/${encodeURIComponent(params.id ?? "")}`,
      withoutDocumentType(query),
    ),
    replace: true,
  }),
};

export const redirectRouteIds = Object.keys(redirectRules);

/** The target of a redirect route for the given path parameters and raw query ("?…" or ""). */
export function resolveRedirect(
  routeId: string,
  params: Record<string, string>,
  query: string,
): RedirectTarget | null {
  const rule = redirectRules[routeId];
  return rule ? rule(params, query) : null;
}
