import { readFile } from "node:fs/promises";
import { expect, test, type Page } from "../support/test";
import { signedInDocumentPage } from "../documents/signedInDocuments";
import { callsTo } from "../support/clientHarness";
import { apiOrigin } from "../support/environment";

test.beforeEach(async ({ page, request }) => {
  await signedInDocumentPage(page, request);
});

/** The user's settings as the service answers them, with `values` laid over. */
async function withSettings(page: Page, values: Record<string, unknown>): Promise<void> {
  await page.route(`${apiOrigin}/api/v1/me/settings`, async (route) => {
    const answer = await route.fetch();
    const body = (await answer.json()) as { values?: Record<string, unknown> };
    await route.fulfill({ response: answer, json: { ...body, values: { ...body.values, ...values } } });
  });
}

const table = (page: Page) => page.locator("table");
const rowOf = (page: Page, name: string) => table(page).getByRole("row").filter({ hasText: name });

test("without a sort in the address the list sorts by the user's setting; roles filter, the export ignores them", async ({
  page,
  request,
}) => {
  await withSettings(page, { sortAccountBy: "name desc" });
  await page.goto("/account/");
  await expect(table(page).locator("tbody tr").first()).toContainText("Tom Becker", { timeout: 30_000 });
  const firstList = new URLSearchParams((await callsTo(request, "/api/v1/accounts")).at(-1)?.query);
  expect([firstList.get("sort"), firstList.get("direction")]).toEqual(["name", "desc"]);
  await expect(rowOf(page, "Acme Retail GmbH")).toHaveCount(0);

  await page
    .getByRole("group", { name: "Account role filter" })
    .getByRole("button", { name: "Suppliers" })
    .click();
  await expect(page).toHaveURL(/role=supplier/);
  await expect(rowOf(page, "Northwind Supplies Ltd")).toBeVisible();
  // Every customer left in the list is a supplier too.
  await expect(
    table(page).getByRole("row").filter({ hasText: "Customer" }).filter({ hasNotText: "Supplier" }),
  ).toHaveCount(0);

  await page.getByRole("searchbox").fill("Retail");
  await expect(page).toHaveURL(/search=Retail/);
  await expect(page).toHaveURL(/search=Retail/);
  await expect(rowOf(page, "Acme Retail GmbH")).toHaveCount(0);
  const download = page.waitForEvent("download");
  await page.getByRole("button", { name: "Export" }).click();
  const file = await download;
  expect(file.suggestedFilename()).toBe("accounts.csv");
  const csv = await readFile(await file.path(), "utf8");
  expect(csv).toContain("Acme Retail GmbH");
  const exportCall = new URLSearchParams((await callsTo(request, "/api/v1/export/account")).at(-1)?.query);
  expect(exportCall.get("search")).toBe("Retail");
  expect(exportCall.has("role")).toBe(false);
});

test("the country column names the country; a deleted account comes back with Undo", async ({ page }) => {
  await page.goto("/account/?search=Acme");
  const acme = rowOf(page, "Acme Retail GmbH");
  await expect(acme).toContainText("Germany", { timeout: 30_000 });
  await expect(acme).toContainText("Dana Demo");

  await acme.getByRole("button", { name: /actions/i }).click();
  await page.getByRole("menu", { name: "Actions" }).getByRole("menuitem", { name: "Delete" }).click();
  const dialog = page.getByRole("dialog", { name: "Delete account" });
  await expect(dialog).toContainText("Acme Retail GmbH");
  await dialog.getByRole("button", { name: "Delete" }).click();
  await expect(page.getByText("Acme Retail GmbH moved to the recycle bin")).toBeVisible();
  await expect(page.getByText("No accounts match your search.")).toBeVisible();

  await page.getByRole("button", { name: "Undo" }).click();
  await expect(page.getByText("Account restored.")).toBeVisible();
  await expect(rowOf(page, "Acme Retail GmbH")).toBeVisible();
});
