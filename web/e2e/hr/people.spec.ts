import { expect, test } from "../support/test";
import { pick, signedInFresh } from "./support";

test.beforeEach(async ({ page, request }) => signedInFresh(page, request));

test("an employee is made from a contact found from the second typed character", async ({ page }) => {
  const searches: string[] = [];
  page.on("request", (sent) => {
    if (sent.url().includes("/api/v1/contacts?"))
      searches.push(new URL(sent.url()).searchParams.get("search") ?? "");
  });
  await page.goto("/hrm/employees");
  await page.getByRole("button", { name: "+ New employee" }).click();
  const dialog = page.getByRole("dialog", { name: "New employee" });
  await expect(dialog.getByRole("button", { name: "Create" })).toBeDisabled();
  const find = dialog.getByLabel("Find person (contact)");
  await find.fill("F");
  await find.fill("Felix");
  await dialog.getByRole("option", { name: "Felix Smit" }).first().click();
  expect(searches).not.toContain("F");
  await expect(dialog.getByText("Contact: Felix Smit")).toBeVisible();
  await dialog.getByLabel("Employee #").fill("E-028");
  await dialog.getByLabel("Employment type").selectOption("fixed_term");
  await dialog.getByRole("button", { name: "Create" }).click();
  await expect(page.getByText("Employee created.")).toBeVisible();
  const row = page.getByRole("row").filter({ hasText: "E-028" });
  await expect(row).toContainText("Felix Smit");
  await expect(row).toContainText("Fixed term");
  await expect(row).toContainText("Active");
});

test("a contract saved with no tax packs available sends no payroll country", async ({ page }) => {
  await page.goto("/hrm/contracts");
  await page.getByRole("button", { name: "+ New contract" }).click();
  const dialog = page.getByRole("dialog", { name: "New contract" });
  await expect(dialog.getByRole("button", { name: "Save" })).toBeDisabled();
  await pick(dialog.getByLabel("Employee"), "Bram");
  await expect(dialog.getByLabel("Tax rules")).toBeDisabled();
  await dialog.getByLabel("Base salary").fill("3100");
  const sent = page.waitForRequest(
    (request) => request.method() === "POST" && request.url().endsWith("/hrm/contracts"),
  );
  await dialog.getByRole("button", { name: "Save" }).click();
  expect((await sent).postDataJSON()).toMatchObject({
    employeeId: "2",
    payrollCountry: null,
    baseSalary: "3100",
  });
  await expect(page.getByText("Contract saved.")).toBeVisible();
  await expect(page.getByRole("row").filter({ hasText: "3.100,00" }).first()).toContainText("Own rates only");
});
