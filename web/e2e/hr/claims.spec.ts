import { expect, test } from "../support/test";
import { pick, signedInFresh, typeDate } from "./support";

test.beforeEach(async ({ page, request }) => signedInFresh(page, request));

test("a claim goes from draft to reimbursed, with a receipt attached and removed on the way", async ({
  page,
}) => {
  await page.goto("/hrm/expense-claims");
  await page.getByRole("button", { name: "+ New claim" }).click();
  const create = page.getByRole("dialog", { name: "New expense claim" });
  await pick(create.getByLabel("Employee"), "Anna");
  await create.getByLabel("Title").fill("Client visit");
  await create.getByRole("button", { name: "Create" }).click();
  await expect(page.getByText("Claim created.")).toBeVisible();

  const claim = page.getByRole("dialog", { name: "Client visit" });
  await expect(claim.getByText("No receipts on this claim yet.")).toBeVisible();
  await claim.getByRole("button", { name: "+ Add receipt" }).click();
  const line = page.getByRole("dialog", { name: "Add receipt" });
  await line.getByLabel("Description").fill("Train ticket");
  await typeDate(line.getByLabel("Date"), "2026-03-02");
  await line.getByLabel("Amount", { exact: true }).fill("48.20");
  await line.getByRole("button", { name: "Save" }).click();
  await expect(page.getByText("Line saved.")).toBeVisible();

  await claim
    .getByLabel("Attach")
    .setInputFiles({ name: "ticket.pdf", mimeType: "application/pdf", buffer: Buffer.from("%PDF-1.4") });
  await expect(page.getByText("Receipt attached.")).toBeVisible();
  await expect(claim.getByRole("link", { name: "ticket.pdf" })).toBeVisible();
  await claim.getByRole("button", { name: "Remove receipt" }).click();
  await expect(page.getByText("Receipt removed.")).toBeVisible();
  await expect(claim.getByRole("button", { name: "Attach" })).toBeVisible();
  await claim.getByRole("button", { name: "Close" }).last().click();

  const row = page.getByRole("row").filter({ hasText: "Client visit" });
  await row.getByRole("button", { name: "Submit" }).click();
  await expect(page.getByText("Claim updated.")).toBeVisible();
  await row.getByRole("button", { name: "Approve" }).click();
  await expect(
    page.getByText("Approved, but nothing was posted to the ledger — no line carries an expense account."),
  ).toBeVisible();
  await row.getByRole("button", { name: "Open" }).click();
  await expect(claim.getByText("not posted to the ledger")).toHaveClass(/text-danger/);
  await claim.getByRole("button", { name: "Close" }).last().click();

  await row.getByRole("button", { name: "Mark reimbursed" }).click();
  const question = page.getByRole("dialog", { name: "Mark reimbursed" });
  await expect(question).toContainText("Record the payout?");
  await question.getByRole("button", { name: "Mark reimbursed" }).click();
  await expect(row).toContainText("Reimbursed");
  await expect(row.getByRole("button")).toHaveText(["Client visit", "Open"]);
});
