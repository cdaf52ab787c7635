import type { APIRequestContext, Page } from "@playwright/test";
import { keepRefreshCookie, signInThroughService } from "./clientHarness";
import { resetService } from "./service";

/**
 * Before every load of the page, stores a kept session for `token` in the given working
 * company, as signing in does; the analytics choice is already made, so its bar stays away.
 */
export async function keepSignedIn(page: Page, token: string, companyId = "1"): Promise<void> {
  await page.addInitScript(
    ({ token, companyId }) => {
      window.localStorage.setItem("qv_jwt", token);
      window.localStorage.setItem("qv_remember", "1");
      window.localStorage.setItem("qv_company", companyId);
      window.localStorage.setItem("qv_analytics_consent", "denied");
    },
    { token, companyId },
  );
}

/** A fresh service and a page signed in as the demo user in its company; answers the session token. */
export async function signedInFresh(page: Page, request: APIRequestContext): Promise<string> {
  await resetService(request);
  const tokens = await signInThroughService(request);
  await keepRefreshCookie(page.context(), tokens.refresh_token);
  await keepSignedIn(page, tokens.token);
  return tokens.token;
}
