import type { IncomingMessage } from "node:http";
import {
  accounts,
  companies,
  companyById,
  demoCompanyId,
  directoryUser,
  documents,
  moduleKeys,
  products,
  type DirectoryUser,
} from "./directorySeed.js";
import { readJson, sendError, sendJson } from "../../http/respond.js";
import type { Handler, RequestContext, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { bearerToken } from "../../session/requestParts.js";
import { issueAccessToken, validAccessToken } from "../../session/sessions.js";
import { laterHandler } from "../laterHandler.js";

const AREA = "company-directory";

/** Users of the directory who opened the demo company. */
const joinedDemo = new Set<string>();

function tokenUser(request: IncomingMessage): string | null {
  const token = bearerToken(request);
  return token === null ? null : (validAccessToken(token)?.username ?? null);
}

function companyIdsOf(user: DirectoryUser): number[] {
  return joinedDemo.has(user.email) ? [...user.companyIds, demoCompanyId] : user.companyIds;
}

/** The company the request works in: the X-Company-Id header when the user may, else the first. */
function activeCompanyId(user: DirectoryUser, request: IncomingMessage): number | null {
  const ids = companyIdsOf(user);
  const asked = Number(request.headers["x-company-id"]);
  if (ids.includes(asked)) return asked;
  return ids[0] ?? null;
}

function currentUser(user: DirectoryUser, request: IncomingMessage) {
  const activeId = activeCompanyId(user, request);
  const active = activeId === null ? undefined : companyById(activeId);
  return {
    firstName: user.firstName,
    lastName: user.lastName,
    email: user.email,
    locale: user.locale,
    registerConfirmed: user.registerConfirmed,
    verifyUrl: null,
    hasCompany: companyIdsOf(user).length > 0,
    companies: companyIdsOf(user).map((id) => ({
      id,
      name: companyById(id)?.name ?? String(id),
      isActive: id === activeId,
      onThisSite: true,
      brandName: "Kestrane",
      viaPractice: false,
    })),
    permissions: user.permissions,
    demoCompany: {
      available: user.registerConfirmed,
      active: activeId === demoCompanyId,
      joined: joinedDemo.has(user.email),
      companyId: joinedDemo.has(user.email) ? demoCompanyId : null,
    },
    taxTerm: active?.taxTerm ?? "VAT",
    taxRegime: active?.taxRegime ?? "vat_eu",
    countryCode: active?.countryCode ?? null,
    showReportsMenu: active?.showReportsMenu ?? false,
    pendingInvitationCount: 0,
    ownerId: null,
    ownerContactId: null,
  };
}

function settingsOf(user: DirectoryUser) {
  return {
    values: {
      languageCode: user.locale,
      rowsPerTable: 25,
      startPage: user.startPage,
      areYouSureDisabled: false,
    },
    formatting: {
      dateFormat: "d-m-Y",
      separatorDecimal: ".",
      separatorThousand: ",",
      currencySymbol: "$",
      currencySpacing: "",
      currencyPlacement: "symbol_before",
      currencyCode: "USD",
    },
    options: { rowsPerTable: [10, 25, 50, 100] },
  };
}

/** Answers for the directory's users; every other user passes on to the areas listed later. */
function forDirectoryUser(
  path: string,
  answer: (user: DirectoryUser, context: RequestContext) => unknown,
): Handler {
  const otherwise = laterHandler(AREA, "GET", path);
  return (context) => {
    const user = directoryUser(tokenUser(context.request) ?? "");
    if (!user) return otherwise(context);
    sendJson(context.response, 200, answer(user, context));
  };
}

/** Companies whose records a search may show: the directory user's active one, else every company. */
function searchableCompanies(context: RequestContext): Set<number> | null {
  const username = requireUser(context);
  if (username === null) return null;
  const user = directoryUser(username);
  if (!user) return new Set(companies.map((company) => company.id));
  const active = activeCompanyId(user, context.request);
  return new Set(active === null ? [] : [active]);
}

function searchTerms(url: URL): { term: string; limit: number } {
  const limit = Number(url.searchParams.get("limit") ?? "6");
  return {
    term: (url.searchParams.get("q") ?? "").trim().toLowerCase(),
    limit: Number.isInteger(limit) && limit > 0 ? Math.min(limit, 50) : 6,
  };
}

function search<T extends { companyId: number }>(
  records: T[],
  texts: (record: T) => Array<string | null>,
  answer: (record: T) => unknown,
): Handler {
  return (context) => {
    const visible = searchableCompanies(context);
    if (visible === null) return;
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
  reset: () => joinedDemo.clear(),
  routes: [
    {
      method: "GET",
      path: "/api/v1/me",
      handler: forDirectoryUser("/api/v1/me", (user, { request }) => currentUser(user, request)),
    },
    {
      method: "GET",
      path: "/api/v1/me/settings",
      handler: forDirectoryUser("/api/v1/me/settings", (user) => settingsOf(user)),
    },
    {
      method: "GET",
      path: "/api/v1/extensions",
      handler: (context) => {
        const username = requireUser(context);
        if (username === null) return;
        const user = directoryUser(username);
        const activeId = user ? activeCompanyId(user, context.request) : null;
        const enabled = user ? (companyById(activeId ?? -1)?.modules ?? []) : moduleKeys;
        sendJson(context.response, 200, {
          integrations: moduleKeys.map((key, index) => ({
            id: index + 1,
            label: key.replace(/_/g, " ").replace(/^./, (letter) => letter.toUpperCase()),
            integrationType: key,
            category: "app",
            isActive: enabled.includes(key),
            hasSettingsButton: false,
            settingUrl: null,
          })),
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/demo-company/join",
      handler: (context) => {
        const username = requireUser(context);
        if (username === null) return;
        const user = directoryUser(username);
        if (!user || !user.registerConfirmed) {
          sendError(context.response, 403, "The demo company is not available to this user.");
          return;
        }
        joinedDemo.add(user.email);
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
      ),
    },
    {
      method: "GET",
      path: "/api/v1/products/search",
      handler: search(
        products,
        (record) => [record.name, record.articleCode],
        ({ id, name, articleCode, isGroup }) => ({ id, name, articleCode, isGroup }),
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
      // Test control: a session for a directory user without the sign-in form.
      method: "POST",
      path: "/__test/sign-in-as",
      handler: async ({ request, response }) => {
        const body = (await readJson(request)) as { email?: unknown } | null;
        const user = typeof body?.email === "string" ? directoryUser(body.email) : undefined;
        if (!user) {
          sendError(response, 404, "No such user in the directory.");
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
