import { expect, test, type Page } from "../support/test";
import { signedInProducts } from "./signedInProducts";

test.beforeEach(async ({ page, request }) => {
  await signedInProducts(page, request);
});

const pageLoad = { timeout: 30_000 };

async function deleteRow(page: Page, name: string, question: string) {
  const row = page.getByRole("row").filter({ hasText: name });
  await row.getByRole("button", { name: "Actions" }).click();
  await page.getByRole("menuitem", { name: "Delete" }).click();
  await page.getByRole("dialog", { name: question }).getByRole("button", { name: "Delete" }).click();
}

test("a record list shows a failed load with Retry, creates, and deletes with a question and a toast", async ({
  page,
}) => {
  // The list fails (its one automatic retry too) until the user presses Retry.
  let failing = true;
  await page.route("**/api/v1/manufacturing/work-centers", async (route) => {
    if (route.request().method() !== "GET" || !failing) return route.fallback();
    await route.fulfill({ status: 500, json: { message: "The work centers could not be read." } });
  });
  await page.goto("/manufacturing/work-centers");
  await expect(page.getByRole("alert")).toContainText("The work centers could not be read.", pageLoad);
  failing = false;
  await page.getByRole("button", { name: "Retry" }).click();
  await expect(page.getByRole("row").filter({ hasText: "Assembly bench" })).toBeVisible();

  await deleteRow(page, "Assembly bench", "Delete this work center?");
  await expect(page.getByText("A routing uses this work center; change its operations first.")).toBeVisible();

  await page.getByRole("button", { name: "+ New work center" }).click();
  const dialog = page.getByRole("dialog", { name: "New work center" });
  await dialog.getByLabel("Name").fill("Paint booth");
  await dialog.getByRole("button", { name: "Save" }).click();
  await expect(page.getByRole("row").filter({ hasText: "Paint booth" })).toBeVisible();
  await deleteRow(page, "Paint booth", "Delete this work center?");
  await expect(page.getByText("Work center deleted.")).toBeVisible();
  await expect(page.getByRole("row").filter({ hasText: "Paint booth" })).toHaveCount(0);
});
