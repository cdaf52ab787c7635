import { isNativeMode } from "../api/apiOrigin";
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

export function getRefreshToken(): string | null {
  return isNativeMode ? readStored("local", REFRESH_KEY) : null;
}

/** Keeps a refresh token in native mode only; an empty value removes the stored one. */
export function setRefreshToken(value: string | null | undefined): void {
  if (!isNativeMode) return;
  if (value) writeStored("local", REFRESH_KEY, value);
  else removeStored("local", REFRESH_KEY);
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
  removeStored("local", REFRESH_KEY);
  clearCompanyId();
}
