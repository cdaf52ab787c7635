import type { APIRequestContext, Page } from "@playwright/test";
import { keepSession, signInThroughService, type Tokens } from "../support/clientHarness";
import { resetService } from "../support/service";

/** A fresh service and a page signed in as the demo user of company 1. */
export async function signedInDocumentPage(page: Page, request: APIRequestContext): Promise<Tokens> {
  await resetService(request);
  const tokens = await signInThroughService(request);
  await keepSession(page, tokens);
  return tokens;
}
