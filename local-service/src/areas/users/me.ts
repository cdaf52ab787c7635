import type { IncomingMessage } from "node:http";
import { z } from "zod";
import { demoCompanyId } from "./directorySeed.js";
import { demoSettings, demoUser } from "./seed.js";
import {
  activeCompanyId,
  companyIdsOf,
  companyOf,
  ownCompanyIdsOf,
  resetUsers,
  userOf,
  type User,
} from "./store.js";
import { pendingInvitationsOf, resetCompanyAccess } from "./companyAccess.js";
import { registerLanguages } from "../auth/store.js";
import { confirmationLink } from "../auth/store.js";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { Handler, RequestContext, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";

const SWITCH_USER = "_switch_user";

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

/** Saved preferences: the known keys are kept, the offered page sizes and date formats checked. */
const preferencesBody = z.record(z.string(), z.unknown());

function settingsOf(user: User) {
  const values = { ...defaultPreferences, ...user.preferences };
  return {
    values,
    formatting: { ...user.formatting, dateFormat: values.dateFormat },
    options: preferenceOptions,
  };
}

function currentUser(user: User, request: IncomingMessage) {
  const ids = companyIdsOf(user);
  const own = ownCompanyIdsOf(user);
  const activeId = activeCompanyId(user, request);
  const active = companyOf(activeId);
  return {
    firstName: user.firstName,
    lastName: user.lastName,
    email: user.email,
    locale: user.locale ?? (active?.language || "en"),
    registerConfirmed: user.registerConfirmed,
    // Local runs send no mail, so the unconfirmed user sees the confirmation link.
    verifyUrl: user.confirmToken ? confirmationLink(request, user.confirmToken) : null,
    hasCompany: ids.length > 0,
    companies: ids.map((id) => ({
      id,
      name: companyOf(id)?.name ?? String(id),
      isActive: id === activeId,
      onThisSite: true,
      brandName: "Kestrane",
      viaPractice: !own.includes(id),
    })),
    permissions: user.permissions,
    demoCompany: {
      available: user.demoCompanyOffered && user.registerConfirmed,
      active: user.demoCompanyOffered && activeId === demoCompanyId,
      joined: user.joinedDemo,
      companyId: user.joinedDemo ? demoCompanyId : null,
    },
    taxTerm: active?.taxTerm ?? "VAT",
    taxRegime: active?.taxRegime ?? "vat_eu",
    countryCode: active?.countryCode ?? null,
    showReportsMenu: active?.showReportsMenu ?? false,
    pendingInvitationCount: pendingInvitationsOf(user.email).length,
    ownerId: user.ownerId,
    ownerContactId: null,
  };
}

/** The signed-in user; the seeded administrator may act as any other user. */
function sessionUser(context: RequestContext): User | "refused" | null {
  const username = requireUser(context);
  if (username === null) return null;
  const user = userOf(username);
  if (!user) {
    sendError(context.response, 401, "Invalid or expired token.");
    return null;
  }
  const asked = context.url.searchParams.get(SWITCH_USER);
  if (asked === null) return user;
  const target = userOf(asked);
  return user.email === demoUser.email && target && target !== user ? target : "refused";
}

const answering =
  (answer: (user: User, context: RequestContext) => unknown): Handler =>
  (context) => {
    const user = sessionUser(context);
    if (user === "refused") sendError(context.response, 403, "You may not impersonate this user.");
    else if (user !== null) sendJson(context.response, 200, answer(user, context));
  };

/** The current user and the user's settings, for every kind of user alike. */
export const me: RouteModule = {
  name: "me",
  reset: () => {
    resetUsers();
    resetCompanyAccess();
  },
  routes: [
    {
      method: "GET",
      path: "/api/v1/me",
      handler: answering((user, { request }) => currentUser(user, request)),
    },
    {
      method: "GET",
      path: "/api/v1/me/settings",
      handler: answering((user) => settingsOf(user)),
    },
    {
      method: "PUT",
      path: "/api/v1/me/settings",
      handler: async (context) => {
        const username = requireUser(context);
        if (username === null) return;
        const user = userOf(username);
        if (!user) {
          sendError(context.response, 401, "Invalid or expired token.");
          return;
        }
        const body = await readBody(context.request, preferencesBody);
        const errors: Record<string, string> = {};
        const rows = Number(body.rowsPerTable);
        if (!preferenceOptions.rowsPerTable.includes(rows))
          errors.rowsPerTable = "Choose one of the offered page sizes.";
        if (
          typeof body.dateFormat !== "string" ||
          !Object.hasOwn(preferenceOptions.dateFormats, body.dateFormat)
        ) {
          errors.dateFormat = "Choose one of the offered date formats.";
        }
        if (Object.keys(errors).length > 0) {
          sendJson(context.response, 422, { errors });
          return;
        }
        const known = Object.keys(defaultPreferences);
        const saved = Object.fromEntries(Object.entries(body).filter(([key]) => known.includes(key)));
        user.preferences = { ...user.preferences, ...saved, rowsPerTable: rows };
        sendJson(context.response, 200, settingsOf(user));
      },
    },
  ],
};
