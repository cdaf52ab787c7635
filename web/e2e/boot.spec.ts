import { readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "./support/test";
import { webRoot, webOrigin } from "./support/environment";
import { resetService, serviceRequests } from "./support/service";

test.beforeEach(async ({ request }) => {
  await resetService(request);
});

test("the host page carries the default brand and renders the first screen", async ({ page }) => {
  await page.goto("/");
  await expect(page).toHaveTitle(/Kestrane$/);
  await expect(page.locator('meta[name="theme-color"]')).toHaveAttribute("content", "#23486b");
  await expect(page.locator('meta[name="apple-mobile-web-app-title"]')).toHaveAttribute(
    "content",
    "Kestrane",
  );
  expect(await page.evaluate(() => window.__BRAND__?.key)).toBe("kestrane");
  await expect(page.getByText("Sign in to continue to Kestrane.")).toBeVisible();
  await expect(page.locator('link[rel="manifest"]')).toHaveCount(0);
});

test("another brand's host page changes the names the client shows", async ({ page }) => {
  const velluskPage = readFileSync(join(webRoot, "dist-brands/vellusk/index.html"), "utf8");
  await page.route(`${webOrigin}/`, (route) =>
    route.fulfill({ status: 200, contentType: "text/html; charset=utf-8", body: velluskPage }),
  );
  await page.goto("/");
  await expect(page).toHaveTitle(/Vellusk$/);
  await expect(page.getByText("Sign in to continue to Vellusk.")).toBeVisible();
});

test("the start language loads from the service in the background", async ({ page, request }) => {
  await page.goto("/");
  await expect(page.getByRole("heading", { level: 1 })).toBeVisible();
  await expect
    .poll(async () => (await serviceRequests(request)).filter((r) => r.path === "/api/v1/i18n/en_US"))
    .toEqual([
      expect.objectContaining({ method: "GET", headers: expect.objectContaining({ origin: webOrigin }) }),
    ]);
  const translation = (await serviceRequests(request)).find((r) => r.path === "/api/v1/i18n/en_US");
  expect(translation?.headers.authorization).toBeUndefined();
});

test("a deep route loads the same client with its scripts, styles and fonts", async ({ page }) => {
  const failed: string[] = [];
  const loaded: string[] = [];
  page.on("response", (response) => {
    const type = response.request().resourceType();
    if (!["script", "stylesheet", "font"].includes(type)) return;
    loaded.push(type);
    if (response.status() >= 400) failed.push(`${response.status()} ${response.url()}`);
  });
  await page.goto("/documents/invoice/edit/42?then=print");
  await expect(page.locator("#root")).not.toBeEmpty();
  await expect(page).toHaveTitle(/Kestrane$/);
  expect(failed).toEqual([]);
  expect(loaded).toEqual(expect.arrayContaining(["script", "stylesheet", "font"]));
});

test("the icons the host page names are served", async ({ page, request }) => {
  await page.goto("/");
  const icons = await page
    .locator('link[rel="icon"], link[rel="apple-touch-icon"]')
    .evaluateAll((links) =>
      links.map((link) => new URL(link.getAttribute("href") ?? "", location.origin).href),
    );
  expect(icons).toHaveLength(3);
  for (const href of icons) {
    const response = await request.get(href);
    expect(response.status(), href).toBe(200);
  }
});

test("the wheel over a focused number field scrolls the page and keeps the value", async ({ page }) => {
  await page.goto("/");
  await expect(page.getByRole("heading", { level: 1 })).toBeVisible();
  await page.evaluate(() => {
    const field = document.createElement("input");
    field.type = "number";
    field.value = "5";
    field.id = "amount";
    field.style.cssText = "position:absolute;top:100px;left:20px;width:200px";
    const spacer = document.createElement("div");
    spacer.style.height = "4000px";
    document.body.append(field, spacer);
  });
  const field = page.locator("#amount");
  await field.focus();
  const box = await field.boundingBox();
  if (!box) throw new Error("the field has no box");
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.wheel(0, 300);
  await expect.poll(() => page.evaluate(() => window.scrollY)).toBeGreaterThan(0);
  await expect(field).toHaveValue("5");
  await expect(field).not.toBeFocused();
});
