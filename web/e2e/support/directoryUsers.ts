import type { APIRequestContext, Page } from "@playwright/test";
import { apiOrigin } from "./environment";

/** Users of the local service's company directory. */
export const users = {
  admin: "admin@kestrane.test",
  clerk: "clerk@kestrane.test",
  unconfirmed: "unconfirmed@kestrane.test",
  newcomer: "newcomer@kestrane.test",
} as const;

/** A session token for a directory user, issued by the service's test control. */
export async function tokenFor(request: APIRequestContext, email: string): Promise<string> {
  const response = await request.post(`${apiOrigin}/__test/sign-in-as`, { data: { email } });
  if (!response.ok()) throw new Error(`sign-in-as answered ${response.status()}`);
  return ((await response.json()) as { token: string }).token;
}

/** Signs the demo account in through the service's sign-in address. */
export async function demoAccountToken(request: APIRequestContext): Promise<string> {
  const response = await request.post(`${apiOrigin}/api/security/authentication_token`, {
    data: {
      email: "demo@kestrane.test",
      password: process.env.LOCAL_SERVICE_DEMO_PASSWORD ?? "demo-password",
      remember: true,
    },
  });
  if (!response.ok()) throw new Error(`sign-in answered ${response.status()}`);
  return ((await response.json()) as { token: string }).token;
}

/** Stores a session (and the working company) in the page's origin, as signing in does. */
export async function storeSession(page: Page, token: string, companyId?: number): Promise<void> {
  if (!page.url().startsWith("http")) await page.goto("/auth/register-complete");
  await page.evaluate(
    ({ token, companyId }) => {
      localStorage.setItem("qv_jwt", token);
      localStorage.setItem("qv_remember", "1");
      if (companyId !== undefined) localStorage.setItem("qv_company", String(companyId));
      // The consent bar has its own suite; elsewhere the choice is already made.
      if (localStorage.getItem("qv_analytics_consent") === null)
        localStorage.setItem("qv_analytics_consent", "denied");
    },
    { token, companyId },
  );
}
