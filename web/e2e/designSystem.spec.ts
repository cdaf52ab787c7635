import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { expect, test, type Page } from "./support/test";
import { webRoot } from "./support/environment";
import { signInWithSettings } from "./support/signedIn";

// Screenshots are test artefacts for a person to look at; they are not compared.
// They live outside the runner's output folder, which each run empties.
const shots = join(webRoot, "..", "build", "screenshots", "design-system");

async function openWithModes(page: Page, theme: string, density: string, privacy = "off"): Promise<void> {
  await page.addInitScript(
    (modes) => {
      window.localStorage.setItem("qv-theme", modes.theme);
      window.localStorage.setItem("qv-density", modes.density);
      window.localStorage.setItem("qv-privacy", modes.privacy);
    },
    { theme, density, privacy },
  );
  await signInWithSettings(page);
  await page.goto("/design-system/");
  await expect(page.getByRole("heading", { level: 1, name: "Design system", exact: true })).toBeVisible();
  await page.evaluate(() => document.fonts.ready);
}

const controlHeights = { compact: 32, normal: 38, large: 46 } as const;
const bodySizes = { compact: "13.5px", normal: "14px", large: "15.5px" } as const;

test.beforeAll(() => {
  mkdirSync(shots, { recursive: true });
});

for (const theme of ["light", "dark"] as const) {
  for (const density of ["compact", "normal", "large"] as const) {
    test(`the design-system page in the ${theme} theme at ${density} density`, async ({ page }) => {
      await page.setViewportSize({ width: 1440, height: 900 });
      await openWithModes(page, theme, density);

      const root = page.locator("html");
      await expect(root).toHaveAttribute("data-bs-theme", theme);
      await expect(root).toHaveAttribute("data-density", density);

      const height = controlHeights[density];
      const input = page.locator("#ds-amount");
      expect((await input.boundingBox())?.height).toBeCloseTo(height, 0);
      const button = page.getByRole("button", { name: "Primary", exact: true });
      expect((await button.boundingBox())?.height).toBeCloseTo(height, 0);
      expect(await page.evaluate(() => getComputedStyle(document.body).fontSize)).toBe(bodySizes[density]);

      const surface = await page
        .locator(".card")
        .first()
        .evaluate((card) => getComputedStyle(card).backgroundColor);
      expect(surface).toBe(theme === "dark" ? "rgb(30, 41, 59)" : "rgb(255, 255, 255)");
      const primary = await button.evaluate((element) => getComputedStyle(element).backgroundColor);
      expect(primary).toBe(theme === "dark" ? "rgb(47, 91, 138)" : "rgb(35, 72, 107)");

      await page.screenshot({ path: join(shots, `${theme}-${density}.png`), fullPage: true });
    });
  }
}

test("the fonts and icon fonts come from the client's own origin", async ({ page, baseURL }) => {
  const fontRequests: string[] = [];
  page.on("request", (request) => {
    if (request.resourceType() === "font") fontRequests.push(request.url());
  });
  await openWithModes(page, "light", "normal");
  await expect.poll(() => page.evaluate(() => document.fonts.check('16px "Inter Variable"'))).toBe(true);
  expect(await page.evaluate(() => document.fonts.check('900 16px "Font Awesome 6 Free"'))).toBe(true);
  expect(fontRequests.length).toBeGreaterThan(0);
  for (const url of fontRequests) expect(url.startsWith(`${baseURL}/assets/`), url).toBe(true);
  const family = await page.evaluate(() => getComputedStyle(document.body).fontFamily);
  expect(family.startsWith('"Inter Variable"')).toBe(true);
});

test("privacy mode blurs amounts until they are focused", async ({ page }) => {
  await openWithModes(page, "light", "normal", "on");
  const amount = page.locator(".qv-sensitive").filter({ has: page.getByTestId("sensitive-amount") });
  await expect(amount).toHaveCSS("filter", "blur(6px)");
  await expect(page.getByRole("heading", { name: "Design system", exact: true })).toHaveCSS("filter", "none");
  await amount.focus();
  await expect(amount).toHaveCSS("filter", "none");
  await page.screenshot({ path: join(shots, "privacy-on.png") });
});

test("a focused number field keeps its value under the mouse wheel", async ({ page }) => {
  await openWithModes(page, "light", "normal");
  const field = page.locator("#ds-quantity");
  await field.scrollIntoViewIfNeeded();
  await field.click();
  await expect(field).toBeFocused();
  const box = await field.boundingBox();
  if (!box) throw new Error("the quantity field is not on screen");
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.wheel(0, -300);
  await page.mouse.wheel(0, 300);
  await expect(field).toHaveValue("5");
  // A text field that reads numbers: the wheel neither changes it nor needs to take the focus away.
  await expect(field).toBeFocused();
});

test("the page's own header carries the breadcrumbs and the global header steps aside", async ({ page }) => {
  await openWithModes(page, "light", "normal");
  await expect(page.getByRole("heading", { level: 1, name: "Design system", exact: true })).toHaveCount(1);
  await expect(page.locator(".app-page-header--global")).toHaveCount(0);
  const crumbs = page.locator(".app-page-header").getByRole("navigation", { name: "Breadcrumb" });
  await expect(crumbs.locator("li.current")).toHaveText("Design system");
  await expect(crumbs.getByRole("link").first()).toHaveAttribute("href", "/dashboard");
});
