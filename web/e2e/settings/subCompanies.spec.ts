import { expect, test } from "../support/test";
import { signInDemo } from "./signedInDemo";

test("sub-companies offer Login as user only with an e-mail; one created without touching the country sends the default", async ({
  page,
  request,
}) => {
  await signInDemo(page, request);
  await page.goto("/settings/company-administrations");
  const archive = page.getByRole("row").filter({ hasText: "Demo Trading Archive BV" });
  await expect(archive).toContainText("—");
  await expect(archive.getByRole("button", { name: "Actions" })).toHaveCount(0);
  await page
    .getByRole("row")
    .filter({ hasText: "Demo Trading Services BV" })
    .getByRole("button", { name: "Actions" })
    .click();
  await expect(page.getByRole("menu").getByRole("menuitem", { name: "Login as user" })).toHaveAttribute(
    "href",
    "/?_switch_user=services%40kestrane.test",
  );
  await page.keyboard.press("Escape");

  await page.getByRole("link", { name: "Add sub-company" }).first().click();
  await expect(page.getByRole("combobox", { name: "Country" })).toHaveValue("NL");
  const create = page.getByRole("button", { name: "Create administration" });
  await page.getByRole("textbox", { name: "First name" }).fill("  ");
  await create.click();
  await expect(page.getByText("Email/username is required.")).toBeVisible();
  await expect(page.getByText("First name is required.")).toBeVisible();
  await page.getByRole("textbox", { name: "First name" }).fill("Nora");
  await expect(page.getByText("First name is required.")).toHaveCount(0);

  await page.getByRole("textbox", { name: "Email (login username)" }).fill("north@example.test");
  await page.getByRole("textbox", { name: "Password" }).fill("   ");
  await page.getByRole("textbox", { name: "Last name" }).fill("North");
  await page.getByRole("textbox", { name: "Company name" }).fill("North BV");
  // Blanks pass the page's own check; the service judges them.
  await create.click();
  const refused = page.getByText("A password of blanks only is not allowed.");
  await expect(refused).toBeVisible();
  await page.getByRole("textbox", { name: "Password" }).fill("north-secret");
  await expect(refused).toHaveCount(0);
  const sent = page.waitForRequest(
    (call) => call.method() === "POST" && call.url().endsWith("/api/v1/company-administrations"),
  );
  await create.click();
  expect((await sent).postDataJSON()).toMatchObject({
    username: "north@example.test",
    companyName: "North BV",
    countryCode: "NL",
    middleName: "",
    state: "",
  });
  await expect(page.getByText("Administration created.")).toBeVisible();
  await expect(page.getByRole("row").filter({ hasText: "North BV" })).toContainText("north@example.test");
});

test("Login as user opens the client as the sub-company's user", async ({ page, request }) => {
  await signInDemo(page, request);
  await page.goto("/settings/company-administrations");
  await page
    .getByRole("row")
    .filter({ hasText: "Demo Trading Services BV" })
    .getByRole("button", { name: "Actions" })
    .click();
  await page.getByRole("menu").getByRole("menuitem", { name: "Login as user" }).click();
  await expect(page.getByRole("alert").filter({ hasText: "You are viewing the account of" })).toContainText(
    "services@kestrane.test",
  );
  await expect(page).not.toHaveURL(/_switch_user/);
});
