import {
  type RedirectRule,
  queryPairs,
  queryValue,
  unquote,
  withQuery,
} from "../foundation/navigation/redirectRules";
import { documentTypeToSlug, isDocumentType } from "../shared/documents/documentTypes";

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

/** The documents addresses that only send the browser elsewhere, by route id. */
export const documentsRedirects = {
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
} satisfies Record<string, RedirectRule>;
