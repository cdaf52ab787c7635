import { expect, type APIRequestContext, type Page } from "@playwright/test";
import { apiOrigin, webPort } from "../support/environment";

/** The till runs on a till host; Chromium sends every *.localhost name to this machine. */
export const tillOrigin = `http://till.localhost:${webPort}`;

/** Calls one of the service's till test controls. */
export async function control(request: APIRequestContext, path: string, data: unknown = {}) {
  const answer = await request.post(`${apiOrigin}/__test/pos/${path}`, { data });
  expect(answer.ok()).toBe(true);
  return answer.json() as Promise<Record<string, unknown>>;
}

export async function pairingCode(request: APIRequestContext): Promise<string> {
  return String((await control(request, "pairing-code", { registerCode: "R1" })).code);
}

/** Pairs from the address, signs Mia in on the pad and opens the register. */
export async function openTill(page: Page, request: APIRequestContext): Promise<void> {
  await page.goto(`${tillOrigin}/pos/till#pair=${await pairingCode(request)}`);
  await page.getByRole("button", { name: "Mia Cashier" }).click();
  for (const digit of "1234") await page.getByRole("button", { name: digit, exact: true }).click();
  await page.getByRole("button", { name: "Sign in" }).click();
  await page.getByRole("button", { name: "Open the register" }).click();
  await expect(page.getByPlaceholder("Search or scan a barcode")).toBeFocused();
}

/** The orders the service has received from the tills. */
export async function syncedOrders(request: APIRequestContext): Promise<Array<Record<string, unknown>>> {
  const answer = await request.get(`${apiOrigin}/__test/pos/orders`);
  return ((await answer.json()) as { orders: Array<Record<string, unknown>> }).orders;
}

export const tile = (page: Page, name: string) => page.locator(".pos-tile", { hasText: name });
export const cartLines = (page: Page) => page.locator(".pos-cart__line");

/** Puts one product in the cart and pays it with a €20 note. */
export async function sellForCash(page: Page, product: string): Promise<void> {
  await tile(page, product).click();
  await page.getByRole("button", { name: /^Pay / }).click();
  await page.getByRole("dialog").getByRole("button", { name: "€20.00" }).click();
  await page.getByRole("dialog").getByRole("button", { name: "Complete sale" }).click();
}
