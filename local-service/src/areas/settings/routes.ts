import { readBody, fieldsBody } from "../../http/body.js";
import { sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";
import { settingsOptions } from "./companySettingsSeed.js";
import {
  effectivePermissions,
  genderOptions,
  permissionMatrix,
  permissionPresets,
  weeklyCapacityOptions,
} from "./permissionsSeed.js";
import { adminSession, companySession, type CompanySession } from "../users/store.js";
import { isBaseCurrencyLocked, resetSettings, settingsOf } from "./store.js";

function companySettings({ company, isAdmin }: CompanySession) {
  return {
    values: settingsOf(company).values,
    options: settingsOptions(company.countryCode),
    countryCode: company.countryCode,
    baseCurrencyLocked: isBaseCurrencyLocked(company.id),
    securityTabEnabled: true,
    isAdminUser: isAdmin,
  };
}

/** Numbers that must lie within bounds when given; the messages name the bounds. */
const numberRules: Array<[string, number, number, string]> = [
  ["sessionTimeoutMinutes", 1, 480, "Enter a number of minutes from 1 to 480."],
  ["passwordExpiryDays", 1, Infinity, "Enter at least 1 day."],
  ["projectDefaultTariffProfit", 0, Infinity, "Enter 0 or more."],
  ["projectDefaultTariffCost", 0, Infinity, "Enter 0 or more."],
];

function settingsErrors(values: Record<string, unknown>): Record<string, string> {
  const errors: Record<string, string> = {};
  for (const [field, low, high, message] of numberRules) {
    const value = values[field];
    if (value === null || value === undefined) continue;
    if (typeof value !== "number" || value < low || value > high) errors[field] = message;
  }
  return errors;
}

/** Company settings, the signed-in user's own permissions and the user forms' options. */
export const settings: RouteModule = {
  name: "settings",
  reset: resetSettings,
  routes: [
    {
      method: "GET",
      path: "/api/v1/company-settings",
      handler: (context) => {
        const session = companySession(context);
        if (session) sendJson(context.response, 200, companySettings(session));
      },
    },
    {
      method: "PUT",
      path: "/api/v1/company-settings",
      handler: async (context) => {
        const session = adminSession(context);
        if (!session) return;
        const body = await readBody(context.request, fieldsBody);
        const errors = settingsErrors(body);
        if (Object.keys(errors).length > 0) {
          sendJson(context.response, 422, { errors });
          return;
        }
        const record = settingsOf(session.company);
        const kept = {
          // The regime moves only through its switch, a locked currency not at all.
          taxRegime: record.values.taxRegime,
          hostingRegion: record.values.hostingRegion,
          ...(isBaseCurrencyLocked(session.company.id) ? { currencyCode: record.values.currencyCode } : {}),
        };
        const { companyLogoFile: _logo, ...values } = body;
        record.values = { ...record.values, ...values, ...kept };
        session.company.showReportsMenu = record.values.showReportsMenu === true;
        sendJson(context.response, 200, companySettings(session));
      },
    },
    {
      method: "GET",
      path: "/api/v1/user-permissions",
      handler: (context) => {
        const session = companySession(context);
        if (session)
          sendJson(context.response, 200, { roles: effectivePermissions(session.user.permissions) });
      },
    },
    {
      method: "GET",
      path: "/api/v1/company-users/form-options",
      handler: (context) => {
        if (!adminSession(context)) return;
        sendJson(context.response, 200, {
          permissionMatrix,
          presets: permissionPresets,
          genderOptions,
          weeklyCapacityOptions,
        });
      },
    },
  ],
};
