import { expect, test } from "../support/test";
import { signedInDocumentPage } from "../documents/signedInDocuments";

test.beforeEach(async ({ page, request }) => {
  await signedInDocumentPage(page, request);
});

test("choosing another pipeline resets the comparison", async ({ page }) => {
  await page.goto("/crm/forecast");
  await expect(
    page.getByRole("img", { name: "Forecast by month: committed, weighted and best case" }),
  ).toBeVisible();
  await expect(page.getByRole("columnheader", { name: "Weighted then" })).toHaveCount(0);
  await expect(
    page.getByText(/^1 open deal\(s\) worth 8[,.]000[.,]00 have no expected close date/),
  ).toBeVisible();

  const compare = page.getByRole("combobox", { name: "Compare with" });
  await compare.selectOption({ index: 1 });
  await expect(page.getByRole("columnheader", { name: "Weighted then" })).toBeVisible();
  await expect(page.getByTestId("weighted-then").first()).toHaveText(/\(\+|new/);

  await page.getByRole("combobox", { name: "Pipeline" }).selectOption({ label: "Renewals" });
  await expect(compare).toHaveValue("");
  await expect(page.getByRole("columnheader", { name: "Weighted then" })).toHaveCount(0);
  await expect(page.getByRole("row").filter({ hasText: "Total" })).toContainText("3,000.00");
});
