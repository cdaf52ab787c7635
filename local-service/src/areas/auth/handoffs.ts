import { createHash, randomBytes, timingSafeEqual } from "node:crypto";
import { userOf } from "../users/store.js";
import { z } from "zod";
import { readBody, textField } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { issueAccessToken, issueRefreshToken } from "../../session/sessions.js";

/** A hand-off lives minutes: long enough to register and confirm, short enough to be useless later. */
export const HANDOFF_LIFETIME_MS = 10 * 60_000;
/** Wrong codes a hand-off survives; the next one ends it, so the code cannot be guessed. */
const CODE_ATTEMPTS = 5;
/** Letters that cannot be mistaken for one another or for digits, and spell no words. */
const CODE_LETTERS = "BCDFGHJKLMNPQRSTVWXZ";

/**
 * A desktop sign-up waiting for its browser half. The desktop app that started it shows
 * `userCode`; only a browser user who types that code can tie an account to it, and only once.
 */
type Handoff = {
  challenge: string;
  userCode: string;
  email: string | null;
  exchanged: boolean;
  expiresAt: number;
  wrongCodes: number;
};

const handoffs = new Map<string, Handoff>();

/** base64url (no fill) of the SHA-256 of the verifier's UTF-8 text. */
export function challengeOf(verifier: string): string {
  return createHash("sha256").update(verifier, "utf8").digest("base64url");
}

function sameText(a: string, b: string): boolean {
  const left = Buffer.from(a);
  const right = Buffer.from(b);
  return left.length === right.length && timingSafeEqual(left, right);
}

/** Eight letters as "XXXX-XXXX", drawn without bias from the platform's generator. */
function newUserCode(): string {
  const letters: string[] = [];
  while (letters.length < 8) {
    const [byte = 255] = randomBytes(1);
    if (byte < 240) letters.push(CODE_LETTERS[byte % CODE_LETTERS.length] ?? "B");
  }
  return `${letters.slice(0, 4).join("")}-${letters.slice(4).join("")}`;
}

/** What a person typed, reduced to the code's letters: case, blanks and dashes do not count. */
export function normalizeUserCode(typed: string): string {
  const letters = typed.toUpperCase().replace(/[^A-Z]/g, "");
  return letters.length === 8 ? `${letters.slice(0, 4)}-${letters.slice(4)}` : letters;
}

function liveHandoff(id: string): Handoff | undefined {
  const handoff = handoffs.get(id);
  return handoff && !handoff.exchanged && handoff.expiresAt > Date.now() ? handoff : undefined;
}

export type LinkOutcome = "linked" | "gone" | "wrong-code";

/**
 * Ties a live, unclaimed hand-off to an account when the code the desktop app shows was typed.
 * A claimed, exchanged or expired hand-off is "gone"; too many wrong codes end it.
 */
export function linkHandoff(id: string, email: string, typedCode: string): LinkOutcome {
  const handoff = liveHandoff(id);
  if (!handoff || handoff.email !== null) return "gone";
  if (!sameText(normalizeUserCode(typedCode), handoff.userCode)) {
    handoff.wrongCodes += 1;
    if (handoff.wrongCodes >= CODE_ATTEMPTS) handoffs.delete(id);
    return "wrong-code";
  }
  handoff.email = email;
  return "linked";
}

export const WRONG_CODE_MESSAGE = "That code does not match the one your desktop app shows.";
export const GONE_MESSAGE = "This sign-up link has expired. Start again from the app.";

/** A signed-in user is confirmed unless the user is a registration still awaiting confirmation. */
function isConfirmed(email: string): boolean {
  return userOf(email)?.registerConfirmed ?? true;
}

function statusOf(handoff: Handoff | undefined): "waiting" | "ready" | "expired" {
  if (!handoff || handoff.exchanged || handoff.expiresAt <= Date.now()) return "expired";
  return handoff.email !== null && isConfirmed(handoff.email) ? "ready" : "waiting";
}

export function resetHandoffs(): void {
  handoffs.clear();
}

const newHandoffBody = z.object({ challenge: textField });
const exchangeBody = z.object({ handoffId: textField, verifier: textField });
const claimBody = z.object({ handoffId: textField, userCode: textField });

export const handoffRoutes: RouteModule = {
  name: "handoffs",
  routes: [
    {
      method: "POST",
      path: "/api/v1/auth/handoff",
      handler: async ({ request, response }) => {
        const { challenge } = await readBody(request, newHandoffBody);
        if (!/^[A-Za-z0-9_-]{43}$/.test(challenge)) {
          sendError(response, 422, "The challenge must be a base64url SHA-256 digest.");
          return;
        }
        const handoffId = randomBytes(16).toString("base64url");
        const userCode = newUserCode();
        handoffs.set(handoffId, {
          challenge,
          userCode,
          email: null,
          exchanged: false,
          expiresAt: Date.now() + HANDOFF_LIFETIME_MS,
          wrongCodes: 0,
        });
        sendJson(response, 201, { handoffId, userCode, expiresIn: HANDOFF_LIFETIME_MS / 1000 });
      },
    },
    {
      method: "POST",
      path: "/api/v1/auth/handoff/exchange",
      handler: async ({ request, response }) => {
        const body = await readBody(request, exchangeBody);
        const handoff = liveHandoff(body.handoffId);
        if (!handoff || statusOf(handoff) !== "ready" || handoff.email === null) {
          sendError(response, 409, "This sign-up hand-off is not ready or was already used.");
          return;
        }
        if (!sameText(challengeOf(body.verifier), handoff.challenge)) {
          sendError(response, 403, "The verifier does not match this hand-off.");
          return;
        }
        handoff.exchanged = true;
        sendJson(response, 200, {
          token: issueAccessToken(handoff.email),
          refresh_token: issueRefreshToken(handoff.email),
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/auth/handoff/claim",
      handler: async (context) => {
        const username = requireUser(context);
        if (username === null) return;
        const { handoffId, userCode } = await readBody(context.request, claimBody);
        const outcome = linkHandoff(handoffId, username, userCode);
        if (outcome === "wrong-code") {
          sendError(context.response, 403, WRONG_CODE_MESSAGE);
          return;
        }
        if (outcome === "gone") {
          sendError(context.response, 410, GONE_MESSAGE);
          return;
        }
        sendJson(context.response, 200, { status: isConfirmed(username) ? "ready" : "pending" });
      },
    },
    {
      method: "GET",
      path: "/api/v1/auth/handoff/:id",
      handler: ({ params, response }) => {
        if (!handoffs.has(params.id ?? "")) {
          sendError(response, 404, "No such hand-off.");
          return;
        }
        sendJson(response, 200, { status: statusOf(handoffs.get(params.id ?? "")) });
      },
    },
  ],
};
