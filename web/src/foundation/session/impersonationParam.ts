import { readStored } from "../storage/browserStorage";
import { storageKeys } from "../storage/storageKeys";

/** E-mail address of the user being impersonated, while an impersonation is active. */
export const IMPERSONATE_KEY = storageKeys.impersonate;
export const SWITCH_USER_PARAM = "_switch_user";

/** Appends the impersonation parameter to a service path while impersonating, once. */
export function withImpersonation(path: string): string {
  const user = readStored("local", IMPERSONATE_KEY);
  if (!user || path.includes(`${SWITCH_USER_PARAM}=`)) return path;
  const hashAt = path.indexOf("#");
  const base = hashAt === -1 ? path : path.slice(0, hashAt);
  const hash = hashAt === -1 ? "" : path.slice(hashAt);
  const separator = base.includes("?") ? "&" : "?";
  return `${base}${separator}${SWITCH_USER_PARAM}=${encodeURIComponent(user)}${hash}`;
}
