import type { APIRequestContext, Locator, Page } from "@playwright/test";
import { keepSession, signInThroughService, type Tokens } from "../support/clientHarness";
import { apiOrigin } from "../support/environment";
import { resetService } from "../support/service";

/** A fresh service and a page signed in as the demo user. */
export async function signedInProducts(page: Page, request: APIRequestContext): Promise<Tokens> {
  await resetService(request);
  const tokens = await signInThroughService(request);
  await keepSession(page, tokens);
  return tokens;
}

/** A call to the service as the signed-in user, outside the page. */
export async function serviceCall(
  request: APIRequestContext,
  tokens: Tokens,
  method: "GET" | "PUT" | "POST",
  path: string,
  data?: unknown,
): Promise<unknown> {
  const response = await request.fetch(`${apiOrigin}${path}`, {
    method,
    headers: { Authorization: `Bearer ${tokens.token}` },
    data,
  });
  return response.json();
}

/** The product form's name field (the page loads its code on first use, which takes a while). */
export function productName(page: Page): Locator {
  return page.getByRole("textbox", { name: /^Product name/ });
}
