import { isOnboardingPath, isPublicPath } from "../navigation/publicPaths";
import { readStored, removeStored, writeStored } from "../storage/browserStorage";
import { storageKeys } from "../storage/storageKeys";

const KEY = storageKeys.returnPath;

/**
 * A page of this client worth returning to: an address on this origin ("/…", never "//…" or
 * "/\…", which a browser reads as another host) that is not a page before sign-in or onboarding.
 */
export function isReturnablePath(path: string): boolean {
  if (!path.startsWith("/") || path.startsWith("//") || path.startsWith("/\\")) return false;
  const pathname = path.split(/[?#]/, 1)[0] ?? "";
  if (pathname === "/" || isPublicPath(pathname) || isOnboardingPath(pathname)) return false;
  return true;
}

/** Notes the page a signed-out visit asked for (path, query and fragment), so that signing in returns there. */
export function rememberReturnPath(path: string): void {
  if (isReturnablePath(path)) writeStored("session", KEY, path);
}

/** The page to open after signing in, once; null when none was noted or the note is unusable. */
export function takeReturnPath(): string | null {
  const path = readStored("session", KEY);
  if (path === null) return null;
  removeStored("session", KEY);
  return isReturnablePath(path) ? path : null;
}

export function forgetReturnPath(): void {
  removeStored("session", KEY);
}

/** The page this window shows, as `rememberReturnPath` takes it. */
export function currentPagePath(): string {
  return `${window.location.pathname}${window.location.search}${window.location.hash}`;
}
