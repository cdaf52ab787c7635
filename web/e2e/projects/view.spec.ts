import { expect, test } from "../support/test";
import { signedInFresh } from "./support";

test.beforeEach(async ({ page, request }) => {
  await signedInFresh(page, request);
});

test("the project page: tiles, a saved forecast, a note and the same document uploaded twice", async ({
  page,
}) => {
  await page.goto("/project/view/2");
  const budgetTile = page.locator(".kpi-strip__cell").filter({ hasText: "Budget hours" });
  await expect(budgetTile).toContainText("—");

  await page.goto("/project/view/1");
  const november = page.getByLabel("Forecast Nov 2026");
  await november.fill("1.250,50");
  const saved = page.waitForRequest((request) => request.url().endsWith("/forecast"));
  await november.press("Enter");
  expect((await saved).postDataJSON()).toEqual({ month: "2026-11", amount: "1.250,50" });
  await expect(november).toHaveValue("1.250,50");

  await page.getByRole("button", { name: "Add note" }).click();
  const dialog = page.getByRole("dialog", { name: "Add note" });
  await dialog.getByLabel("Subject").fill("Go-live");
  await dialog.getByRole("button", { name: "Save" }).click();
  await expect(page.getByText("Note saved.")).toBeVisible();
  await expect(page.getByText("Go-live")).toBeVisible();

  const file = { name: "brief.txt", mimeType: "text/plain", buffer: Buffer.from("scope") };
  const picker = page.getByLabel("Upload", { exact: true });
  await picker.setInputFiles(file);
  await expect(page.getByRole("link", { name: "brief.txt" })).toHaveCount(1);
  await picker.setInputFiles(file);
  await expect(page.getByRole("link", { name: "brief.txt" })).toHaveCount(2);
});
