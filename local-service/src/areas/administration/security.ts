import { createHash, randomBytes } from "node:crypto";
import { z } from "zod";
import { readBody, textField } from "../../http/body.js";
import { answerList, readListQuery, type ListShape } from "../../http/listQuery.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { Route } from "../../http/types.js";
import { demoCompanyId } from "../users/store.js";
import { companySession, type CompanySession } from "../users/store.js";
import { newTotpSecret, verifyTotp } from "./totp.js";

const scopeModules = [
  "ACCOUNT",
  "CONTACT",
  "PRODUCT",
  "INVOICE",
  "QUOTE",
  "FINANCE",
  "REPORT",
  "INVENTORY",
  "PROCUREMENT",
  "CRM",
  "TIMESHEET",
];
const knownScopes = new Set(scopeModules.flatMap((module) => [`${module}.VIEW`, `${module}.MODIFY`]));

type ApiKey = {
  id: number;
  companyId: number;
  sandbox: boolean;
  name: string;
  clientId: string;
  lookupId: string | null;
  /** Only the hash of the token is kept. */
  tokenHash: string;
  scopes: string[] | null;
  boundOwnerId: number | null;
  expired: boolean;
  expiresAt: string | null;
  lastUsedAt: string | null;
  createdOn: string | null;
};

type TwoFactor = { secret: string | null; isEnabled: boolean };
type SignIn = {
  id: number;
  email: string;
  createdOn: string;
  firstName: string;
  middleName: string;
  lastName: string;
  ip: string;
};

let keys: ApiKey[] = [];
let nextKeyId = 1;
const twoFactor = new Map<string, TwoFactor>();
let signIns: SignIn[] = [];

function seedKeys(): void {
  nextKeyId = 1;
  const key = (fields: Partial<ApiKey> & { name: string; companyId: number }): ApiKey => ({
    id: nextKeyId++,
    sandbox: false,
    clientId: `client_${randomBytes(6).toString("hex")}`,
    lookupId: `key_${randomBytes(4).toString("hex")}`,
    tokenHash: "",
    scopes: ["INVOICE.VIEW"],
    boundOwnerId: fields.companyId,
    expired: false,
    expiresAt: null,
    lastUsedAt: null,
    createdOn: "2026-11-02 09:14",
    ...fields,
  });
  keys = [
    key({
      name: "Web shop bridge",
      companyId: 1,
      scopes: ["ACCOUNT.VIEW", "INVOICE.MODIFY"],
      lastUsedAt: "2026-12-10 17:02",
    }),
    key({ name: "Old import script", companyId: 1, scopes: null, boundOwnerId: null, lookupId: null }),
    key({ name: "Sandbox try-out", companyId: demoCompanyId, sandbox: true, scopes: ["PRODUCT.VIEW"] }),
  ];
}

function seedSignIns(): void {
  const people = [
    ["demo@kestrane.test", "Dana", "", "Demo"],
    ["demo@kestrane.test", "Dana", "", "Demo"],
    ["demo@kestrane.test", "Dana", "", "Demo"],
  ];
  signIns = people.map(([email, firstName, middleName, lastName], index) => ({
    id: index + 1,
    email: email ?? "",
    firstName: firstName ?? "",
    middleName: middleName ?? "",
    lastName: lastName ?? "",
    createdOn: `2026-12-${String(10 + index).padStart(2, "0")} 08:${String(15 + index).padStart(2, "0")}`,
    ip: `192.0.2.${String(10 + index)}`,
  }));
}

export function resetSecurity(): void {
  seedKeys();
  twoFactor.clear();
  seedSignIns();
}
resetSecurity();

const keyAnswer = ({
  id,
  name,
  clientId,
  lookupId,
  scopes,
  boundOwnerId,
  expired,
  expiresAt,
  lastUsedAt,
  createdOn,
}: ApiKey) => ({
  id,
  name,
  clientId,
  lookupId,
  scopes,
  boundOwnerId,
  expired,
  expiresAt,
  lastUsedAt,
  createdOn,
});

const newKeyBody = z.object({
  name: textField,
  scopes: z
    .array(z.string(), { error: "Choose what the key may do." })
    .min(1, { error: "Choose what the key may do." }),
});
const renameBody = z.object({ name: textField });
const toggleBody = z.object({ authCode: textField });

const loginHistoryShape: ListShape = {
  fields: { createdOn: "date", firstName: "text", lastName: "text", email: "text", ip: "text" },
  searchable: ["firstName", "lastName", "email", "ip"],
  defaultSort: "createdOn",
};

function keysOf(session: CompanySession, sandbox: boolean): ApiKey[] {
  return keys.filter((key) => key.companyId === session.company.id && key.sandbox === sandbox);
}

