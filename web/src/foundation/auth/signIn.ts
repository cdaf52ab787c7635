import { clientModeHeaders, toApiUrl } from "../api/apiOrigin";
import { loadPage } from "../api/pageNavigation";
import { translate } from "../i18n/i18n";
import { readStored, removeStored } from "../storage/browserStorage";
import { takeReturnPath } from "../session/returnPath";
import { storeToken } from "../session/storeToken";
import { setRefreshToken } from "../session/tokenStorage";
import { storageKeys } from "../storage/storageKeys";

export const PENDING_INVITE_KEY = storageKeys.pendingInvite;

export type SignInResult = { ok: true; next: string; fullLoad: boolean } | { ok: false; error: string };

/** Exchanges e-mail and password for tokens; where to go next, or the message to show. */
export async function signIn(email: string, password: string, remember: boolean): Promise<SignInResult> {
  try {
    const response = await fetch(toApiUrl("/api/security/authentication_token"), {
      method: "POST",
      headers: { "Content-Type": "application/json", Accept: "application/json", ...clientModeHeaders() },
      credentials: "include",
      body: JSON.stringify({ email, password, remember }),
    });
    if (!response.ok) {
      let message = "";
      try {
        const body = (await response.json()) as { message?: unknown };
        if (typeof body.message === "string") message = body.message;
      } catch {
        message = "";
      }
      return { ok: false, error: message || translate("login.invalid_credentials", "Invalid credentials") };
    }
    const answer = (await response.json()) as { token?: unknown; refresh_token?: unknown };
    if (typeof answer.token !== "string") throw new Error("The sign-in answer has no token.");
    if (remember && typeof answer.refresh_token === "string") await setRefreshToken(answer.refresh_token);
    storeToken(answer.token, remember);
    const invite = readStored("session", PENDING_INVITE_KEY);
    if (invite) {
      removeStored("session", PENDING_INVITE_KEY);
      return { ok: true, next: `/auth/accept-invite?token=${encodeURIComponent(invite)}`, fullLoad: true };
    }
    return { ok: true, next: takeReturnPath() ?? "/", fullLoad: false };
  } catch {
    return {
      ok: false,
      error: translate("common.server_unreachable", "Could not reach the server. Please try again."),
    };
  }
}

/** Goes where a successful sign-in leads. */
export function followSignIn(
  result: { next: string; fullLoad: boolean },
  navigate: (to: string) => void,
): void {
  if (result.fullLoad) loadPage(result.next);
  else navigate(result.next);
}
