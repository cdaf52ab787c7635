import { sendJson } from "../../http/respond.js";
import type { Handler, RequestContext } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { companies, companyById } from "./directorySeed.js";
import { activeCompanyId, userOf } from "./store.js";

/** The directory company the signed-in user works in, if any; null after answering 401. */
function directoryCompanyOf(context: RequestContext): { id: number | null } | null {
  const username = requireUser(context);
  if (username === null) return null;
  const user = userOf(username);
  const active = user ? activeCompanyId(user, context.request) : null;
  return { id: active !== null && companyById(active) ? active : null };
}

function searchTerms(url: URL): { term: string; limit: number } {
  const limit = Number(url.searchParams.get("limit") ?? "6");
  return {
    term: (url.searchParams.get("q") ?? "").trim().toLowerCase(),
    limit: Number.isInteger(limit) && limit > 0 ? Math.min(limit, 50) : 6,
  };
}

/**
 * A search over the records of the directory company the user works in; in any other
 * company, `otherwise` answers from the area that owns those records, or every directory
 * company's records are searched.
 */
export function directorySearch<T extends { companyId: number }>(
  records: T[],
  texts: (record: T) => Array<string | null>,
  answer: (record: T) => unknown,
  otherwise?: Handler,
): Handler {
  return (context) => {
    const company = directoryCompanyOf(context);
    if (company === null) return;
    if (company.id === null && otherwise) return otherwise(context);
    const visible = new Set(company.id === null ? companies.map((entry) => entry.id) : [company.id]);
    const { term, limit } = searchTerms(context.url);
    const found =
      term === ""
        ? []
        : records.filter(
            (record) =>
              visible.has(record.companyId) &&
              texts(record).some((text) => text?.toLowerCase().includes(term)),
          );
    sendJson(context.response, 200, found.slice(0, limit).map(answer));
  };
}