function keyRoutes(base: string, sandbox: boolean): Route[] {
  const inPlace = (session: CompanySession) => (session.company.id === demoCompanyId) === sandbox;
  const wrongPlace = sandbox
    ? "Sandbox keys exist only in the demo company."
    : "The demo company uses sandbox keys.";
  return [
    {
      method: "GET",
      path: base,
      handler: (context) => {
        const session = companySession(context);
        if (!session) return;
        sendJson(context.response, 200, { keys: keysOf(session, sandbox).map(keyAnswer) });
      },
    },
    {
      method: "POST",
      path: base,
      handler: async (context) => {
        const session = companySession(context);
        if (!session) return;
        if (!inPlace(session)) return sendError(context.response, 409, wrongPlace);
        const body = await readBody(context.request, newKeyBody, { status: 422 });
        const unknown = body.scopes.find((scope) => !knownScopes.has(scope));
        if (unknown !== undefined) return sendError(context.response, 422, `Unknown scope: ${unknown}`);
        const token = `kst_${randomBytes(24).toString("base64url")}`;
        keys.push({
          id: nextKeyId++,
          companyId: session.company.id,
          sandbox,
          name: body.name.trim(),
          clientId: `client_${randomBytes(6).toString("hex")}`,
          lookupId: `key_${randomBytes(4).toString("hex")}`,
          tokenHash: createHash("sha256").update(token).digest("hex"),
          scopes: [...new Set(body.scopes)],
          boundOwnerId: session.company.id,
          expired: false,
          expiresAt: null,
          lastUsedAt: null,
          createdOn: new Date().toISOString().slice(0, 16).replace("T", " "),
        });
        sendJson(context.response, 201, { token });
      },
    },
    {
      method: "DELETE",
      path: `${base}/:id`,
      handler: (context) => {
        const session = companySession(context);
        if (!session) return;
        const before = keys.length;
        keys = keys.filter(
          (key) =>
            !(
              key.id === Number(context.params.id) &&
              key.companyId === session.company.id &&
              key.sandbox === sandbox
            ),
        );
        if (keys.length === before) return sendError(context.response, 404, "API key not found.");
        sendJson(context.response, 200, { deleted: true });
      },
    },
  ];
}

function twoFactorOf(email: string): TwoFactor {
  let state = twoFactor.get(email);
  if (!state) {
    state = { secret: null, isEnabled: false };
    twoFactor.set(email, state);
  }
  return state;
}

function twoFactorAnswer(email: string, state: TwoFactor) {
  if (state.secret === null) return { hasSecret: false, isEnabled: false, qrCode: null, secret: null };
  const label = encodeURIComponent(`Kestrane:${email}`);
  const otpauth = `otpauth://totp/${label}?secret=${state.secret}&issuer=Kestrane`;
  return {
    hasSecret: true,
    isEnabled: state.isEnabled,
    qrCode: `/api/v1/two-factor-auth/qr-code.svg?data=${encodeURIComponent(otpauth)}`,
    secret: state.isEnabled ? null : state.secret,
  };
}

// A placeholder picture standing in for the QR code the service renders.
const qrPicture =
  '<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="0 0 8 8"><rect width="8" height="8" fill="#fff"/><path d="M0 0h3v3H0zM5 0h3v3H5zM0 5h3v3H0zM4 4h1v1H4zM6 6h2v2H6zM4 6h1v2H4z" fill="#000"/></svg>';

export const securityRoutes: Route[] = [
  ...keyRoutes("/api/v1/api-keys", false),
  ...keyRoutes("/api/v1/sandbox-api-keys", true),
  {
    method: "PUT",
    path: "/api/v1/api-keys/:id",
    handler: async (context) => {
      const session = companySession(context);
      if (!session) return;
      const body = await readBody(context.request, renameBody, { status: 422 });
      const key = keys.find(
        (entry) => entry.id === Number(context.params.id) && entry.companyId === session.company.id,
      );
      if (!key || key.sandbox) return sendError(context.response, 404, "API key not found.");
      key.name = body.name.trim();
      sendJson(context.response, 200, keyAnswer(key));
    },
  },
  {
    method: "GET",
    path: "/api/v1/two-factor-auth",
    handler: (context) => {
      const session = companySession(context);
      if (!session) return;
      sendJson(context.response, 200, twoFactorAnswer(session.user.email, twoFactorOf(session.user.email)));
    },
  },
  {
    method: "GET",
    path: "/api/v1/two-factor-auth/qr-code.svg",
    handler: ({ response }) => {
      response.writeHead(200, { "Content-Type": "image/svg+xml", "Content-Security-Policy": "sandbox" });
      response.end(qrPicture);
    },
  },
  {
    method: "POST",
    path: "/api/v1/two-factor-auth/enable",
    handler: (context) => {
      const session = companySession(context);
      if (!session) return;
      const state = twoFactorOf(session.user.email);
      if (state.isEnabled)
        return sendError(context.response, 409, "Two-factor authentication is already on.");
      state.secret = newTotpSecret();
      sendJson(context.response, 200, twoFactorAnswer(session.user.email, state));
    },
  },
  {
    method: "POST",
    path: "/api/v1/two-factor-auth/toggle",
    handler: async (context) => {
      const session = companySession(context);
      if (!session) return;
      const body = await readBody(context.request, toggleBody, { status: 422 });
      const state = twoFactorOf(session.user.email);
      if (state.isEnabled) {
        if (body.authCode !== "" && !verifyTotp(state.secret ?? "", body.authCode))
          return sendError(context.response, 422, "The code is not valid.");
        state.isEnabled = false;
        state.secret = null;
        return sendJson(context.response, 200, { isEnabled: false });
      }
      if (state.secret === null) return sendError(context.response, 409, "Start the set-up first.");
      if (!verifyTotp(state.secret, body.authCode))
        return sendError(
          context.response,
          422,
          "The code is not valid. Check the time on your phone and try again.",
        );
      state.isEnabled = true;
      sendJson(context.response, 200, { isEnabled: true });
    },
  },
  {
    method: "GET",
    path: "/api/v1/login-history",
    handler: (context) => {
      const session = companySession(context);
      if (!session) return;
      const own = signIns.filter((entry) => entry.email === session.user.email);
      sendJson(
        context.response,
        200,
        answerList(own, readListQuery(context.url, loginHistoryShape), loginHistoryShape),
      );
    },
  },
];
