import { expect, test } from "../support/test";
import { fileURLToPath } from "node:url";
import { signedInDocumentPage } from "./signedInDocuments";

const fixture = fileURLToPath(new URL("../fixtures/supplier-invoice.xml", import.meta.url));

test.beforeEach(async ({ page, request }) => {
  test.slow();
  await signedInDocumentPage(page, request);
});

test("a refused file keeps the dialog; the UBL e-invoice then opens as a new purchase", async ({ page }) => {
  await page.goto("/documents/purchase");
  await page.getByRole("button", { name: "Import e-invoice" }).click();
  const dialog = page.getByRole("dialog", { name: "Import e-invoice as purchase" });
  await expect(dialog.getByRole("button", { name: "Import" })).toBeDisabled();
  const file = dialog.getByLabel("E-invoice file (XML or JSON)");
  await file.setInputFiles({
    name: "notes.json",
    mimeType: "application/json",
    buffer: Buffer.from('{"hello":1}'),
  });
  await dialog.getByRole("button", { name: "Import" }).click();
  await expect(dialog.getByRole("alert")).toBeVisible();
  await expect(dialog).toBeVisible();

  await file.setInputFiles(fixture);
  await dialog.getByRole("button", { name: "Import" }).click();
  await expect(page.getByText("Purchase created from the e-invoice.")).toBeVisible();
  await expect(page).toHaveURL(/\/documents\/purchase\/edit\/\d+/);
  // The supplier's number is the new purchase's own.
  await expect
    .poll(
      () =>
        page
          .locator("input")
          .evaluateAll((inputs) => inputs.some((input) => (input as HTMLInputElement).value === "NW-4410")),
      { timeout: 30_000 },
    )
    .toBe(true);
});
