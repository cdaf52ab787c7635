import { expect, test } from "../support/test";
import { fileURLToPath } from "node:url";
import { signedInFresh } from "../hr/support";
import { serviceRequests } from "../support/service";

test.beforeEach(async ({ page, request }) => signedInFresh(page, request));

const billsFixture = (name: string) =>
  fileURLToPath(new URL(`../../../local-service/fixtures/bills/${name}`, import.meta.url));

test("the inbox is read again while an e-mail is being read and then no more; a held e-mail imported without a supplier sends null and false", async ({
  page,
  request,
}) => {
  await page.clock.install();
  await page.goto("/purchases/bill-inbox");
  await expect(page.getByTestId("bill-inbox-address")).toHaveText("bills-demo@in.kestrane.example");
  const reading = page.getByRole("listitem", { name: "Invoice NW-5630" });
  await expect(reading.getByText("Reading…")).toBeVisible();
  await expect(page.getByText("(no subject)")).toBeVisible();

  // The page reads the inbox every 5 s until the service has read the e-mail.
  await expect(async () => {
    await page.clock.runFor(5_000);
    await expect(reading.getByText("Imported", { exact: true })).toBeVisible({ timeout: 1_000 });
  }).toPass({ timeout: 30_000 });
  await expect(reading.getByText("Draft purchase", { exact: true })).toBeVisible();
  await expect(reading.getByRole("link", { name: "Open purchase" })).toBeVisible();
  const inboxReads = (log: Awaited<ReturnType<typeof serviceRequests>>) =>
    log.filter((entry) => entry.method === "GET" && entry.path === "/api/v1/purchases/bill-inbox");
  const readsWhenDone = inboxReads(await serviceRequests(request)).length;
  expect(readsWhenDone).toBeGreaterThan(1);
  await page.clock.runFor(30_000);

  const held = page.getByRole("listitem", { name: "Your invoice HP-0051" });
  await expect(held.getByText("Held for review")).toBeVisible();
  await held.getByRole("button", { name: "Import" }).click();
  const dialog = page.getByRole("dialog", { name: "Import this e-mail" });
  await expect(dialog).toContainText("Who sends from accounts@harbourprint.example? (optional)");
  const remember = dialog.getByLabel("Import e-mail from this address without asking next time");
  await expect(remember).toBeChecked();
  await expect(remember).toBeDisabled();
  const sent = page.waitForRequest((sending) => sending.url().endsWith("/bill-inbox/3/accept"));
  await dialog.getByRole("button", { name: "Import" }).click();
  expect((await sent).postDataJSON()).toEqual({ supplierId: null, rememberSender: false });
  await expect(page.getByRole("status").filter({ hasText: "Imported" })).toBeVisible();
  await expect(held.getByText("Imported", { exact: true })).toBeVisible();
  await expect(held.getByRole("link", { name: "Open purchase" })).toBeVisible();
  await expect(held.getByText("Skipped", { exact: true })).toBeVisible();

  // Nothing was being read any more: 30 s passed in the page without one more read before the import.
  const log = (await serviceRequests(request)).filter((entry) =>
    entry.path.startsWith("/api/v1/purchases/bill-inbox"),
  );
  const acceptAt = log.findIndex((entry) => entry.method === "POST");
  expect(inboxReads(log.slice(0, acceptAt))).toHaveLength(readsWhenDone);
});

test("a bill import through its four steps: a guessed date order, new suppliers, another file starting over, and nothing new to import the second time", async ({
  page,
}) => {
  const steps = page.locator(".qv-steps");
  const chooseFile = async (name: string) => {
    await page.getByLabel("History, as drafts").check();
    await page.getByLabel("Bills export (CSV or Excel)").setInputFiles(billsFixture(name));
    await page.getByRole("button", { name: "Continue" }).click();
    await expect(page.getByRole("heading", { name: "Match your columns" })).toBeVisible();
  };

  await page.goto("/purchases/import-bills");
  await chooseFile("quickbooks-bills.csv");
  await expect(page.locator('tr[data-column="1"]')).toContainText("Supplier");
  await page.getByRole("button", { name: "Review the bills" }).click();
  await expect(page.getByText(/^3 of 3 bill\(s\) will be imported, 483[.,]00 EUR in all\./)).toBeVisible();
  await expect(
    page.getByRole("alert").filter({ hasText: "Dates were read month first (12/31/2026)." }),
  ).toContainText("Nothing in the file proved which way round they are");
  await expect(
    page.getByText(
      "New suppliers will be created: Blue Ridge Office Supply, Cedar Lane Cleaning. A supplier is matched by its exact name.",
    ),
  ).toBeVisible();
  await expect(page.getByText("Row 5: no bill number.")).toBeVisible();
  await expect(page.getByRole("button", { name: "Import 3 bill(s)" })).toBeEnabled();

  // Another file, picked on the first step, forgets the steps after it.
  await steps.getByRole("button", { name: "Choose" }).click();
  await page.getByLabel("Bills export (CSV or Excel)").setInputFiles(billsFixture("xero-bills.csv"));
  await expect(steps.getByRole("button")).toHaveCount(0);
  await page.getByRole("button", { name: "Continue" }).click();
  await page.getByRole("button", { name: "Review the bills" }).click();
  await expect(page.getByText(/^2 of 4 bill\(s\) will be imported/)).toBeVisible();
  await expect(page.getByText("Dates were read")).toHaveCount(0);
  await expect(page.getByText("New suppliers will be created: Harbour Print Co.")).toBeVisible();
  await expect(page.getByRole("row").filter({ hasText: "PF-310" })).toContainText("Other currency — skipped");
  await page.getByRole("button", { name: "Import 2 bill(s)" }).click();
  await expect(page.getByText("2 bill(s) imported")).toBeVisible();
  await expect(page.getByText("1 new supplier(s) created, 2 bill(s) skipped.")).toBeVisible();
  await expect(steps.getByRole("button")).toHaveCount(0);

  await page.goto("/purchases/import-bills");
  await chooseFile("xero-bills.csv");
  await page.getByRole("button", { name: "Review the bills" }).click();
  await expect(page.getByText(/^0 of 4 bill\(s\) will be imported/)).toBeVisible();
  await expect(page.getByRole("row").filter({ hasText: "NW-5501" })).toContainText("Already here");
  await expect(page.getByRole("button", { name: "Import 0 bill(s)" })).toBeDisabled();
});
