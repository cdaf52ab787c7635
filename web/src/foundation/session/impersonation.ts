import { authFetch } from "../api/authFetch";
import { readStored, removeStored, writeStored } from "../storage/browserStorage";
import { IMPERSONATE_KEY, SWITCH_USER_PARAM } from "./impersonationParam";
import { getToken } from "./tokenStorage";
import { storageKeys } from "../storage/storageKeys";

export const IMPERSONATE_FAILED_KEY = storageKeys.impersonateFailed;

/** Takes `_switch_user` out of the address; its value, or null when it was not there. */
function takeSwitchUserParam(): string | null {
  const url = new URL(window.location.href);
  if (!url.searchParams.has(SWITCH_USER_PARAM)) return null;
  const value = url.searchParams.get(SWITCH_USER_PARAM) ?? "";
  url.searchParams.delete(SWITCH_USER_PARAM);
  window.history.replaceState(window.history.state, "", `${url.pathname}${url.search}${url.hash}`);
  return value;
}

/**
 * Resumes an impersonation at start: an address naming a user stores it, and a stored one is
 * checked once with the service; a refusal (403) drops it and notes whom it was for.
 */
export async function initImpersonation(): Promise<void> {
  const asked = takeSwitchUserParam()?.trim() ?? "";
  if (asked !== "" && asked !== "_exit") writeStored("local", IMPERSONATE_KEY, asked);
  const stored = getImpersonatedUser();
  if (stored === null || getToken() === null) return;
  try {
    const response = await authFetch("/api/v1/me");
    if (response.status === 403) {
      removeStored("local", IMPERSONATE_KEY);
      writeStored("session", IMPERSONATE_FAILED_KEY, stored);
    }
  } catch {
    // The check failed without an answer: the impersonation stays for now.
  }
}

export function getImpersonatedUser(): string | null {
  return readStored("local", IMPERSONATE_KEY);
}

/** The user whose impersonation was refused at start, once. */
export function takeImpersonationFailure(): string | null {
  const user = readStored("session", IMPERSONATE_FAILED_KEY);
  if (user !== null) removeStored("session", IMPERSONATE_FAILED_KEY);
  return user;
}

/** Removes every trace of an impersonation from this browser profile. */
export function clearImpersonation(): void {
  removeStored("local", IMPERSONATE_KEY);
  removeStored("session", IMPERSONATE_FAILED_KEY);
}

/** Tells the service the impersonation ends, drops it here whatever the answer, and reloads. */
export async function endImpersonation(): Promise<void> {
  try {
    await authFetch("/api/v1/impersonation/end", { method: "POST" });
  } catch {
    // Ending here matters more than the service's answer.
  }
  removeStored("local", IMPERSONATE_KEY);
  window.location.reload();
}
