import { queryOptions } from "@tanstack/react-query";
import { apiFetch } from "../api/apiFetch";
import { currentUserSchema, type CurrentUser } from "./currentUserSchema";
import { sessionTimeoutSignal } from "../api/requestTimeout";
import { getToken } from "./tokenStorage";

let cached: Promise<CurrentUser | null> | null = null;

async function requestMe(): Promise<CurrentUser | null> {
  try {
    const response = await apiFetch("/api/v1/me", { signal: sessionTimeoutSignal() });
    if (!response.ok) return null;
    const parsed = currentUserSchema.safeParse(await response.json());
    return parsed.success ? parsed.data : null;
  } catch {
    return null;
  }
}

/**
 * The signed-in user, asked once and then kept until reset. Without a token it is null
 * without a request; a failed answer is not kept, so the next call asks again.
 */
export function fetchMe(force = false): Promise<CurrentUser | null> {
  if (force) cached = null;
  if (!getToken()) return Promise.resolve(null);
  if (cached) return cached;
  const request = requestMe().then((user) => {
    if (user === null && cached === request) cached = null;
    return user;
  });
  cached = request;
  return request;
}

/** Drops the kept user, so that the next `fetchMe` asks the service again. */
export function resetMeCache(): void {
  cached = null;
}

/** The query keys of the session's own answers. */
export const sessionKeys = {
  me: () => ["me"] as const,
};

/** The signed-in user as a query, sharing the kept answer of `fetchMe`. */
export const meQuery = () => queryOptions({ queryKey: sessionKeys.me(), queryFn: () => fetchMe() });
