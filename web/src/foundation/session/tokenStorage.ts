import { isNativeMode } from "../api/apiOrigin";
import { shellBridgeIfPresent } from "../desktop/loadShellBridge";
import { isDesktopShell } from "../desktop/shellDetection";
import { readStored, removeStored, writeStored } from "../storage/browserStorage";
import { storageKeys } from "../storage/storageKeys";

export const TOKEN_KEY = storageKeys.token;
export const REMEMBER_KEY = storageKeys.remember;
export const REFRESH_KEY = storageKeys.refreshToken;
export const COMPANY_KEY = storageKeys.company;

/** The access token: the remembered copy first, else this window's session copy. */
export function getToken(): string | null {
  return readStored("local", TOKEN_KEY) ?? readStored("session", TOKEN_KEY);
}

/** Puts the token where its kind of session lives and removes the copy in the other storage. */
export function writeToken(token: string, remember: boolean): void {
  writeStored("local", REMEMBER_KEY, remember ? "1" : "0");
  if (remember) {
    writeStored("local", TOKEN_KEY, token);
    removeStored("session", TOKEN_KEY);
  } else {
    writeStored("session", TOKEN_KEY, token);
    removeStored("local", TOKEN_KEY);
  }
}

/** A missing flag counts as remembered. */
export function isRemembered(): boolean {
  return readStored("local", REMEMBER_KEY) !== "0";
}

/**
 * Whether this client holds a refresh token itself: the desktop app does, in the system's keyring
 * through the shell. A browser keeps none where a page script could read it; there the service's
 * HttpOnly cookie carries the refresh.
 */
export function keepsRefreshToken(): boolean {
  return isNativeMode && isDesktopShell();
}

// The token as last read from or written to the keyring in this page: the keyring is asked once,
// and a keyring that cannot keep it (none running, locked) still leaves it for this run.
let heldRefreshToken: string | null | undefined;

/** The kept refresh token, or null. An older copy in local storage moves to the keyring first. */
export async function getRefreshToken(): Promise<string | null> {
  await moveEarlierRefreshToken();
  if (!keepsRefreshToken()) return null;
  if (heldRefreshToken !== undefined) return heldRefreshToken;
  const bridge = await shellBridgeIfPresent();
  let kept: string | null = null;
  try {
    kept = bridge === null ? null : await bridge.readRefreshToken();
  } catch {
    // A keyring that cannot be read keeps nothing for this run.
  }
  // A token written while the keyring was asked is newer than what it answered.
  if (heldRefreshToken === undefined) heldRefreshToken = kept;
  return heldRefreshToken;
}

/**
 * Takes a refresh token that an older version left in local storage out of it: into the keyring
 * in the desktop app; a browser drops it. Runs when the client starts and before every read.
 */
export async function moveEarlierRefreshToken(): Promise<void> {
  const earlier = readStored("local", REFRESH_KEY);
  if (earlier !== null) await setRefreshToken(earlier);
}

/**
 * Keeps a refresh token where this client keeps one (see `keepsRefreshToken`); an empty value
 * removes the kept one. Local storage never holds it: a copy left there by an older version goes.
 */
export async function setRefreshToken(value: string | null | undefined): Promise<void> {
  removeStored("local", REFRESH_KEY);
  if (!keepsRefreshToken()) return;
  heldRefreshToken = value || null;
  const bridge = await shellBridgeIfPresent();
  try {
    await bridge?.writeRefreshToken(value ?? "");
  } catch {
    // Kept for this run only: the next start signs in again.
  }
}

export function getCompanyId(): string | null {
  return readStored("local", COMPANY_KEY);
}

export function clearCompanyId(): void {
  removeStored("local", COMPANY_KEY);
}

/** Removes every stored part of the session: both token copies, the flags and the company. */
export function removeSessionKeys(): void {
  removeStored("local", TOKEN_KEY);
  removeStored("session", TOKEN_KEY);
  removeStored("local", REMEMBER_KEY);
  void setRefreshToken(null);
  clearCompanyId();
}
