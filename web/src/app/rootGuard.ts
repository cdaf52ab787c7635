import { redirect } from "@tanstack/react-router";
import { pageBeingLoaded } from "../foundation/api/pageNavigation";
import type { GuardLocation } from "../foundation/frame/rootRoute";
import { i18next } from "../foundation/i18n/i18n";
import { isLanguageManual, setLanguage } from "../foundation/i18n/language";
import { fetchMe, fetchMeForGuard, knownUser } from "../foundation/session/currentUser";
import { rememberReturnPath } from "../foundation/session/returnPath";
import { loadSignedInChrome } from "../foundation/frame/signedInChrome";
import { getToken } from "../foundation/session/tokenStorage";
import { loadUserSettings } from "../foundation/preferences/userSettings";
import { decideBeforeUser, decideForUser, languageForUser, type GuardRequest } from "./guardDecision";
import { tillBaseUrl } from "../pos/till/till";
import { getPosDevice } from "../pos/till/tillDevice";

const guardRequest = (path: string, search: string): GuardRequest => ({
  host: window.location.hostname,
  path,
  search,
  tillBase: tillBaseUrl,
  token: getToken(),
  hasPairedDevice: getPosDevice() !== null,
});

/**
 * Starts what the guard will wait for at an address that needs the signed-in user (the user,
 * the signed-in chrome and, for a user it loads them for, the settings) while something else
 * still holds the guard back, such as the start or the routes' first load; the guard then
 * finds them on their way. Elsewhere it asks for nothing. `search` is the raw query string.
 */
export function startUserChecks(path: string, search: string): void {
  if (decideBeforeUser(guardRequest(path, search)).kind !== "needsUser") return;
  void fetchMe().then((user) => {
    if (user !== null && decideForUser(path, user).loadSettings) void loadUserSettings();
  });
  void loadSignedInChrome().catch(() => null);
}

/**
 * Whether the guard will let the page at `path` be seen with nothing to wait for: by a
 * signed-in user already read, who may see it, in the language already shown. The page's
 * requests may then leave as the address changes rather than once the guard has run (see
 * `rootGuard`'s `pageAllowed`). `search` is the raw query string.
 */
export function pageAllowedAtOnce(path: string, search: string): boolean {
  if (decideBeforeUser(guardRequest(path, search)).kind !== "needsUser") return false;
  const user = knownUser();
  if (user === null) return false;
  if (languageForUser(user.locale, isLanguageManual(), i18next.language) !== null) return false;
  const next = decideForUser(path, user);
  return next.redirectTo === null && next.loadSettings;
}

/** How long the guard leaves a load of the sign-in page under way to come (see below). */
export const SIGN_IN_LOAD_WAIT_MS = 15_000;

/**
 * A request that found the session ended has already sent the browser to sign-in with a full
 * page load. Sign-in drawn here as well would show a form that the load then throws away, with
 * whatever was typed into it, so the guard lets the load come. Should the browser still be on
 * this page after a while (the user stayed at a question about unsaved changes), the guard goes
 * on to sign-in here.
 */
async function letSignInLoad(): Promise<void> {
  if (pageBeingLoaded() !== "/auth/login") return;
  await new Promise((resolve) => window.setTimeout(resolve, SIGN_IN_LOAD_WAIT_MS));
}

/**
 * Runs before every navigation: sends till hosts to the till, signed-out visitors
 * to sign-in, and signed-in users through verification and onboarding; loads the
 * user settings so that formatting and the start page are known before rendering.
 * `pageAllowed` runs once the signed-in user with a company may see the page, beside the
 * settings' load, so that the page's own requests need not wait for them.
 */
export async function rootGuard(location: GuardLocation, pageAllowed?: () => void): Promise<void> {
  const path = location.pathname;
  const decision = decideBeforeUser(guardRequest(path, location.searchStr));
  switch (decision.kind) {
    case "allow":
      return;
    case "redirect":
      if (decision.to === "/auth/login") {
        rememberReturnPath(`${path}${location.searchStr}`);
        await letSignInLoad();
      }
      throw redirect({ href: decision.to });
    case "leave":
      window.location.replace(decision.url);
      // Nothing renders while the browser leaves.
      return new Promise<void>(() => {});
    case "needsUser":
      break;
  }

  // The signed-in chrome loads meanwhile, so that it appears together with the page; the
  // settings and the page's own requests do not wait for it.
  const chrome = loadSignedInChrome().catch(() => null);
  // A user who cannot be read stops here (the root's error page offers a retry): the checks
  // below must never be skipped for want of a user.
  const user = await fetchMeForGuard();
  if (user === null) {
    rememberReturnPath(`${path}${location.searchStr}`);
    await letSignInLoad();
    throw redirect({ href: "/auth/login" });
  }
  const language = languageForUser(user.locale, isLanguageManual(), i18next.language);
  const languageSet = language !== null ? setLanguage(language) : null;
  const next = decideForUser(path, user);
  if (pageAllowed !== undefined && next.redirectTo === null && next.loadSettings) {
    // The page's requests carry the user's language: they wait for its switch, not for the settings.
    if (languageSet === null) pageAllowed();
    else void languageSet.catch(() => undefined).then(pageAllowed);
  }
  await Promise.all([next.loadSettings ? loadUserSettings() : null, chrome]);
  if (next.redirectTo !== null) throw redirect({ href: next.redirectTo });
}
