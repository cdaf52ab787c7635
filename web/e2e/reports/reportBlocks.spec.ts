import { expect, test, type Page } from "../support/test";
import { loadHarness } from "../support/clientHarness";

test.beforeEach(async ({ page }) => {
  // Any page of the built client brings its styles and themes; the harness mounts the chart beside it.
  await page.goto("/auth/login");
  await loadHarness(page);
  await page.evaluate(() =>
    window.kestraneHarness.reportBlocks.mountBarChart({
      labels: ["North", "East, West", "=SUM(A1)", "two\rlines"],
      values: [10, 20.5, 5, 7],
      title: "Revenue by Region",
    }),
  );
});

const state = (page: Page) => page.evaluate(() => window.kestraneHarness.reportBlocks.chartState());

test("switching the theme draws the chart again in the dark theme's colours", async ({ page }) => {
  const mutedText = () =>
    page.evaluate(() =>
      getComputedStyle(document.documentElement).getPropertyValue("--qv-text-muted").trim(),
    );
  const light = await state(page);
  expect(light).toMatchObject({ tick: await mutedText(), grid: "#e9ecef" });

  await page.evaluate(() => document.documentElement.setAttribute("data-bs-theme", "dark"));
  await expect.poll(async () => (await state(page))?.id).not.toBe(light?.id);
  const dark = await state(page);
  expect(dark?.tick).not.toBe(light?.tick);
  expect(dark?.tick).toBe(await mutedText());
});

test("the PNG is the chart on white, at the canvas's pixel size", async ({ page }) => {
  const transparent = await page.evaluate(() => window.kestraneHarness.reportBlocks.chartCorner());
  expect(transparent[3]).toBe(0);

  await page.getByRole("group", { name: "Chart actions" }).getByRole("button", { name: "PNG" }).click();
  const size = await page.evaluate(() => window.kestraneHarness.reportBlocks.canvasSize());
  await expect
    .poll(() => page.evaluate(() => window.kestraneHarness.reportBlocks.savedFiles()))
    .toEqual([{ name: "revenue-by-region.png", type: null, text: null, corner: [255, 255, 255, 255], size }]);
});

test("the CSV quotes commas and carriage returns and defuses formulas", async ({ page }) => {
  await page.getByRole("button", { name: "CSV" }).click();
  await expect
    .poll(() => page.evaluate(() => window.kestraneHarness.reportBlocks.savedFiles()))
    .toEqual([
      {
        name: "revenue-by-region.csv",
        type: "text/csv;charset=utf-8;",
        text: 'label,Amount\nNorth,10\n"East, West",20.5\n\'=SUM(A1),5\n"two\rlines",7',
        corner: null,
        size: null,
      },
    ]);
});

test("the enlarged view shows the chart in a dialog that Escape closes", async ({ page }) => {
  await page.getByRole("button", { name: "Expand chart" }).click();
  const dialog = page.getByRole("dialog", { name: "Revenue by Region" });
  await expect(dialog.locator("canvas")).toBeVisible();
  await page.keyboard.press("Escape");
  await expect(dialog).toBeHidden();
});
