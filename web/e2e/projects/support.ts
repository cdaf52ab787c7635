import type { APIRequestContext, Page } from "@playwright/test";
import { signInThroughService } from "../support/clientHarness";
import { apiOrigin } from "../support/environment";
import { resetService } from "../support/service";

/** A fresh service and a signed-in page; answers the token for calls made beside the page. */
export async function signedInFresh(page: Page, request: APIRequestContext): Promise<string> {
  await resetService(request);
  const { token } = await signInThroughService(request);
  await page.addInitScript((token) => {
    window.localStorage.setItem("qv_jwt", token);
    window.localStorage.setItem("qv_remember", "1");
    window.localStorage.setItem("qv_company", "1");
    window.localStorage.setItem("qv_analytics_consent", "denied");
  }, token);
  return token;
}

/** A call to the service beside the page, as another user of the company would make it. */
export async function callService(
  request: APIRequestContext,
  token: string,
  method: "POST" | "PUT",
  path: string,
  data: unknown,
) {
  return request.fetch(`${apiOrigin}${path}`, {
    method,
    data,
    headers: { Authorization: `Bearer ${token}`, "X-Company-Id": "1" },
  });
}
