import type { Locator, Page, APIRequestContext } from "@playwright/test";
import { signInThroughService } from "../support/clientHarness";
import { resetService } from "../support/service";

/** A fresh service and a signed-in page. */
export async function signedInFresh(page: Page, request: APIRequestContext): Promise<void> {
  await resetService(request);
  const { token } = await signInThroughService(request);
  await page.addInitScript((token) => {
    window.localStorage.setItem("qv_jwt", token);
    window.localStorage.setItem("qv_remember", "1");
    window.localStorage.setItem("qv_company", "1");
    window.localStorage.setItem("qv_analytics_consent", "denied");
  }, token);
}

/** Picks an option of a searchable select by typing part of its label. */
export async function pick(select: Locator, text: string): Promise<void> {
  await select.click();
  await select.fill(text);
  await select.press("Enter");
}

/** Types a date into a date field and commits it. */
export async function typeDate(field: Locator, isoDate: string): Promise<void> {
  await field.fill(isoDate);
  await field.press("Tab");
}
