import { redirect } from "@tanstack/react-router";
import type { GuardLocation } from "../foundation/frame/rootRoute";
import { i18next } from "../foundation/i18n/i18n";
import { isLanguageManual, setLanguage } from "../foundation/i18n/language";
import { fetchMeForGuard } from "../foundation/session/currentUser";
import { rememberReturnPath } from "../foundation/session/returnPath";
import { loadSignedInChrome } from "../foundation/frame/signedInChrome";
import { getToken } from "../foundation/session/tokenStorage";
import { loadUserSettings } from "../foundation/preferences/userSettings";
import { decideBeforeUser, decideForUser, languageForUser } from "./guardDecision";
import { tillBaseUrl } from "../pos/till/till";
import { getPosDevice } from "../pos/till/tillDevice";

/**
 * Runs before every navigation: sends till hosts to the till, signed-out visitors
 * to sign-in, and signed-in users through verification and onboarding; loads the
 * user settings so that formatting and the start page are known before rendering.
 */
export async function rootGuard(location: GuardLocation): Promise<void> {
  const path = location.pathname;
  const decision = decideBeforeUser({
    host: window.location.hostname,
    path,
    search: location.searchStr,
    tillBase: tillBaseUrl,
    token: getToken(),
    hasPairedDevice: getPosDevice() !== null,
  });
  switch (decision.kind) {
    case "allow":
      return;
    case "redirect":
      if (decision.to === "/auth/login") rememberReturnPath(`${path}${location.searchStr}`);
      throw redirect({ href: decision.to });
    case "leave":
      window.location.replace(decision.url);
      // Nothing renders while the browser leaves.
      return new Promise<void>(() => {});
    case "needsUser":
      break;
  }

  // A user who cannot be read stops here (the root's error page offers a retry): the checks
  // below must never be skipped for want of a user.
  // The signed-in chrome loads meanwhile, so that it appears together with the page.
  const [user] = await Promise.all([fetchMeForGuard(), loadSignedInChrome().catch(() => null)]);
  if (user === null) {
    rememberReturnPath(`${path}${location.searchStr}`);
    throw redirect({ href: "/auth/login" });
  }
  const language = languageForUser(user.locale, isLanguageManual(), i18next.language);
  if (language !== null) void setLanguage(language);
  const next = decideForUser(path, user);
  if (next.loadSettings) await loadUserSettings();
  if (next.redirectTo !== null) throw redirect({ href: next.redirectTo });
}
