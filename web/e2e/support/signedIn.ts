import type { Page } from "@playwright/test";
import { apiOrigin } from "./environment";

/**
 * Opens pages as a signed-in user whose settings the service answers with
 * `values` (preferences) and `formatting`; pages behind sign-in need this.
 */
export async function signInWithSettings(
  page: Page,
  values: Record<string, unknown> = {},
  formatting: Record<string, unknown> = {},
): Promise<void> {
  await page.addInitScript(() => {
    const claims = { exp: Math.floor(Date.now() / 1000) + 3600, username: "ann@example.com" };
    const payload = btoa(JSON.stringify(claims)).replace(/=+$/, "");
    window.localStorage.setItem("qv_jwt", `e30.${payload}.unsigned`);
  });
  // The root guard reads the user before every page: a confirmed user with a company.
  await page.route(`${apiOrigin}/api/v1/me`, (route) =>
    route.fulfill({
      status: 200,
      json: {
        email: "ann@example.com",
        registerConfirmed: true,
        hasCompany: true,
        companies: [],
        permissions: [],
      },
    }),
  );
  await page.route(`${apiOrigin}/api/v1/me/settings`, (route) =>
    route.fulfill({ status: 200, json: { values, formatting } }),
  );
  // The app shell reads the installed extensions with the session; this user has none.
  await page.route(`${apiOrigin}/api/v1/extensions`, (route) =>
    route.fulfill({ status: 200, json: { integrations: [] } }),
  );
}
