import {
  isOnboardingPath,
  isPublicPath,
  onboardingCompanyPath,
  onboardingVerifyPath,
  trimTrailingSlashes,
} from "../foundation/navigation/publicPaths";
import { isTillHost, isTillPath, tillRedirectUrl } from "../pos/till/till";

/** What the guard knows before it asks the service anything. */
export type GuardRequest = {
  host: string;
  path: string;
  /** The raw query string, "?…" or "". */
  search: string;
  /** Where till pages live ("" inside the desktop app). */
  tillBase: string;
  token: string | null;
  hasPairedDevice: boolean;
};

export type GuardDecision =
  /** Show the page asked for. */
  | { kind: "allow" }
  /** Go to another page of the client (no query, no return address). */
  | { kind: "redirect"; to: string }
  /** Leave the client for another address. */
  | { kind: "leave"; url: string }
  /** The page needs a signed-in user: read the user, then decide with `decideForUser`. */
  | { kind: "needsUser" };

export function decideBeforeUser(request: GuardRequest): GuardDecision {
  const { host, path } = request;
  if (isTillHost(host) && !isTillPath(path)) return { kind: "redirect", to: "/pos/till" };
  const tillUrl = tillRedirectUrl(host, path, request.search, request.tillBase);
  if (tillUrl !== null) return { kind: "leave", url: tillUrl };
  if (isPublicPath(path)) return { kind: "allow" };
  if (request.token === null) {
    return { kind: "redirect", to: path === "/" && request.hasPairedDevice ? "/pos/till" : "/auth/login" };
  }
  return { kind: "needsUser" };
}

/** The parts of the signed-in user that decide where the user may go. */
export type GuardUser = {
  registerConfirmed: boolean;
  hasCompany: boolean;
};

export type UserDecision = {
  /** Where to go instead of the page asked for; null shows the page. */
  redirectTo: string | null;
  /** Whether the user settings are loaded before the page renders. */
  loadSettings: boolean;
};

/** The onboarding steps and the settings a signed-in user needs; a null user passes unguarded. */
export function decideForUser(path: string, user: GuardUser | null): UserDecision {
  if (user === null) return { redirectTo: null, loadSettings: false };
  const normalized = trimTrailingSlashes(path);
  if (!user.registerConfirmed) {
    return {
      redirectTo: normalized === onboardingVerifyPath ? null : onboardingVerifyPath,
      loadSettings: false,
    };
  }
  if (!user.hasCompany) {
    return {
      redirectTo: normalized === onboardingCompanyPath ? null : onboardingCompanyPath,
      loadSettings: false,
    };
  }
  return { redirectTo: isOnboardingPath(normalized) ? "/dashboard" : null, loadSettings: true };
}

/** The language the guard switches to for the user's locale; null keeps the current one. */
export function languageForUser(
  locale: string | null | undefined,
  chosenByHand: boolean,
  activeLanguage: string,
): string | null {
  if (!locale || chosenByHand || locale === activeLanguage) return null;
  return locale;
}
