import { queryOptions } from "@tanstack/react-query";
import { apiFetch } from "../api/apiFetch";
import type { CurrentUser } from "./currentUserSchema";
import { sessionTimeoutSignal } from "../api/requestTimeout";
import { getToken } from "./tokenStorage";

let cached: Promise<CurrentUser | null> | null = null;
/** The user the kept request answered, once it has: readable without waiting. */
let answered: { request: Promise<CurrentUser | null>; user: CurrentUser } | null = null;

/** The signed-in user could not be read: no answer, a failed answer or one without the needed fields. */
export class CurrentUserUnavailableError extends Error {
  constructor(reason: string) {
    super(reason);
    this.name = "CurrentUserUnavailableError";
  }
}

/** The user, null when the service says nobody is signed in; throws when the answer cannot be had or read. */
async function readMe(): Promise<CurrentUser | null> {
  // The schema loads on first use, so that the sign-in page does not carry the schema library;
  // it is fetched beside the request rather than after the answer.
  const schema = import("./currentUserSchema");
  schema.catch(() => {});
  let response: Response;
  try {
    response = await apiFetch("/api/v1/me", { signal: sessionTimeoutSignal() });
  } catch (error) {
    throw new CurrentUserUnavailableError(error instanceof Error ? error.message : String(error));
  }
  if (response.status === 401) return null;
  if (!response.ok) throw new CurrentUserUnavailableError(`the service answered ${response.status}`);
  const body: unknown = await response.json().catch(() => undefined);
  const { currentUserSchema } = await schema;
  const parsed = currentUserSchema.safeParse(body);
  if (!parsed.success) throw new CurrentUserUnavailableError("the answer lacks the user's needed fields");
  return parsed.data;
}

async function requestMe(): Promise<CurrentUser | null> {
  try {
    return await readMe();
  } catch {
    return null;
  }
}

/**
 * The signed-in user for the guard: null only when nobody is signed in; a user that cannot be
 * read throws, so that no check is skipped for a user nobody could see.
 */
export async function fetchMeForGuard(): Promise<CurrentUser | null> {
  if (!getToken()) return null;
  const user = await fetchMe();
  if (user !== null) return user;
  return readMe();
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
    if (user !== null) answered = { request, user };
    return user;
  });
  cached = request;
  return request;
}

/**
 * The kept user when its answer is already in, else null (nobody signed in, not asked yet, on
 * its way, or dropped): what `fetchMe` would give, without waiting for it.
 */
export function knownUser(): CurrentUser | null {
  return getToken() && answered !== null && answered.request === cached ? answered.user : null;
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
