import type { APIRequestContext, Page } from "@playwright/test";
import { keepSession, signInThroughService, type Tokens } from "../support/clientHarness";
import { apiOrigin } from "../support/environment";
import { resetService } from "../support/service";

/** Resets the service and opens the pages as the demo user (an administrator) in the given company. */
export async function signInDemo(page: Page, request: APIRequestContext, companyId = 1): Promise<Tokens> {
  await resetService(request);
  const tokens = await signInThroughService(request);
  await keepSession(page, tokens, String(companyId));
  return tokens;
}

/** A signed-in call to the service, as the demo user in the given company. */
export async function serviceJson(
  request: APIRequestContext,
  tokens: Tokens,
  path: string,
  companyId = 1,
): Promise<Record<string, unknown>> {
  const response = await request.get(`${apiOrigin}${path}`, {
    headers: { Authorization: `Bearer ${tokens.token}`, "X-Company-Id": String(companyId) },
  });
  return response.json();
}
