import { toApiUrl, toWebAppUrl } from "../api/apiOrigin";
import { readStored, removeStored, writeStored } from "../storage/browserStorage";
import { openExternalUrl } from "./desktopHandoffBridge";
import { challengeFor, makeVerifier } from "./handoffCodes";
import { storageKeys } from "../storage/storageKeys";

export const HANDOFF_KEY = storageKeys.signupHandoff;
export const SIGNUP_OPENED_KEY = storageKeys.signupOpened;
export const SIGNUP_URL_KEY = storageKeys.signupUrl;
export const REMEMBERED_HANDOFF_KEY = storageKeys.rememberedHandoffId;

/**
 * The hand-off this window started: its verifier never leaves the window except in the exchange,
 * and `userCode` is what the user types on the browser's page, so that only a browser user who
 * can see this window can hand an account to it.
 */
export type PendingHandoff = { handoffId: string; verifier: string; userCode: string };

/** The hand-off this desktop window waits for, or null. */
export function readSignupHandoff(): PendingHandoff | null {
  const raw = readStored("session", HANDOFF_KEY);
  if (raw === null) return null;
  try {
    const parsed = JSON.parse(raw) as Partial<PendingHandoff> | null;
    return typeof parsed?.handoffId === "string" &&
      typeof parsed.verifier === "string" &&
      typeof parsed.userCode === "string"
      ? { handoffId: parsed.handoffId, verifier: parsed.verifier, userCode: parsed.userCode }
      : null;
  } catch {
    return null;
  }
}

export function clearSignupHandoff(): void {
  removeStored("session", HANDOFF_KEY);
}

/** Registers a new hand-off with the service; its id, or null when that failed. */
export async function startSignupHandoff(toUrl: (path: string) => string = toApiUrl): Promise<string | null> {
  try {
    const verifier = makeVerifier();
    const challenge = await challengeFor(verifier);
    const response = await fetch(toUrl("/api/v1/auth/handoff"), {
      method: "POST",
      headers: { "Content-Type": "application/json", Accept: "application/json" },
      body: JSON.stringify({ challenge }),
    });
    if (!response.ok) return null;
    const answer = (await response.json()) as { handoffId?: unknown; userCode?: unknown };
    if (typeof answer.handoffId !== "string" || answer.handoffId === "") return null;
    if (typeof answer.userCode !== "string" || answer.userCode === "") return null;
    const pending: PendingHandoff = { handoffId: answer.handoffId, verifier, userCode: answer.userCode };
    writeStored("session", HANDOFF_KEY, JSON.stringify(pending));
    return answer.handoffId;
  } catch {
    return null;
  }
}

export type BrowserSignup = { opened: boolean; url: string; handoffStarted: boolean };

/** Opens the registration page in the system browser, carrying a new hand-off when one could start. */
export async function openBrowserSignup(): Promise<BrowserSignup> {
  const id = await startSignupHandoff(toApiUrl);
  const url = toWebAppUrl(
    id === null ? "/auth/register" : `/auth/register?handoff=${encodeURIComponent(id)}`,
  );
  const opened = await openExternalUrl(url);
  if (opened) {
    writeStored("session", SIGNUP_OPENED_KEY, "1");
  } else {
    writeStored("session", SIGNUP_URL_KEY, url);
    clearSignupHandoff();
  }
  return { opened, url, handoffStarted: opened && id !== null };
}

/** Reads a one-time note of the sign-in page and removes it. */
export function takeSessionNote(key: string): string | null {
  const value = readStored("session", key);
  if (value !== null) removeStored("session", key);
  return value;
}

// Browser side: the hand-off id that a registration carried, until the e-mail is confirmed.

export function rememberHandoffId(id: string | null | undefined): void {
  if (id) writeStored("local", REMEMBERED_HANDOFF_KEY, id);
}

export function hasRememberedHandoffId(): boolean {
  return readStored("local", REMEMBERED_HANDOFF_KEY) !== null;
}

export function takeRememberedHandoffId(): string | null {
  const id = readStored("local", REMEMBERED_HANDOFF_KEY);
  removeStored("local", REMEMBERED_HANDOFF_KEY);
  return id;
}
