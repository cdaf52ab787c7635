import { clientModeHeaders, toApiUrl } from "../api/apiOrigin";
import { sessionTimeoutSignal } from "../api/requestTimeout";
import { storeToken } from "./storeToken";
import { getRefreshToken, getToken, isRemembered, keepsRefreshToken, setRefreshToken } from "./tokenStorage";

import type { RefreshAnswer } from "./refreshAnswer";

// The answer's schema loads with the first refresh, so that the sign-in page does not
// carry the schema library.
async function readRefreshAnswer(body: unknown): Promise<RefreshAnswer> {
  const { refreshAnswer } = await import("./refreshAnswer");
  return refreshAnswer.parse(body);
}

/** One attempt's outcome: a parsed answer, "empty" for a blank body, or null for a failure. */
async function attemptRemembered(refreshToken: string | null): Promise<RefreshAnswer | "empty" | null> {
  const headers: Record<string, string> = { Accept: "application/json", ...clientModeHeaders() };
  const init: RequestInit = {
    method: "POST",
    headers,
    credentials: "include",
    signal: sessionTimeoutSignal(),
  };
  if (keepsRefreshToken()) {
    headers["Content-Type"] = "application/x-www-form-urlencoded";
    init.body = new URLSearchParams({ refresh_token: refreshToken ?? "" }).toString();
  }
  const response = await fetch(toApiUrl("/api/token/refresh"), init);
  if (!response.ok) return null;
  const text = await response.text();
  if (text.trim() === "") return "empty";
  return readRefreshAnswer(JSON.parse(text));
}

async function refreshRemembered(): Promise<boolean> {
  const refreshToken = await getRefreshToken();
  if (keepsRefreshToken() && !refreshToken) return false;
  for (let attempt = 0; attempt < 2; attempt++) {
    const answer = await attemptRemembered(refreshToken);
    if (answer === "empty") continue;
    if (answer === null || !answer.token) return false;
    await setRefreshToken(answer.refresh_token);
    storeToken(answer.token, true);
    return true;
  }
  return false;
}

const REFRESH_LOCK = "kestrane-token-refresh";

/**
 * A remembered session's refresh, while no other tab or window of this browser profile runs
 * one: they share the refresh token (the service's cookie), and each refresh spends it. A
 * refresh that waited for another finds the token that one stored and asks nothing more.
 */
function refreshRememberedAlone(): Promise<boolean> {
  const locks = typeof navigator === "undefined" ? undefined : navigator.locks;
  if (!locks) return refreshRemembered();
  const before = getToken();
  return locks.request(REFRESH_LOCK, () => {
    const now = getToken();
    return now !== null && now !== before ? true : refreshRemembered();
  });
}

async function refreshSessionOnly(): Promise<boolean> {
  const token = getToken();
  if (!token) return false;
  const response = await fetch(toApiUrl("/api/security/refresh"), {
    method: "POST",
    headers: { Authorization: `Bearer ${token}`, Accept: "application/json" },
    signal: sessionTimeoutSignal(),
  });
  if (!response.ok) return false;
  const answer = await readRefreshAnswer(await response.json());
  if (!answer.token) return false;
  storeToken(answer.token, false);
  return true;
}

let running: Promise<boolean> | null = null;

/**
 * Renews the access token; concurrent callers share one request, and the tabs of a remembered
 * session take turns. A failure changes nothing in storage: the caller decides what a failed
 * refresh means.
 */
export function refreshToken(): Promise<boolean> {
  if (running) return running;
  const attempt = (isRemembered() ? refreshRememberedAlone() : refreshSessionOnly()).catch(() => false);
  running = attempt.finally(() => {
    running = null;
  });
  return running;
}
