import { readFileSync } from "node:fs";
import { expect, test } from "../support/test";
import { pick, signedInFresh, typeDate } from "../hr/support";

test.beforeEach(async ({ page, request }) => signedInFresh(page, request));

test("an asset goes from creation through depreciation and revaluation to disposal", async ({ page }) => {
  await page.goto("/fixed-assets/assets");
  await page.getByRole("button", { name: "+ New asset" }).click();
  const create = page.getByRole("dialog", { name: "New fixed asset" });
  await expect(create.getByRole("button", { name: "Create" })).toBeDisabled();
  await create.getByLabel("Code").fill("FA-100");
  await create.getByLabel("Name").fill("Packing machine");
  await pick(create.getByLabel("Category"), "Vehicles");
  await expect(create.getByLabel("Useful life (months)")).toHaveValue("60");
  await create.getByLabel("Acquisition cost").fill("1200");
  await typeDate(create.getByLabel("In-service date"), "2026-01-01");
  await create.getByRole("button", { name: "Create" }).click();
  await expect(page.getByText("Asset created.")).toBeVisible();
  await expect(page).toHaveURL(/\/fixed-assets\/assets\/\d+$/);
  await expect(page.getByText("No schedule. Activate the asset to generate it.")).toBeVisible();

  await page.getByRole("button", { name: "Activate" }).click();
  await expect(page.getByText("Asset activated.")).toBeVisible();
  const schedule = page.getByRole("table", { name: "Depreciation schedule" });
  await expect(schedule.locator("tbody tr")).toHaveCount(60);
  await page.getByRole("button", { name: "Run depreciation" }).click();
  await expect(page.getByText(/^Depreciation posted for \d+ period\(s\)\.$/)).toBeVisible();
  await expect(schedule.locator("tbody tr").first().getByText("posted")).toBeVisible();

  await page.getByRole("button", { name: "Revalue" }).click();
  const revalue = page.getByRole("dialog", { name: "Revalue asset" });
  await expect(revalue.getByRole("button", { name: "Revalue" })).toBeDisabled();
  await revalue.getByLabel("New value").fill("2000");
  await revalue.getByLabel("Reason").fill("Survey");
  await revalue.getByRole("button", { name: "Revalue" }).click();
  await expect(
    page.getByText("Asset revalued — the remaining schedule follows the new value."),
  ).toBeVisible();
  const revaluations = page.getByRole("table", { name: "Revaluations" });
  await expect(revaluations).toContainText("Survey");
  await expect(revaluations.locator("tbody td").nth(2)).toHaveClass(/text-success/);

  await page.getByRole("button", { name: "Dispose" }).click();
  const dispose = page.getByRole("dialog", { name: "Dispose asset" });
  await expect(dispose.getByLabel("Proceeds")).toHaveValue("0");
  const sent = page.waitForRequest((request) => request.url().endsWith("/dispose"));
  await dispose.getByLabel("Disposal type").selectOption({ label: "Scrap" });
  await dispose.getByLabel("Proceeds").fill("");
  await dispose.getByRole("button", { name: "Dispose" }).click();
  expect((await sent).postDataJSON()).toEqual({ date: null, proceeds: 0, disposalType: "scrap" });
  await expect(page.getByText("Asset disposed.")).toBeVisible();
  await expect(page.getByRole("button", { name: "Run depreciation" })).toHaveCount(0);
  await expect(page.getByRole("button", { name: "Dispose" })).toHaveCount(0);
});

test("an unknown asset shows the not-found page with the way back", async ({ page }) => {
  await page.goto("/fixed-assets/assets/999999");
  await expect(page.getByRole("heading", { name: "Fixed asset not found" }).last()).toBeVisible();
  await page.getByRole("link", { name: "Back to fixed assets" }).click();
  await expect(page).toHaveURL(/\/fixed-assets\/assets\/?$/);
  await expect(page.getByRole("table", { name: "Fixed assets" }).locator("tbody tr")).toHaveCount(8);
});

test("the asset schedule exports the CSV of its period", async ({ page }) => {
  await page.goto("/fixed-assets/schedule");
  await typeDate(page.getByLabel("From"), "2026-01-01");
  await typeDate(page.getByLabel("To"), "2026-12-31");
  const table = page.getByRole("table", { name: "Asset schedule" });
  await expect(table.getByRole("row", { name: /Grand total/ })).toBeVisible();
  await expect(table.getByText("Subtotal")).toHaveCount(3);
  const download = page.waitForEvent("download");
  await page.getByRole("button", { name: "Export CSV" }).click();
  const file = await download;
  expect(file.suggestedFilename()).toBe("fixed-asset-schedule-2026-01-01-2026-12-31.csv");
  const text = readFileSync((await file.path()) ?? "", "utf8");
  expect(text).toBe(
    readFileSync(new URL("../fixtures/fixed-asset-schedule-2026.csv", import.meta.url), "utf8"),
  );
});
