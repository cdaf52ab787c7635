import { expect, test } from "../support/test";
import { fileURLToPath } from "node:url";

import { serviceRequests } from "../support/service";
import { signedInFresh } from "../support/signedInPage";

test.beforeEach(async ({ page, request }) => {
  await signedInFresh(page, request);
});

const deletes = async (request: Parameters<typeof serviceRequests>[0]) =>
  (await serviceRequests(request))
    .filter((logged) => logged.method === "DELETE" && logged.path.startsWith("/api/v1/bank-statements/"))
    .map((logged) => `${logged.path}${logged.query ? `?${logged.query.replace(/^\?/, "")}` : ""}`);

test("a statement's delete follows its plan: booked lines only close, reconciled ones force, others not", async ({
  page,
  request,
}) => {
  await page.goto("/finance/bank-statements");
  await expect(page.getByText("3 statements")).toBeVisible();
  const row = (text: string) => page.getByRole("row").filter({ hasText: text });
  await expect(row("Company card")).toContainText("Unnamed");
  await expect(row("Savings 2026")).toContainText("01-01-2026 – 31-10-2026");

  const openDelete = async (text: string) => {
    await row(text).getByRole("button", { name: "Actions" }).click();
    await page.locator(".row-actions-menu").getByRole("menuitem", { name: "Delete statement…" }).click();
    return page.getByRole("dialog", { name: "Delete this statement?" });
  };

  let dialog = await openDelete("Company card");
  await expect(dialog).toContainText("Unnamed · 2 transactions");
  await expect(dialog).toContainText("booked by journal entries #4, #6. Reverse them first");
  await dialog.getByRole("button", { name: "Close" }).last().click();
  await expect(dialog).toHaveCount(0);

  dialog = await openDelete("Current account November");
  await expect(dialog).toContainText("6 of these are already reconciled.");
  await dialog.getByRole("button", { name: "Delete 60 transactions" }).click();
  await expect(page.getByText("Statement deleted — 60 transactions removed.")).toBeVisible();
  await expect(row("Current account November")).toHaveCount(0);

  dialog = await openDelete("Savings 2026");
  await expect(dialog).toContainText("Nothing here is reconciled");
  await dialog.getByRole("button", { name: "Delete 400 transactions" }).click();
  await expect(page.getByText("1 statement", { exact: true })).toBeVisible();

  expect(await deletes(request)).toEqual(["/api/v1/bank-statements/7?force=1", "/api/v1/bank-statements/8"]);
});

const bankFixture = (name: string) =>
  fileURLToPath(new URL(`../../../local-service/fixtures/bank/${name}`, import.meta.url));

test("a spreadsheet import shows its totals, commits, opens the statement after a pause and skips a second time", async ({
  page,
}) => {
  await page.clock.install();
  await page.goto("/finance/bank-statements/import");
  await page.getByRole("button", { name: "Next →" }).click();
  await page.getByLabel("Select file").setInputFiles(bankFixture("december.csv"));
  await page.getByRole("button", { name: "Upload & preview" }).click();
  await expect(page.getByText("3 rows parsed. Review the column mapping below.")).toBeVisible();
  await expect(page.getByText("Credit: 510,00")).toBeVisible();
  await expect(page.getByText("Debit: -12,40")).toBeVisible();
  await expect(page.getByText("Net: 497,60")).toBeVisible();
  await expect(page.getByRole("row").filter({ hasText: "Parking" })).toContainText("-12,40");

  // The page's clock stands still from here, so that only the steps below move it past the pause.
  // The page's clock runs on until the pause arrives: a time read from the page would be past by
  // then on a slow machine, so the pause is set a little ahead of it.
  await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 10_000);
  await page.getByRole("button", { name: "Confirm import (3 rows)" }).click();
  await expect(page.getByText("Import complete — 3 line(s) imported, 0 skipped.").first()).toBeVisible();
  await expect(page.getByText("The statement and its lines were created. Redirecting…")).toBeVisible();
  await page.clock.runFor(1_000);
  await expect(page).toHaveURL(/\/finance\/bank-statements\/import$/);
  await page.clock.runFor(600);
  await expect(page).toHaveURL(/\/finance\/bank-statements\/\d+$/);

  await page.goto("/finance/bank-statements/import");
  await page.getByRole("button", { name: "Next →" }).click();
  await page.getByLabel("Select file").setInputFiles(bankFixture("december.csv"));
  await page.getByRole("button", { name: "Upload & preview" }).click();
  await page.getByRole("button", { name: "Confirm import (3 rows)" }).click();
  await expect(page.getByText("Import complete — 0 line(s) imported, 3 skipped.").first()).toBeVisible();
});

test("structured files preview their header and totals; switching mode starts over", async ({ page }) => {
  await page.goto("/finance/bank-statements/import");
  await page.getByRole("button", { name: "MT940 / CAMT / OFX (structured)" }).click();
  await page.getByLabel("Select file").setInputFiles(bankFixture("december.mt940"));
  await page.getByRole("button", { name: "Upload & preview" }).click();
  await expect(page.getByText("2 transaction(s) parsed (mt940). Review below.")).toBeVisible();
  await expect(page.getByText("IBAN: NL91INGB0001234567")).toBeVisible();
  await expect(page.getByText("Opening: 12.500,00")).toBeVisible();
  await expect(page.getByRole("row").filter({ hasText: "Invoice INV-1001" })).toContainText(
    "ACME RETAIL GMBH",
  );

  await page.getByRole("button", { name: "2. Upload statement file (MT940 / CAMT)" }).click();
  await page.getByLabel("Select file").setInputFiles(bankFixture("card.ofx"));
  await page.getByRole("button", { name: "Upload & preview" }).click();
  await expect(page.getByText("Credit: 0,00")).toBeVisible();
  await expect(page.getByText("Net: -139,99")).toBeVisible();

  await page.getByRole("button", { name: "CSV / Excel (column mapping)" }).click();
  await expect(page.getByRole("button", { name: "Download Template (.csv)" })).toBeVisible();
  await expect(page.getByRole("button", { name: "3. Review & confirm" })).toBeDisabled();
  await expect(page.getByText("Net:")).toHaveCount(0);
});
