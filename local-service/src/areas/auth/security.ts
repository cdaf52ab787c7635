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
const credentialsBody = z.object({
  email: z.string().catch(""),
  password: z.string().catch(""),
  remember: z.boolean().catch(false),
});

const REFRESH_COOKIE = "refresh_token";
/** How long a remembered browser session's refresh cookie outlives the browser: 30 days. */
const REMEMBERED_COOKIE_SECONDS = 30 * 24 * 3_600;
/** A form sign-in body is small; anything larger is refused. */
const MAX_FORM_BYTES = 64 * 1024;

function sameText(a: string, b: string): boolean {
  const left = Buffer.from(a);
  const right = Buffer.from(b);
  return left.length === right.length && timingSafeEqual(left, right);
}

/**
 * The browser's refresh cookie, out of reach of the page's scripts and sent only to the service's
 * `/api` addresses. A remembered session's cookie lasts beyond the browser's run, any other ends
 * with it; `null` removes the cookie.
 */
function setRefreshCookie(response: ServerResponse, value: string | null, remembered = false): void {
  const attributes = "Path=/api; HttpOnly; SameSite=Lax";
  response.setHeader(
    "Set-Cookie",
    value === null
      ? `${REFRESH_COOKIE}=; ${attributes}; Max-Age=0`
      : `${REFRESH_COOKIE}=${value}; ${attributes}${remembered ? `; Max-Age=${REMEMBERED_COOKIE_SECONDS}` : ""}`,
  );
}

/**
 * A new pair of tokens. The native client gets the refresh token in the body and keeps it itself
 * (no cookie, which its web view would write to disk); a browser gets it in the cookie only.
 */
function answerTokens(
  response: ServerResponse,
  username: string,
  native: boolean,
  remembered: boolean,
): void {
  const token = issueAccessToken(username);
  const refresh = issueRefreshToken(username);
  if (native) {
    sendJson(response, 200, { token, refresh_token: refresh });
    return;
  }
  setRefreshCookie(response, refresh, remembered);
  sendJson(response, 200, { token });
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
  answerTokens(response, email, isNativeClient(request), body.remember);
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
        // Only remembered sessions refresh this way: the renewed cookie lasts as the first one did.
        answerTokens(response, username, isNativeClient(request), true);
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
