import { createHash, randomBytes, timingSafeEqual } from "node:crypto";
import { userOf } from "../users/store.js";
import { z } from "zod";
import { readBody, textField } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { issueAccessToken, issueRefreshToken } from "../../session/sessions.js";

const HANDOFF_LIFETIME_MS = 30 * 60_000;

/** A desktop sign-up waiting for its browser half: the challenge, then the account that completes it. */
type Handoff = { challenge: string; email: string | null; exchanged: boolean; expiresAt: number };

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

function liveHandoff(id: string): Handoff | undefined {
  const handoff = handoffs.get(id);
  return handoff && !handoff.exchanged && handoff.expiresAt > Date.now() ? handoff : undefined;
}

/** Ties a live hand-off to the account that registered with it; false when there is none. */
export function linkHandoff(id: string, email: string): boolean {
  const handoff = liveHandoff(id);
  if (!handoff) return false;
  handoff.email = email;
  return true;
}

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
const claimBody = z.object({ handoffId: textField });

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
        handoffs.set(handoffId, {
          challenge,
          email: null,
          exchanged: false,
          expiresAt: Date.now() + HANDOFF_LIFETIME_MS,
        });
        sendJson(response, 201, { handoffId });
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
        const { handoffId } = await readBody(context.request, claimBody);
        if (!linkHandoff(handoffId, username)) {
          sendError(context.response, 410, "This sign-up link has expired. Start again from the app.");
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
