import { expect, test } from "../support/test";
import { signedInDocumentPage } from "./signedInDocuments";

test.beforeEach(async ({ page, request }) => {
  await signedInDocumentPage(page, request);
});

test("the live preview follows typing with no request; a design or language change asks again; a failure warns", async ({
  page,
}) => {
  const layoutRequests: Array<Record<string, unknown>> = [];
  page.on("request", (sent) => {
    if (sent.method() === "POST" && sent.url().endsWith("/api/v1/documents/invoice/preview-canvas")) {
      layoutRequests.push(sent.postDataJSON() as Record<string, unknown>);
    }
  });
  await page.goto("/documents/invoice/edit/1101");
  const toolbar = page.locator("#document-form-toolbar");
  await toolbar.getByRole("button", { name: "Live", exact: true }).click();
  const preview = page.getByRole("region", { name: "Live preview" });
  const previewLines = preview.locator("#document-lines-table");
  await expect(previewLines).toContainText("Draft work");
  expect(layoutRequests).toHaveLength(1);
  expect(layoutRequests[0]).toMatchObject({ id: "1101" });

  // Typing redraws the line and the totals from the form alone.
  const line = page.locator("#document-form-lines-section tbody tr").first();
  await line.getByRole("textbox", { name: "Qty" }).fill("3");
  await expect(previewLines.locator("tbody tr").first()).toContainText("€ 300");
  await expect(previewLines).toContainText("Total incl. VAT€ 363,00");
  await line.getByRole("textbox", { name: "Unit price" }).fill("12.5");
  await expect(previewLines.locator("tbody tr").first()).toContainText("€ 37,5");
  await expect(previewLines).toContainText("Total incl. VAT€ 45,38");
  expect(layoutRequests).toHaveLength(1);

  // Another design is another layout, asked for with the form as it is now.
  await page.getByRole("button", { name: "Document settings", exact: true }).click();
  await page.getByRole("combobox", { name: "Design" }).selectOption({ label: "Modern" });
  await expect.poll(() => layoutRequests.length).toBe(2);
  expect(layoutRequests[1]).toMatchObject({ documentDesignId: "2" });
  await expect(preview.locator('[data-block-id="notes"]')).toBeVisible();
  await expect(previewLines.locator("tbody tr").first()).toContainText("€ 37,5");
  await expect(preview.getByText("€ 45,38")).toBeVisible();

  // A layout the service cannot make leaves a warning and no canvas.
  await page.route("**/api/v1/documents/invoice/preview-canvas", (route) =>
    route.fulfill({ status: 500, json: { message: "The layout could not be made." } }),
  );
  await page.getByRole("combobox", { name: "Language" }).selectOption({ label: "German" });
  await expect(preview.getByRole("alert")).toHaveText("The layout could not be made.", { timeout: 10_000 });
  await expect(previewLines).toHaveCount(0);
  expect(layoutRequests.at(-1)).toMatchObject({ language: "de", documentDesignId: "2" });
});
