import { randomInt } from "node:crypto";
import { z } from "zod";
import { readBody, textField } from "../../http/body.js";
import { sendJson } from "../../http/respond.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import { taxSystems, taxTerms } from "../auth/store.js";
import { sendMail } from "../users/store.js";
import { answerVerificationCodes } from "../users/store.js";
import { adminSession, companySession } from "../users/store.js";
import { settingsOf } from "./store.js";

/** The business records a reset removes, as counted for the plan. */
const resetTables = [
  { table: "documents", rows: 1240 },
  { table: "document_lines", rows: 5310 },
  { table: "accounts", rows: 312 },
  { table: "products", rows: 208 },
  { table: "journal_entries", rows: 1893 },
  { table: "payments", rows: 655 },
  { table: "attachments", rows: 41 },
  { table: "activities", rows: 97 },
];

type CodeKind = "reset_registration" | "delete_company";
type PendingCode = { code: string; endsAt: number };

const CODE_LIFETIME_SECONDS = 15 * 60;
const GRACE_DAYS = 30;

/** Pending codes by company and kind, and companies scheduled for deletion. */
const codes = new Map<string, PendingCode>();
const scheduledDeletions = new Map<number, string>();

const codeKey = (companyId: number, kind: CodeKind) => `${companyId}:${kind}`;
const nowSeconds = () => Math.floor(Date.now() / 1000);

function pendingCode(companyId: number, kind: CodeKind): PendingCode | undefined {
  const pending = codes.get(codeKey(companyId, kind));
  return pending && pending.endsAt > nowSeconds() ? pending : undefined;
}

/** Takes the code when it matches a pending one; a used code is gone. */
function useCode(companyId: number, kind: CodeKind, typed: string): boolean {
  const pending = pendingCode(companyId, kind);
  if (!pending || pending.code !== typed) return false;
  codes.delete(codeKey(companyId, kind));
  return true;
}

const regimeOfCountry = (country: string) => taxSystems[country]?.regime ?? "vat_eu";
const codeCountOf = (country: string) => taxSystems[country]?.codes ?? 0;

const switchBody = z.object({ country: textField, confirm: z.literal(true) });
const verifyBody = z.object({ verifyCode: textField });

const refuseCode = (context: RequestContext) =>
  sendJson(context.response, 400, { error: "The verification code is invalid or has expired." });

/** Mails a code for a company-wide action to the administrator who asked. */
function sendCompanyCode(kind: CodeKind) {
  return (context: RequestContext) => {
    const session = adminSession(context);
    if (!session) return;
    const code = String(randomInt(100_000, 1_000_000));
    codes.set(codeKey(session.company.id, kind), { code, endsAt: nowSeconds() + CODE_LIFETIME_SECONDS });
    sendMail({ to: session.user.email, kind, code });
    sendJson(context.response, 200, { sent: true });
  };
}
answerVerificationCodes("reset_registration", sendCompanyCode("reset_registration"));
answerVerificationCodes("delete_company", sendCompanyCode("delete_company"));

export function resetCompanyLifecycle(): void {
  codes.clear();
  scheduledDeletions.clear();
}

/** The tax-regime switch and the danger zone's reset and deletion, both behind an e-mailed code. */
export const companyLifecycle: RouteModule = {
  name: "company-lifecycle",
  reset: resetCompanyLifecycle,
  routes: [
    {
      method: "GET",
      path: "/api/v1/company/tax-regime/preview",
      handler: (context) => {
        const session = adminSession(context);
        if (!session) return;
        const country = (context.url.searchParams.get("country") ?? "").trim().toUpperCase();
        if (!taxSystems[country]) {
          sendJson(context.response, 422, { error: "Choose one of the offered countries." });
          return;
        }
        const record = settingsOf(session.company);
        const targetRegime = regimeOfCountry(country);
        const alreadySeeded = record.seededCountries.includes(country);
        sendJson(context.response, 200, {
          noChange: targetRegime === session.company.taxRegime && alreadySeeded,
          currentRegime: session.company.taxRegime,
          targetRegime,
          alreadySeeded,
          newCodesToAdd: alreadySeeded ? 0 : codeCountOf(country),
          currentCodeCount: record.taxCodeCount,
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/company/tax-regime/switch",
      handler: async (context) => {
        const session = adminSession(context);
        if (!session) return;
        const body = await readBody(context.request, switchBody, { status: 400, answer: "error" });
        const country = body.country.toUpperCase();
        if (!taxSystems[country]) {
          sendJson(context.response, 422, { error: "Choose one of the offered countries." });
          return;
        }
        const record = settingsOf(session.company);
        if (!record.seededCountries.includes(country)) {
          record.seededCountries.push(country);
          record.taxCodeCount += codeCountOf(country);
        }
        const regime = regimeOfCountry(country);
        Object.assign(session.company, {
          taxRegime: regime,
          taxTerm: taxTerms[regime] ?? "VAT",
          countryCode: country,
        });
        record.values = { ...record.values, taxRegime: regime };
        sendJson(context.response, 200, { taxRegime: regime, taxCodeCount: record.taxCodeCount });
      },
    },
    {
      method: "GET",
      path: "/api/v1/reset-registration-info",
      handler: (context) => {
        const session = companySession(context);
        if (!session) return;
        const pending = pendingCode(session.company.id, "reset_registration");
        sendJson(context.response, 200, {
          tokenStartTime: pending ? pending.endsAt - CODE_LIFETIME_SECONDS : null,
          tokenEndTime: pending ? pending.endsAt : null,
        });
      },
    },
    {
      method: "GET",
      path: "/api/v1/account-reset/plan",
      handler: (context) => {
        if (!adminSession(context)) return;
        sendJson(context.response, 200, {
          totalRows: resetTables.reduce((sum, table) => sum + table.rows, 0),
          tables: resetTables,
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/account-reset",
      handler: async (context) => {
        const session = adminSession(context);
        if (!session) return;
        const { verifyCode } = await readBody(context.request, verifyBody, { status: 400, answer: "error" });
        if (!useCode(session.company.id, "reset_registration", verifyCode)) {
          refuseCode(context);
          return;
        }
        sendJson(context.response, 200, { cleared: resetTables.reduce((sum, table) => sum + table.rows, 0) });
      },
    },
    {
      method: "GET",
      path: "/api/v1/company-delete-info",
      handler: (context) => {
        const session = companySession(context);
        if (!session) return;
        const pending = pendingCode(session.company.id, "delete_company");
        sendJson(context.response, 200, {
          hasPendingToken: pending !== undefined,
          tokenEndAt: pending
            ? new Date(pending.endsAt * 1000).toISOString().slice(0, 16).replace("T", " ")
            : null,
          scheduledFor: scheduledDeletions.get(session.company.id) ?? null,
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/company-delete",
      handler: async (context) => {
        const session = adminSession(context);
        if (!session) return;
        const { verifyCode } = await readBody(context.request, verifyBody, { status: 400, answer: "error" });
        if (!useCode(session.company.id, "delete_company", verifyCode)) {
          refuseCode(context);
          return;
        }
        const day = new Date(Date.now() + GRACE_DAYS * 86_400_000).toISOString().slice(0, 10);
        scheduledDeletions.set(session.company.id, day);
        sendJson(context.response, 200, { msg: `Your company is scheduled for deletion on ${day}.` });
      },
    },
  ],
};
