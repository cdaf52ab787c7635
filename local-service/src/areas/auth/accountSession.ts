import { Readable } from "node:stream";
import type { IncomingMessage } from "node:http";
import { demoSettings, demoUser } from "../users/seed.js";
import { registerLanguages } from "./registerOptions.js";
import { resetSignupAccounts, signupAccount, signupCompany, type SignupAccount } from "../users/store.js";
import { readJson, sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { bearerToken, isNativeClient } from "../../session/requestParts.js";
import { issueAccessToken, issueRefreshToken, validAccessToken } from "../../session/sessions.js";
import { pendingInvitationsOf, resetCompanyAccess } from "../users/companyAccess.js";
import { laterHandler } from "../laterHandler.js";
import { confirmationLink } from "./registration.js";

const AREA = "account-session";
const SWITCH_USER = "_switch_user";

/** Preference values each user saved, over the seeded defaults. */
const savedPreferences = new Map<string, Record<string, unknown>>();

const preferenceOptions = {
  languages: Object.fromEntries(registerLanguages.map((language) => [language.value, language.label])),
  dateFormats: { "d-m-Y": "31-12-2026", "m/d/Y": "12/31/2026", "Y-m-d": "2026-12-31", "d.m.Y": "31.12.2026" },
  documentFilters: { all: "All documents", open: "Open", unpaid: "Unpaid" },
  sortAccount: { "name asc": "Name", "accountNumber asc": "Account number" },
  sortDocument: { "date desc": "Newest first", "date asc": "Oldest first", "number desc": "Number" },
  sortProduct: { "name asc": "Name", "articleCode asc": "Article code" },
  timesheetViews: { week: "Week", day: "Day" },
  timeFormats: { "24h": "24 hours", "12h": "12 hours" },
  timeDisplays: { decimal: "Decimal (1.50)", clock: "Hours and minutes (1:30)" },
  startPages: { "/dashboard": "Dashboard", "/documents/invoice": "Invoices", "/account": "Accounts" },
  rowsPerTable: [10, 25, 50, 100],
  timeZones: ["Europe/Amsterdam", "Asia/Kolkata", "America/New_York", "America/Los_Angeles"],
};

const defaultPreferences = {
  ...demoSettings.values,
  documentFilter: "all",
  showTableTotals: true,
  showStockQuantity: false,
  addressOnOneLine: false,
  timeZoneCode: "Europe/Amsterdam",
  timesheetView: "week",
  timeFormat: "24h",
  timeDisplay: "decimal",
  autoSave: false,
  autoSaveInterval: 30,
  redirectAfterDocumentFinalize: false,
};

function tokenUser(request: IncomingMessage): string | null {
  const token = bearerToken(request);
  return token === null ? null : (validAccessToken(token)?.username ?? null);
}

/** The users this area answers for: registered accounts and the seeded demo user. */
function isOwnUser(email: string | null): email is string {
  return email !== null && (signupAccount(email) !== undefined || email === demoUser.email);
}

function settingsAnswer(email: string) {
  const values = { ...defaultPreferences, ...savedPreferences.get(email) };
  return {
    values,
    formatting: { ...demoSettings.formatting, dateFormat: values.dateFormat },
    options: preferenceOptions,
  };
}

function activeCompanyId(account: SignupAccount, request: IncomingMessage): number | null {
  const asked = Number(request.headers["x-company-id"]);
  if (account.companyIds.includes(asked)) return asked;
  return account.companyIds[0] ?? null;
}

function currentUserOfAccount(account: SignupAccount, request: IncomingMessage) {
  const activeId = activeCompanyId(account, request);
  const active = activeId === null ? undefined : signupCompany(activeId);
  return {
    firstName: account.firstName,
    lastName: account.lastName,
    email: account.email,
    locale: active?.language || "en",
    registerConfirmed: account.confirmed,
    // Local runs send no mail, so the unconfirmed user sees the confirmation link.
    verifyUrl: account.confirmToken ? confirmationLink(request, account.confirmToken) : null,
    hasCompany: account.companyIds.length > 0,
    companies: account.companyIds.map((id) => ({
      id,
      name: signupCompany(id)?.name ?? String(id),
      isActive: id === activeId,
      onThisSite: true,
      brandName: "Kestrane",
      viaPractice: false,
    })),
    permissions: ["COMPANYADMIN.ACTIVE", "DOCUMENT.VIEW", "DOCUMENT.EDIT"],
    demoCompany: { available: false, active: false, joined: false, companyId: null },
    taxTerm: active?.taxTerm ?? "VAT",
    taxRegime: active?.taxRegime ?? "vat_eu",
    countryCode: active?.countryCode ?? null,
    showReportsMenu: true,
    pendingInvitationCount: pendingInvitationsOf(account.email).length,
    ownerId: null,
    ownerContactId: null,
  };
}

/** Only the seeded administrator may act as a registered account. */
function impersonationTarget(context: RequestContext, username: string): SignupAccount | "refused" | null {
  const asked = context.url.searchParams.get(SWITCH_USER);
  if (asked === null) return null;
  const target = signupAccount(asked);
  return username === demoUser.email && target ? target : "refused";
}

/** Replays an already read JSON body to a later handler. */
function withBody(context: RequestContext, body: unknown): RequestContext {
  const replay = Readable.from(body === null ? [] : [Buffer.from(JSON.stringify(body))]);
  const request = Object.assign(replay, {
    headers: context.request.headers,
    method: context.request.method,
    url: context.request.url,
  });
  return { ...context, request: request as unknown as IncomingMessage };
}

export const accountSession: RouteModule = {
  name: AREA,
  reset: () => {
    resetSignupAccounts();
    savedPreferences.clear();
    resetCompanyAccess();
  },
  routes: [
    {
      // Registered accounts sign in here; everyone else is answered by the sign-in area.
      method: "POST",
      path: "/api/security/authentication_token",
      handler: async (context) => {
        const body = (await readJson(context.request)) as { email?: unknown; password?: unknown } | null;
        const account = typeof body?.email === "string" ? signupAccount(body.email) : undefined;
        if (!account)
          return laterHandler(AREA, "POST", "/api/security/authentication_token")(withBody(context, body));
        if (body?.password !== account.password) {
          sendError(context.response, 401, "Invalid credentials.");
          return;
        }
        const token = issueAccessToken(account.email);
        const refresh = issueRefreshToken(account.email);
        sendJson(
          context.response,
          200,
          isNativeClient(context.request) ? { token, refresh_token: refresh } : { token },
        );
      },
    },
    {
      method: "GET",
      path: "/api/v1/me",
      handler: (context) => {
        const username = tokenUser(context.request);
        if (username !== null) {
          const target = impersonationTarget(context, username);
          if (target === "refused") {
            sendError(context.response, 403, "You may not impersonate this user.");
            return;
          }
          if (target !== null) {
            sendJson(context.response, 200, currentUserOfAccount(target, context.request));
            return;
          }
        }
        const account = signupAccount(username);
        if (!account) return laterHandler(AREA, "GET", "/api/v1/me")(context);
        sendJson(context.response, 200, currentUserOfAccount(account, context.request));
      },
    },
    {
      method: "GET",
      path: "/api/v1/me/settings",
      handler: (context) => {
        const username = tokenUser(context.request);
        if (!isOwnUser(username)) return laterHandler(AREA, "GET", "/api/v1/me/settings")(context);
        sendJson(context.response, 200, settingsAnswer(username));
      },
    },
    {
      method: "PUT",
      path: "/api/v1/me/settings",
      handler: async (context) => {
        const username = requireUser(context);
        if (username === null) return;
        const body = ((await readJson(context.request)) ?? {}) as Record<string, unknown>;
        const errors: Record<string, string> = {};
        const rows = Number(body.rowsPerTable);
        if (!preferenceOptions.rowsPerTable.includes(rows))
          errors.rowsPerTable = "Choose one of the offered page sizes.";
        if (typeof body.dateFormat !== "string" || !(body.dateFormat in preferenceOptions.dateFormats)) {
          errors.dateFormat = "Choose one of the offered date formats.";
        }
        if (Object.keys(errors).length > 0) {
          sendJson(context.response, 422, { errors });
          return;
        }
        const known = Object.keys(defaultPreferences);
        const saved = Object.fromEntries(Object.entries(body).filter(([key]) => known.includes(key)));
        savedPreferences.set(username, { ...savedPreferences.get(username), ...saved, rowsPerTable: rows });
        sendJson(context.response, 200, settingsAnswer(username));
      },
    },
  ],
};
