import { z } from "zod";
import { readBody } from "../../http/body.js";
import { timingSafeEqual } from "node:crypto";
import type { ServerResponse } from "node:http";
import { normalizeEmail, passwordOf } from "../users/store.js";
import { readText, sendError, sendJson } from "../../http/respond.js";
import type { Handler, RouteModule } from "../../http/types.js";
import { bearerToken, cookieValue, isNativeClient } from "../../session/requestParts.js";
import {
  issueAccessToken,
  issueRefreshToken,
  redeemRefreshToken,
  resetSessions,
  revokeRefreshToken,
  validAccessToken,
} from "../../session/sessions.js";

/** Sign-in details; a missing or wrong value counts as empty and fails like a wrong one. */
const credentialsBody = z.object({ email: z.string().catch(""), password: z.string().catch("") });

const REFRESH_COOKIE = "refresh_token";
/** A form sign-in body is small; anything larger is refused. */
const MAX_FORM_BYTES = 64 * 1024;

function sameText(a: string, b: string): boolean {
  const left = Buffer.from(a);
  const right = Buffer.from(b);
  return left.length === right.length && timingSafeEqual(left, right);
}

function setRefreshCookie(response: ServerResponse, value: string | null): void {
  const attributes = "Path=/api; HttpOnly; SameSite=Lax";
  response.setHeader(
    "Set-Cookie",
    value === null
      ? `${REFRESH_COOKIE}=; ${attributes}; Max-Age=0`
      : `${REFRESH_COOKIE}=${value}; ${attributes}`,
  );
}

/** A new pair of tokens; the refresh token goes in the body for the native client, else in a cookie. */
function answerTokens(response: ServerResponse, username: string, native: boolean): void {
  const token = issueAccessToken(username);
  const refresh = issueRefreshToken(username);
  setRefreshCookie(response, refresh);
  sendJson(response, 200, native ? { token, refresh_token: refresh } : { token });
}

/** Signs in anyone who has a password: the seeded people and registered accounts. */
const signIn: Handler = async ({ request, response }) => {
  const body = await readBody(request, credentialsBody);
  const email = normalizeEmail(body.email);
  const expected = passwordOf(email);
  if (expected === undefined || !sameText(body.password, expected)) {
    sendError(response, 401, "Invalid credentials.");
    return;
  }
  answerTokens(response, email, isNativeClient(request));
};

export const security: RouteModule = {
  name: "security",
  reset: resetSessions,
  routes: [
    {
      method: "POST",
      path: "/api/security/authentication_token",
      handler: signIn,
    },
    {
      method: "POST",
      path: "/api/token/refresh",
      handler: async ({ request, response }) => {
        const form = new URLSearchParams(await readText(request, MAX_FORM_BYTES));
        const given = form.get("refresh_token") || cookieValue(request, REFRESH_COOKIE) || "";
        const username = given === "" ? null : redeemRefreshToken(given);
        if (username === null) {
          sendError(response, 401, "Invalid refresh token.");
          return;
        }
        answerTokens(response, username, isNativeClient(request));
      },
    },
    {
      method: "POST",
      path: "/api/security/refresh",
      handler: ({ request, response }) => {
        const token = bearerToken(request);
        const claims = token === null ? null : validAccessToken(token);
        if (claims === null) {
          sendError(response, 401, "Invalid or expired token.");
          return;
        }
        sendJson(response, 200, { token: issueAccessToken(claims.username) });
      },
    },
    {
      method: "POST",
      path: "/api/security/logout",
      handler: ({ request, response }) => {
        const refresh = cookieValue(request, REFRESH_COOKIE);
        if (refresh) revokeRefreshToken(refresh);
        setRefreshCookie(response, null);
        sendJson(response, 200, { loggedOut: true });
      },
    },
  ],
};
