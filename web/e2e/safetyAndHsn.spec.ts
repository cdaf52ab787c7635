import { expect, test, type Page } from "./support/test";
import { readFileSync } from "node:fs";
import { loadHarness, signInThroughService, storeSession } from "./support/clientHarness";
import { resetService, serviceRequests } from "./support/service";
import { everythingLoaded } from "./support/loaded";

const hostile = JSON.parse(
  readFileSync(new URL("./fixtures/hostile-html.json", import.meta.url), "utf8"),
) as {
  parts: string[];
};
const hostileHtml = hostile.parts.join("\n");

test.beforeEach(async ({ page, request }) => {
  await resetService(request);
  // Links that open outside the client land on a stand-in page instead of the internet.
  await page.context().route(/^https:\/\/example\.com\//, (route) => route.fulfill({ body: "outside page" }));
  const tokens = await signInThroughService(request);
  await page.goto("/");
  await page.getByRole("heading", { name: "Sign in" }).waitFor();
  await loadHarness(page);
  await storeSession(page, tokens, true);
});

/** Whatever ran: the page's marker, and any dialog a script opened. */
async function watchForScript(page: Page) {
  const dialogs: string[] = [];
  page.on("dialog", (dialog) => {
    dialogs.push(dialog.message());
    void dialog.dismiss();
  });
  return async () => ({
    ran: await page.evaluate(() => (window as unknown as { hostileRan?: string }).hostileRan ?? null),
    dialogs,
  });
}

test("hostile HTML shown in the page runs no script and a click on its links stays in the client", async ({
  page,
}) => {
  const result = await watchForScript(page);
  const start = page.url();
  await page.evaluate((html) => window.kestraneHarness.showSafeHtml(html), hostileHtml);
  await expect(page.locator("#harness-piece").getByText("Payment terms apply")).toBeVisible();
  await page.locator("#harness-piece").getByText("hover").hover();
  await page.locator("#harness-piece").getByText("Read more").click();
  const popup = page.waitForEvent("popup");
  await page.locator("#harness-piece").getByRole("link", { name: "Terms" }).click();
  expect((await popup).url()).toBe("https://example.com/terms");
  await everythingLoaded(page);
  expect(await result()).toEqual({ ran: null, dialogs: [] });
  expect(page.url()).toBe(start);
  expect(
    await page.locator("#harness-piece iframe, #harness-piece form, #harness-piece script").count(),
  ).toBe(0);
});

test("a hostile mail in the sandboxed frame runs no script, and the page measures and handles it", async ({
  page,
}) => {
  const result = await watchForScript(page);
  const start = page.url();
  await page.evaluate((html) => window.kestraneHarness.showSandboxedHtml(html), hostileHtml);
  const frameElement = page.locator('iframe[title="Hostile mail"]');
  await expect(frameElement).toHaveAttribute("sandbox", "allow-same-origin");
  const frame = page.frameLocator('iframe[title="Hostile mail"]');
  await expect(frame.getByText("Payment terms apply")).toBeVisible();
  // The page reads the content's height and sizes the frame to it.
  await expect.poll(async () => (await frameElement.boundingBox())?.height ?? 0).toBeGreaterThan(40);
  await frame.getByText("hover").hover();
  await frame.getByText("Read more").click();
  const popup = page.waitForEvent("popup");
  await frame.getByRole("link", { name: "Terms" }).click();
  expect((await popup).url()).toBe("https://example.com/terms");
  await everythingLoaded(page);
  expect(await result()).toEqual({ ran: null, dialogs: [] });
  expect(page.url()).toBe(start);
  const innerRan = await frameElement.evaluate(
    (element) =>
      (((element as HTMLIFrameElement).contentWindow ?? {}) as { hostileRan?: string }).hostileRan ?? null,
  );
  expect(innerRan).toBeNull();
});

test("even unsanitised markup in the sandboxed frame cannot run script", async ({ page }) => {
  const result = await watchForScript(page);
  await page.evaluate((html) => {
    const frame = document.createElement("iframe");
    frame.setAttribute("sandbox", "allow-same-origin");
    frame.title = "Raw";
    frame.srcdoc = html;
    document.body.append(frame);
  }, hostileHtml);
  await expect(page.frameLocator('iframe[title="Raw"]').locator("#hostile-text")).toHaveText(
    "Payment terms apply",
  );
  await everythingLoaded(page);
  expect(await result()).toEqual({ ran: null, dialogs: [] });
});

test("openSafeLink opens https outside the client and refuses javascript:", async ({ page }) => {
  const result = await watchForScript(page);
  const start = page.url();
  const popup = page.waitForEvent("popup");
  expect(await page.evaluate(() => window.kestraneHarness.openSafeLink("https://example.com/help"))).toBe(
    true,
  );
  expect((await popup).url()).toBe("https://example.com/help");
  expect(
    await page.evaluate(() =>
      window.kestraneHarness.openSafeLink("javascript:top.hostileRan = 'openSafeLink'"),
    ),
  ).toBe(false);
  expect(await result()).toEqual({ ran: null, dialogs: [] });
  expect(page.url()).toBe(start);
});

test("typing in a loaded HSN/SAC picker sends no request", async ({ page, request }) => {
  await page.evaluate(() => window.kestraneHarness.showHsnPicker());
  await expect
    .poll(
      async () =>
        (await serviceRequests(request)).filter((entry) => entry.path === "/api/v1/gst/hsn-directory").length,
    )
    .toBe(1);
  const field = page.locator("#harness-hsn");
  await field.click();
  await field.pressSequentially("8471", { delay: 40 });
  await expect(page.getByText("Personal computers")).toBeVisible();
  await field.fill("");
  await field.pressSequentially("consulting", { delay: 40 });
  await expect(page.getByText("Information technology consulting services")).toBeVisible();
  await page.getByText("Information technology consulting services").click();
  await expect(page.locator(".qv-hsn-chosen")).toHaveText("Information technology consulting services");
  const gstCalls = (await serviceRequests(request)).filter(
    (entry) => entry.method !== "OPTIONS" && entry.path.startsWith("/api/v1/gst/"),
  );
  expect(gstCalls.map((entry) => entry.path)).toEqual(["/api/v1/gst/hsn-directory"]);
});
