import { expect, test, type Page } from "../support/test";
import { apiOrigin } from "../support/environment";
import { signedInDocumentPage } from "./signedInDocuments";

let token = "";

test.beforeEach(async ({ page, request }) => {
  test.slow();
  token = (await signedInDocumentPage(page, request)).token;
});

const bodyRows = (page: Page) =>
  page.locator("table").first().locator("tbody tr:not(.qv-table__placeholder)");
const bulkEntry = (page: Page, name: string) =>
  page
    .getByRole("menuitem", { name, exact: true })
    .or(page.getByRole("button", { name, exact: true }))
    .first();

async function listLoaded(page: Page) {
  await expect(page.getByTestId("record-count")).toHaveText(/\d+ records?/, { timeout: 30_000 });
}

async function openBulkMenu(page: Page) {
  await page.getByRole("button", { name: "Actions for selected" }).click();
}

test("a selection spans pages, and above 150 only the two exports are refused", async ({ page }) => {
  // The invoice list answers 200 invoices, made from its first real row, 50 a page.
  await page.route(
    (url) => url.pathname === "/api/v1/documents" && url.searchParams.get("documentType") === "invoice",
    async (route) => {
      const query = new URL(route.request().url()).searchParams;
      const answer = (await (await route.fetch()).json()) as {
        rows: Array<Record<string, unknown>>;
        pagination: Record<string, number>;
      };
      const template = answer.rows[0] ?? {};
      const pageNumber = Number(query.get("page") ?? 1);
      const pageSize = Number(query.get("pageSize") ?? 25);
      const rows = Array.from({ length: pageSize }, (_unused, index) => {
        const id = 90000 + (pageNumber - 1) * pageSize + index;
        return { ...template, id, documentNumber: `BULK-${id}` };
      });
      await route.fulfill({
        json: { ...answer, rows, pagination: { page: pageNumber, pageSize, total: 200 } },
      });
    },
  );
  await page.goto("/documents/invoice");
  await listLoaded(page);
  await page.getByRole("combobox", { name: "Rows per page" }).selectOption("50");
  for (const first of ["BULK-90000", "BULK-90050", "BULK-90100"]) {
    // Until the page of 50 is there, the list still shows the last one (the first 25 rows).
    await expect(bodyRows(page)).toHaveCount(50);
    await expect(bodyRows(page).first()).toContainText(first);
    await page.getByRole("checkbox", { name: "Select all" }).check();
    await page.getByRole("button", { name: "Next page" }).click();
  }
  await openBulkMenu(page);
  await expect(bulkEntry(page, "Export 150 to CSV")).toBeEnabled();
  await page.keyboard.press("Escape");

  await expect(bodyRows(page).first()).toContainText("BULK-90150");
  await page.getByRole("checkbox", { name: "Select BULK-90150" }).check();
  await openBulkMenu(page);
  for (const name of ["Export 151 to CSV", "Export 151 to Excel"]) {
    await expect(bulkEntry(page, name)).toBeDisabled();
  }
  for (const name of [
    "Set workflow status on 151",
    "Finalize 151",
    "Download 151 as ZIP",
    "Send 151 by e-mail",
    "Delete 151",
  ]) {
    await expect(bulkEntry(page, name)).toBeEnabled();
  }
});

test("a bulk workflow status keeps each document's tags", async ({ page, request }) => {
  await page.goto("/documents/invoice");
  await listLoaded(page);
  await page.getByRole("checkbox", { name: "Select INV-0304" }).check();
  await page.getByRole("checkbox", { name: "Select INV-0303" }).check();
  await openBulkMenu(page);
  await bulkEntry(page, "Set workflow status on 2").click();
  const dialog = page.getByRole("dialog");
  await dialog.getByRole("combobox").selectOption({ label: "In review" });
  await dialog.getByRole("button", { name: "Apply to 2" }).click();
  await expect(page.getByText("2 documents updated.")).toBeVisible();

  const answer = await request.get(`${apiOrigin}/api/v1/documents/3004?documentType=invoice`, {
    headers: { Authorization: `Bearer ${token}`, "X-Company-Id": "1" },
  });
  expect(await answer.json()).toMatchObject({ workflowStatus: "review", tags: ["vip"] });
});

test("a ZIP and an e-mail of the selection are queued with their toasts, the e-mail after asking", async ({
  page,
}) => {
  await page.goto("/documents/invoice");
  await listLoaded(page);
  await page.getByRole("checkbox", { name: "Select INV-0301" }).check();
  await page.getByRole("checkbox", { name: "Select INV-0302" }).check();
  await page.getByRole("checkbox", { name: "Select INV-0303" }).check();
  await openBulkMenu(page);
  await bulkEntry(page, "Download 3 as ZIP").click();
  await expect(
    page.getByText("Building a ZIP of 3 documents. You will get a notification with the download link."),
  ).toBeVisible();

  await openBulkMenu(page);
  await bulkEntry(page, "Send 3 by e-mail").click();
  const confirm = page.getByRole("dialog", { name: "Send documents by e-mail" });
  await expect(
    confirm.getByText(
      "Send 3 documents, each to its own contact with its PDF attached? This cannot be undone.",
    ),
  ).toBeVisible();
  await confirm.getByRole("button", { name: "Send" }).click();
  await expect(
    page.getByText("Sending 3 documents. You will get a notification when it is done."),
  ).toBeVisible();
});
