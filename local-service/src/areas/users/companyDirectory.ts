import { accounts, companies, companyById, demoCompanyId, documents, products } from "./directorySeed.js";
import { z } from "zod";
import { readBody, textField } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { Handler, RequestContext, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { issueAccessToken } from "../../session/sessions.js";
import { accountSearch } from "../accounts/routes.js";
import { productSearch } from "../products/routes.js";
import { activeCompanyId, userOf } from "./store.js";

const AREA = "company-directory";

const signInAsBody = z.object({ email: textField });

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
function search<T extends { companyId: number }>(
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

export const companyDirectory: RouteModule = {
  name: AREA,
  routes: [
    {
      method: "POST",
      path: "/api/v1/demo-company/join",
      handler: (context) => {
        const username = requireUser(context);
        if (username === null) return;
        const user = userOf(username);
        if (!user?.demoCompanyOffered || !user.registerConfirmed) {
          sendError(context.response, 403, "The demo company is not available to this user.");
          return;
        }
        user.joinedDemo = true;
        sendJson(context.response, 200, { companyId: demoCompanyId });
      },
    },
    {
      method: "GET",
      path: "/api/v1/accounts/search",
      handler: search(
        accounts,
        (record) => [record.name, record.accountNumber],
        ({ id, name, accountNumber }) => ({ id, name, accountNumber }),
        accountSearch,
      ),
    },
    {
      method: "GET",
      path: "/api/v1/products/search",
      handler: search(
        products,
        (record) => [record.name, record.articleCode],
        ({ id, name, articleCode, isGroup }) => ({ id, name, articleCode, isGroup }),
        productSearch,
      ),
    },
    {
      method: "GET",
      path: "/api/v1/documents/search",
      handler: search(
        documents,
        (record) => [record.documentNumber, record.accountName],
        ({ id, documentType, documentNumber, accountName }) => ({
          id,
          documentType,
          documentNumber,
          accountName,
        }),
      ),
    },
    {
      // Test control: a session for any user without the sign-in form.
      method: "POST",
      path: "/__test/sign-in-as",
      handler: async ({ request, response }) => {
        const { email } = await readBody(request, signInAsBody);
        const user = userOf(email);
        if (!user) {
          sendError(response, 404, "No such user.");
          return;
        }
        sendJson(response, 200, { token: issueAccessToken(user.email) });
      },
    },
    {
      // Test stand-in for the analytics provider's tag script: records that it ran.
      method: "GET",
      path: "/analytics/gtag.js",
      handler: ({ response }) => {
        const script = "window.__analyticsScriptLoaded = (window.__analyticsScriptLoaded || 0) + 1;\n";
        response.writeHead(200, {
          "Content-Type": "text/javascript; charset=utf-8",
          "Content-Length": Buffer.byteLength(script),
          "Cache-Control": "no-store",
        });
        response.end(script);
      },
    },
  ],
};
