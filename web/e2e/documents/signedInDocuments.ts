import type { APIRequestContext, Page } from "@playwright/test";
import { signInThroughService, type Tokens } from "../support/clientHarness";
import { resetService } from "../support/service";

/** A fresh service and a page signed in as the demo user of company 1. */
export async function signedInDocumentPage(page: Page, request: APIRequestContext): Promise<Tokens> {
  await resetService(request);
  const tokens = await signInThroughService(request);
  await page.addInitScript(
    ({ token, refresh }) => {
      window.localStorage.setItem("qv_jwt", token);
      window.localStorage.setItem("qv_remember", "1");
      window.localStorage.setItem("qv_refresh", refresh);
      window.localStorage.setItem("qv_company", "1");
    },
    { token: tokens.token, refresh: tokens.refresh_token },
  );
  return tokens;
}
