import { expect, test } from "../support/test";
import { backOfficeFresh, nextBody } from "./backOffice";

test.beforeEach(async ({ page, request }) => backOfficeFresh(page, request));

test("a cashier saved with an empty PIN sends no PIN; a typed one keeps only digits and unlocks", async ({
  page,
}) => {
  await page.goto("/pos/cashiers");
  const lea = page.getByRole("row").filter({ hasText: "Lea Weekend" });
  await expect(lea.getByText("Locked — too many wrong PINs")).toBeVisible();
  await expect(
    page.getByRole("row").filter({ hasText: "Max Manager" }).getByText("Manager", { exact: true }),
  ).toBeVisible();

  await lea.getByRole("button", { name: "Edit" }).click();
  const form = page.getByRole("dialog", { name: "Edit cashier" });
  await expect(
    form.getByText("Leave empty to keep the current PIN. Setting one also unlocks the cashier."),
  ).toBeVisible();
  await form.getByLabel("Name").fill("Lea Weekends");
  const kept = nextBody(page, "PUT", /\/api\/v1\/pos\/cashiers\/3$/);
  await form.getByRole("button", { name: "Save" }).click();
  expect(await kept).toEqual({ name: "Lea Weekends", active: true, canApprove: false });
  await expect(page.getByText("Cashier saved.")).toBeVisible();
  const renamed = page.getByRole("row").filter({ hasText: "Lea Weekends" });
  await expect(renamed.getByText("Locked — too many wrong PINs")).toBeVisible();

  await renamed.getByRole("button", { name: "Edit" }).click();
  await form.getByLabel("New PIN").pressSequentially("24x68-19");
  await expect(form.getByLabel("New PIN")).toHaveValue("246819");
  const unlocked = nextBody(page, "PUT", /\/api\/v1\/pos\/cashiers\/3$/);
  await form.getByRole("button", { name: "Save" }).click();
  expect(await unlocked).toMatchObject({ pin: "246819" });
  await expect(renamed.getByText("Locked — too many wrong PINs")).toHaveCount(0);
});

test("a new cashier can sell and cannot approve until switched, and a refused PIN shows in the form", async ({
  page,
}) => {
  await page.goto("/pos/cashiers");
  await page.getByRole("button", { name: "+ New cashier" }).click();
  const form = page.getByRole("dialog", { name: "New cashier" });
  await expect(form.getByLabel("Can sell at the POS")).toBeChecked();
  await expect(form.getByLabel(/^Can approve/)).not.toBeChecked();
  await form.getByLabel("Name").fill("Ben Baker");
  await form.getByLabel("PIN").fill("12");
  await form.getByRole("button", { name: "Save" }).click();
  await expect(form.getByRole("alert")).toHaveText("The PIN is 4 to 6 digits.");
  await form.getByLabel("PIN").fill("1212");
  await form.getByRole("button", { name: "Save" }).click();
  await expect(page.getByText("Cashier saved.")).toBeVisible();

  const ben = page.getByRole("row").filter({ hasText: "Ben Baker" });
  await ben.getByRole("button", { name: "Delete" }).click();
  await page
    .getByRole("dialog", { name: "Remove Ben Baker?" })
    .getByRole("button", { name: "Delete" })
    .click();
  await expect(page.getByText("Cashier removed.")).toBeVisible();
  await expect(ben).toHaveCount(0);
});
