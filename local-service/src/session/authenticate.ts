import type { RequestContext } from "../http/types.js";
import { sendError } from "../http/respond.js";
import { bearerToken } from "./requestParts.js";
import { validAccessToken } from "./sessions.js";

/** The signed-in user's name, or null after answering 401. */
export function requireUser({ request, response }: RequestContext): string | null {
  const token = bearerToken(request);
  const claims = token === null ? null : validAccessToken(token);
  if (claims === null) {
    sendError(response, 401, "Invalid or expired token.");
    return null;
  }
  return claims.username;
}
