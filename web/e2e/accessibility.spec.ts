import { axeCheck } from "./support/axe";
import { expect, test, type Page } from "./support/test";
import { keepSession, signInThroughService } from "./support/clientHarness";
import { apiOrigin } from "./support/environment";
import { resetService } from "./support/service";

async function signIn(page: Page, request: Parameters<typeof signInThroughService>[0]): Promise<void> {
  const tokens = await signInThroughService(request);
  await keepSession(page, tokens);
  // The consent strip would otherwise take the first Tab stops.
  await page.addInitScript(() => window.localStorage.setItem("qv_analytics_consent", "denied"));
}

/** The serious and critical findings of axe-core on the page as it is, one line each. */
async function seriousViolations(page: Page): Promise<string[]> {
  const results = await axeCheck(page).analyze();
  return results.violations
    .filter((violation) => violation.impact === "serious" || violation.impact === "critical")
    .map(
      (violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(" ")).join(", ")}`,
    );
}

test.beforeEach(async ({ page, request }) => {
  await resetService(request);
  await signIn(page, request);
});

test("a dialog holds the focus while open, closes on Escape and gives the focus back", async ({ page }) => {
  await page.goto("/design-system/");
  const opener = page.getByRole("button", { name: "Open modal" });
  await opener.focus();
  await page.keyboard.press("Enter");
  const dialog = page.getByRole("dialog", { name: "Modal" });
  await expect(dialog).toBeVisible();
  for (let step = 0; step < 12; step += 1) {
    await page.keyboard.press(step % 3 === 2 ? "Shift+Tab" : "Tab");
    expect(await dialog.evaluate((element) => element.contains(document.activeElement))).toBe(true);
  }
  // A focus pulled outside comes back to where it was inside, not to the Close button.
  const inside = await page.evaluateHandle(() => document.activeElement);
  await page.locator(".app-topbar-home").focus();
  expect(await page.evaluate((element) => document.activeElement === element, inside)).toBe(true);
  await page.keyboard.press("Escape");
  await expect(dialog).toHaveCount(0);
  await expect(opener).toBeFocused();
});

test("the settings panel takes the focus, moves with the arrows and closes on Escape", async ({ page }) => {
  await page.goto("/dashboard");
  const cog = page.locator(".app-topbar").getByRole("button", { name: "Settings", exact: true });
  await cog.focus();
  await page.keyboard.press("Enter");
  const panel = page.getByRole("dialog", { name: "Settings" });
  await expect(panel).toBeVisible();
  const entries = panel.locator("a[href]");
  await expect(entries.first()).toBeFocused();
  await page.keyboard.press("ArrowDown");
  await expect(entries.nth(1)).toBeFocused();
  await page.keyboard.press("Escape");
  await expect(panel).toHaveCount(0);
  await expect(cog).toBeFocused();
});

test("the top menus open, move and close from the keyboard, and their quick-create links have names", async ({
  page,
}) => {
  await page.goto("/dashboard");
  const sections = page.locator(".app-topbar-section");
  const first = sections.first();
  await first.focus();
  await page.keyboard.press("ArrowDown");
  await expect(first).toHaveAttribute("aria-expanded", "true");
  const panel = page.locator(".app-topbar .app-panel");
  const links = panel.locator("a[href]");
  await expect(links.first()).toBeFocused();
  await page.keyboard.press("ArrowDown");
  await expect(links.nth(1)).toBeFocused();
  await page.keyboard.press("End");
  await expect(links.last()).toBeFocused();

  const creates = panel.locator(".app-menu-create");
  for (const create of await creates.all()) {
    await expect(create).toHaveAccessibleName(/^New \S/);
  }

  await page.keyboard.press("Escape");
  await expect(panel).toHaveCount(0);
  await expect(first).toBeFocused();
  await page.keyboard.press("ArrowRight");
  await expect(sections.nth(1)).toBeFocused();
  await page.keyboard.press("ArrowLeft");
  await expect(first).toBeFocused();
});

test("the top bar shows a solid focus ring for the keyboard", async ({ page }) => {
  await page.goto("/dashboard");
  const home = page.locator(".app-topbar-home");
  await home.focus();
  await page.keyboard.press("Shift+Tab");
  await page.keyboard.press("Tab");
  await expect(home).toBeFocused();
  const ring = await home.evaluate((element) => {
    const style = getComputedStyle(element);
    return { style: style.outlineStyle, width: parseFloat(style.outlineWidth) };
  });
  expect(ring.style).toBe("solid");
  expect(ring.width).toBeGreaterThanOrEqual(2);
});

test("a list that waits for its rows holds its busy bar still for someone who asks for less motion", async ({
  page,
}) => {
  // The answer never comes, so the page stays busy.
  await page.route(new RegExp(`^${apiOrigin}/api/v1/products`), () => {});
  await page.goto("/products");
  const bar = page.locator(".qv-table-body__bar");
  await expect(bar).toBeVisible();
  const running = () =>
    page.evaluate(() => document.getAnimations().filter((a) => a.playState === "running").length);
  // The suite's pages ask for less motion.
  expect(await running()).toBe(0);
  await page.emulateMedia({ reducedMotion: "no-preference" });
  await expect.poll(running).toBeGreaterThan(0);
});

for (const path of ["/dashboard", "/design-system/", "/design-system/lists", "/profile", "/notifications"]) {
  test(`${path} has no serious accessibility violations`, async ({ page }) => {
    // The checks of a long page take a while.
    test.setTimeout(90_000);
    await page.goto(path);
    await expect(page.locator(".app-topbar")).toBeVisible({ timeout: 30_000 });
    await page.waitForLoadState("networkidle");
    expect(await seriousViolations(page)).toEqual([]);
  });
}

test("the sign-in page has no serious accessibility violations", async ({ page }) => {
  await page.addInitScript(() => window.localStorage.removeItem("qv_jwt"));
  await page.goto("/auth/login");
  await expect(page.getByRole("heading", { level: 1 })).toBeVisible();
  expect(await seriousViolations(page)).toEqual([]);
});
