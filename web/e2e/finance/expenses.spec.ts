import { expect, test, type Page } from "../support/test";
import { signedInFresh } from "../hr/support";
import { apiOrigin } from "../support/environment";
import { serviceRequests } from "../support/service";

test.beforeEach(async ({ page, request }) => signedInFresh(page, request));

const rows = (page: Page) => page.locator("table.qv-table tbody tr");

test("expenses open on money out, All shows both directions, and one is deleted; Identify opens the line page", async ({
  page,
}) => {
  await page.goto("/finance/expenses");
  const type = page.getByRole("group", { name: "Transaction type" });
  await expect(type.getByRole("button", { name: "Money out" })).toHaveAttribute("aria-pressed", "true");
  await expect(rows(page).first()).toContainText("2026-11-30");
  await expect(page.locator("table.qv-table tbody").getByText("credit", { exact: true })).toHaveCount(0);
  await expect(rows(page).first().locator(".text-danger")).toHaveText("-9,90");

  await type.getByRole("button", { name: "All" }).click();
  await expect(page).toHaveURL(/type=all/);
  await expect(
    page.locator("table.qv-table tbody").getByText("credit", { exact: true }).first(),
  ).toBeVisible();
  await expect(rows(page).filter({ hasText: "Refund: Office rent" }).locator(".text-success")).toHaveText(
    /^\+/,
  );

  await rows(page).first().getByRole("button", { name: "Actions" }).click();
  await page.locator(".row-actions-menu").getByRole("menuitem", { name: "Delete" }).click();
  const dialog = page.getByRole("dialog", { name: "Delete expense" });
  await expect(dialog).toContainText("Delete “expense”? This cannot be undone.");
  await dialog.getByRole("button", { name: "Delete" }).click();
  await expect(page.getByText("Expense successfully deleted.")).toBeVisible();
  await expect(rows(page).first()).not.toContainText("2026-11-30");

  await page.goto("/finance/unidentified-receipts");
  await expect(page.getByText("Total suspense")).toBeVisible();
  const workshop = page
    .getByRole("table", { name: "Unidentified receipts" })
    .getByRole("row")
    .filter({ hasText: "Payment for workshop" });
  await expect(workshop).toContainText("250,00");
  await workshop.getByRole("link", { name: "Identify" }).click();
  await expect(page).toHaveURL(/\/finance\/bank-statements\/7\/reconcile\/71$/);
});

test("a 250-household run that fails in its second batch resumes where it stopped; a period with paid invoices is not undone", async ({
  page,
  request,
}) => {
  await request.post(`${apiOrigin}/__test/society/demand-run-trouble`, {
    data: {
      offset: 100,
      kind: "fail",
      message: "The ledger could not be reached; this batch was not posted.",
    },
  });
  await page.goto("/finance/demand-runs");
  const period = page.getByLabel("Period");
  await period.fill("2026/11");
  await period.press("Enter");
  await expect(page.getByText("Households to bill")).toBeVisible();
  await expect(page.getByText(/^Raised in batches of 100\./)).toBeVisible();

  const raise = page.getByRole("button", { name: "Raise 250 invoices" });
  await raise.click();
  await expect(page.getByRole("alert")).toContainText(
    "The ledger could not be reached; this batch was not posted.",
  );
  await expect(
    page.getByText("100 of 250 households · 100 raised, 0 already billed, 0 failed"),
  ).toBeVisible();
  await expect(page.getByRole("progressbar", { name: "Run progress" })).toHaveAttribute("value", "40");

  await raise.click();
  await expect(page.getByText("150 invoices raised.")).toBeVisible();
  await expect(
    page.getByText("250 of 250 households · 150 raised, 100 already billed, 0 failed"),
  ).toBeVisible();
  await expect(page.getByRole("progressbar", { name: "Run progress" })).toHaveAttribute("value", "100");
  const batches = (await serviceRequests(request)).filter(
    (entry) => entry.method === "POST" && entry.path === "/api/v1/society/demand-runs",
  ).length;
  expect(batches).toBe(5);

  await period.fill("2026/10");
  await expect(page.getByText("Households to bill")).toHaveCount(0);
  await page.getByRole("button", { name: "Undo this period…" }).click();
  const dialog = page.getByRole("dialog", { name: "Undo this billing run?" });
  await expect(dialog).toContainText("Oct 2026 · 250 invoices ·");
  await expect(dialog).toContainText(
    "7 of these invoices have payments allocated to them (MB-2026-0001, MB-2026-0002, MB-2026-0003, MB-2026-0004, MB-2026-0005, …).",
  );
  await dialog.getByRole("button", { name: "Close" }).last().click();
  await expect(dialog).toHaveCount(0);
  expect((await serviceRequests(request)).some((entry) => entry.method === "DELETE")).toBe(false);

  await period.fill("2026/11");
  await page.getByRole("button", { name: "Undo this period…" }).click();
  await page
    .getByRole("dialog", { name: "Undo this billing run?" })
    .getByRole("button", { name: "Reverse 250 invoices" })
    .click();
  await expect(page.getByText("250 invoices reversed.")).toBeVisible();
});
