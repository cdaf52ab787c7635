import { expect, test } from "../support/test";
import { forceAnswer } from "../support/clientHarness";
import { signedInFresh } from "./support";

test.beforeEach(async ({ page, request }) => signedInFresh(page, request));

test("a pay run goes from draft to paid, its posting reaching no ledger", async ({ page, request }) => {
  await page.goto("/hrm/payroll");
  await page.getByRole("button", { name: "+ New pay run" }).click();
  const create = page.getByRole("dialog", { name: "New pay run" });
  await create.getByLabel("Period").fill("2026-04");
  await create.getByLabel("Name").fill("April wages");
  await create.getByRole("button", { name: "Create" }).click();
  await expect(page.getByText("Pay run opened.")).toBeVisible();

  const run = page.getByRole("dialog", { name: "Pay run 2026-04" });
  await expect(run.getByText("No payslips yet — calculate the run.")).toBeVisible();
  await run.getByRole("button", { name: "Calculate" }).click();
  await expect(run.getByRole("row").filter({ hasText: "Anna Smit" })).toBeVisible();

  await run.getByRole("button", { name: "Recalculate" }).click();
  const rebuild = page.getByRole("dialog", { name: "Rebuild every payslip?" });
  await rebuild.getByRole("button", { name: "Yes" }).click();
  await run.getByRole("button", { name: "Approve" }).click();
  await run.getByRole("button", { name: "Post to ledger" }).click();
  await page
    .getByRole("dialog", { name: "Post this payroll to the ledger?" })
    .getByRole("button", { name: "Yes" })
    .click();
  await expect(
    page.getByText("The run is posted, but no ledger accounts are mapped so nothing reached the books."),
  ).toBeVisible();

  const opened = page.waitForResponse((answer) => /\/api\/v1\/hrm\/payslips\/\d+$/.test(answer.url()));
  await run.getByRole("button", { name: "Anna Smit" }).click();
  const payslipId = new URL((await opened).url()).pathname.split("/").pop() ?? "";
  const payslip = page.getByRole("dialog", { name: "Payslip — Anna Smit" });
  await expect(payslip).toContainText("5,00% of € 4.500,00");
  await forceAnswer(request, {
    method: "GET",
    path: `/api/v1/hrm/payslips/${payslipId}/pdf`,
    status: 200,
    text: "%PDF-1.4\n%%EOF\n",
    headers: { "Content-Type": "application/pdf" },
  });
  const download = page.waitForEvent("download");
  await payslip.getByRole("button", { name: "Download PDF" }).click();
  expect((await download).suggestedFilename()).toBe("payslip.pdf");
  await payslip.getByRole("button", { name: "Close" }).last().click();
  await run.getByRole("button", { name: "Close" }).first().click();

  const row = page.getByRole("row").filter({ hasText: "April wages" });
  await expect(row).toContainText("Not in the ledger");
  await row.getByRole("button", { name: "Mark paid" }).click();
  await expect(row).toContainText("Paid");
  await expect(row).not.toContainText("Not in the ledger");
});

test("a component with a formula the service refuses keeps its dialog open with the reason", async ({
  page,
}) => {
  await page.goto("/hrm/payroll-components");
  await page.getByRole("button", { name: "+ New component" }).click();
  const dialog = page.getByRole("dialog", { name: "New component" });
  await dialog.getByLabel("Name").fill("Meal bonus");
  await dialog.getByLabel("Calculation").selectOption("formula");
  await dialog.getByLabel("Formula").fill("base * bonus");
  await dialog.getByRole("button", { name: "Save" }).click();
  await expect(page.getByText('Unknown name "bonus" in the formula.')).toBeVisible();
  await expect(dialog).toBeVisible();
  await dialog.getByLabel("Formula").fill("min(base * 0.02, 50)");
  await dialog.getByRole("button", { name: "Save" }).click();
  await expect(page.getByText("Component saved.")).toBeVisible();
  await expect(page.getByRole("row").filter({ hasText: "Meal bonus" })).toContainText("min(base * 0.02, 50)");
});
