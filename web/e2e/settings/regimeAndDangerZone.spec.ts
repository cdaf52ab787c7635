import { expect, test } from "../support/test";
import { sentMail } from "../support/accounts";
import { signInDemo } from "./signedInDemo";

test("the regime switch moves the company to India and the menus follow without a reload", async ({
  page,
  request,
}) => {
  await signInDemo(page, request);
  await page.goto("/settings/company-finance");
  await expect(page.getByRole("textbox", { name: "Tax regime" })).toHaveValue("VAT (EU)");
  await page.getByRole("button", { name: "Change…" }).click();
  const modal = page.getByRole("dialog", { name: "Change tax regime" });

  await modal.getByLabel("New country").selectOption("NL");
  await expect(modal.getByText("keeps your current regime (VAT (EU))")).toBeVisible();

  await modal.getByLabel("New country").selectOption("IN");
  await expect(modal.getByText("This will change your tax setup:")).toBeVisible();
  await expect(modal.getByText("Your 3 existing tax codes are kept (never deleted).")).toBeVisible();
  const switchButton = modal.getByRole("button", { name: "Switch tax regime" });
  await modal.getByLabel("I understand my existing tax codes and documents are kept unchanged.").check();
  await modal.getByLabel("I understand this changes tax terminology and reporting.").check();
  await modal.getByLabel("I have the correct tax registration for India.").check();
  await modal.getByPlaceholder("India").fill("  iNDIA ");
  await expect(switchButton).toBeEnabled();
  await switchButton.click();

  await expect(modal).toBeHidden();
  await expect(page.getByText("Saved successfully.")).toBeVisible();
  await expect(page.getByRole("textbox", { name: "Tax regime" })).toHaveValue("GST (India)");
  await expect(page.getByRole("switch", { name: "Price incl. GST" })).toBeVisible();
  await expect(page.getByRole("switch", { name: "Enable VAT reverse" })).toHaveCount(0);
  await page.getByRole("button", { name: "Finance", exact: true }).click();
  await expect(page.getByRole("link", { name: "Tally" })).toBeVisible();
});

test("reset with the mailed code pasted with blanks reloads the client at the start", async ({
  page,
  request,
}) => {
  await signInDemo(page, request);
  await page.goto("/settings/company-security");
  await page.getByRole("button", { name: "Send verification code" }).click();
  await expect(page.getByText("This will permanently remove")).toBeVisible();
  await expect(page.getByText(/ — /)).toHaveCount(6);
  const code =
    (await sentMail(request)).filter((mail) => mail.kind === "reset_registration").at(-1)?.code ?? "";
  const confirm = page.getByRole("button", { name: /^Delete .* records and restore the defaults$/ });
  await expect(confirm).toBeDisabled();
  await page.getByLabel("Verification code").first().fill(` ${code} `);
  await confirm.click();
  await page.waitForURL((url) => url.pathname !== "/settings/company-security");
});

test("deletion refuses a wrong code and keeps the step, then schedules with the right one", async ({
  page,
  request,
}) => {
  await signInDemo(page, request);
  await page.goto("/settings/company-security");
  await page.getByRole("button", { name: "Request verification code" }).click();
  const schedule = page.getByRole("button", { name: "Schedule this company for deletion" });
  await expect(schedule).toBeVisible();
  const field = page.getByLabel("Verification code");
  await field.fill("000000x");
  await schedule.click();
  await expect(page.getByText("The verification code is invalid or has expired.")).toBeVisible();
  await expect(schedule).toBeVisible();

  const code = (await sentMail(request)).filter((mail) => mail.kind === "delete_company").at(-1)?.code ?? "";
  await field.fill(`${code}  `);
  await schedule.click();
  await expect(page.getByText(/^Your company is scheduled for deletion on /)).toBeVisible();
  await expect(page.getByText("Deletion scheduled.")).toBeVisible();
  await expect(schedule).toHaveCount(0);
});
