import { expect, test, type Page } from "../support/test";
import { signedInFresh } from "../hr/support";

test.beforeEach(async ({ page, request }) => signedInFresh(page, request));

const loanRow = (page: Page, name: string) =>
  page.getByRole("table", { name: "Loans" }).getByRole("row").filter({ hasText: name });

test("a loan activated without accounts warns in amber; one with accounts posts its due instalments", async ({
  page,
}) => {
  await page.goto("/finance/loans");
  const shareholder = loanRow(page, "Shareholder loan");
  await shareholder.getByRole("button", { name: "Activate" }).click();
  await expect(
    page.getByText(
      "Schedule generated: 12 instalments. The drawdown did not post — check the three ledger accounts.",
    ),
  ).toBeVisible();
  await expect(shareholder.getByText("Drawdown not posted — check the ledger accounts.")).toHaveClass(
    /text-warning/,
  );
  await expect(shareholder).toContainText("12 (0/12)");

  await shareholder.getByRole("button", { name: "Shareholder loan" }).click();
  const schedule = page.getByRole("table", { name: "Amortisation schedule" });
  await expect(schedule.locator("tbody tr")).toHaveCount(12);
  await expect(schedule.locator("tbody tr").first()).toContainText("scheduled");

  const van = loanRow(page, "LN-2026-01");
  await van.getByRole("button", { name: "Activate" }).click();
  await expect(
    page.getByText("Schedule generated: 24 instalments, and the drawdown is on the books."),
  ).toBeVisible();
  await expect(van.getByText("Drawdown not posted")).toHaveCount(0);
  await van.getByRole("button", { name: "Post due instalments" }).click();
  await expect(page.getByText(/^Posted \d+ instalment\(s\)\.$/)).toBeVisible();
  await van.getByRole("button", { name: "LN-2026-01" }).click();
  await expect(schedule.locator("tbody tr")).toHaveCount(24);
  await expect(schedule.locator("tbody tr").first().getByText("posted")).toBeVisible();
  await page.getByRole("button", { name: "Close" }).click();
  await expect(schedule).toHaveCount(0);
});

test("a new loan with an empty principal is sent as 0, saved and removed", async ({ page }) => {
  await page.goto("/finance/loans");
  await page.getByRole("button", { name: "+ New loan" }).click();
  const form = page.getByRole("dialog", { name: "New loan" });
  await form.getByLabel("Name").fill("Bridge loan");
  await form.getByLabel("Term (months)").fill("6");
  const sent = page.waitForRequest(
    (request) => request.url().endsWith("/api/v1/loans") && request.method() === "POST",
  );
  await form.getByRole("button", { name: "Save" }).click();
  expect((await sent).postDataJSON()).toMatchObject({
    name: "Bridge loan",
    principal: "0",
    annualInterestRate: "0",
    termMonths: 6,
    reference: null,
    amortisationMethod: "equal_installment",
  });
  await expect(page.getByText("Loan saved.")).toBeVisible();
  await expect(form).toHaveCount(0);

  const row = loanRow(page, "Bridge loan");
  await row.getByRole("button", { name: "Delete" }).click();
  const question = page.getByRole("dialog", { name: "Remove this loan?" });
  await expect(question).toContainText("A loan already in the ledger cannot be removed this way.");
  await question.getByRole("button", { name: "Delete" }).click();
  await expect(page.getByText("Loan removed.")).toBeVisible();
  await expect(row).toHaveCount(0);
});
