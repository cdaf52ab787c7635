import { expect, test, type APIRequestContext, type Page } from "../support/test";
import { signInThroughService } from "../support/clientHarness";
import { tokenFor, users } from "../support/directoryUsers";
import { resetService } from "../support/service";
import { keepSignedIn } from "../support/signedInPage";

/** Signs in: the demo user in its Dutch company, or the administrator in the US company. */
async function signIn(page: Page, request: APIRequestContext, company: "NL" | "US"): Promise<void> {
  const token =
    company === "NL" ? (await signInThroughService(request)).token : await tokenFor(request, users.admin);
  await keepSignedIn(page, token, company === "NL" ? "1" : "12");
}

test.beforeEach(async ({ request }) => {
  await resetService(request);
});

const row = (page: Page, bank: string) => page.getByRole("row").filter({ hasText: bank });

test("a US account: the ACH field stops at 10 characters, the service's routing error replaces the check's", async ({
  page,
  request,
}) => {
  await signIn(page, request, "US");
  await page.goto("/settings/bank-accounts");
  await expect(page.getByRole("columnheader", { name: "Routing number (ABA)" })).toBeVisible();
  await page.getByRole("button", { name: "+ New bank account" }).click();

  await page.getByRole("textbox", { name: /^Bank name/ }).fill("Wells Fargo");
  await page.getByRole("textbox", { name: /^Account number/ }).fill("7654321");
  const ach = page.getByRole("textbox", { name: "ACH company ID" });
  await ach.pressSequentially("123456789012");
  await expect(ach).toHaveValue("1234567890");

  const routing = page.getByRole("textbox", { name: "Routing number (ABA)" });
  await routing.fill("123456789");
  await expect(
    page.getByText("This routing number (ABA) fails its check digit — one character is mistyped."),
  ).toBeVisible();
  await routing.fill("111000025");
  await expect(page.getByText(/fails its check digit/)).toHaveCount(0);
  await page.getByRole("button", { name: "Create bank account" }).click();
  await expect(page.getByText("No bank is known under this routing number.")).toBeVisible();

  await routing.fill("121000358");
  await page.getByRole("button", { name: "Create bank account" }).click();
  await expect(page.getByText("Bank account successfully added.")).toBeVisible();
  await expect(row(page, "Wells Fargo")).toContainText("121000358");
});

test("making another account default moves the badge", async ({ page, request }) => {
  await signIn(page, request, "US");
  await page.goto("/settings/bank-accounts");
  await expect(row(page, "Chase").getByText("default", { exact: true })).toBeVisible();
  await row(page, "Bank of America").getByRole("button", { name: "Actions" }).click();
  await page.locator(".row-actions-menu").getByRole("menuitem", { name: "Set default" }).click();
  await expect(page.getByText("Default bank account updated.")).toBeVisible();
  await expect(row(page, "Bank of America").getByText("default", { exact: true })).toBeVisible();
  await expect(row(page, "Chase").getByText("default", { exact: true })).toHaveCount(0);
  await row(page, "Bank of America").getByRole("button", { name: "Actions" }).click();
  await expect(page.locator(".row-actions-menu").getByRole("menuitem", { name: "Set default" })).toHaveCount(
    0,
  );
});

test("an IBAN country shows no routing field; a logo that fails after a create is reported, the account stays", async ({
  page,
  request,
}) => {
  await signIn(page, request, "NL");
  await page.goto("/settings/bank-accounts");
  await expect(page.getByRole("columnheader", { name: "IBAN" })).toBeVisible();
  await expect(page.getByRole("columnheader", { name: /routing/i })).toHaveCount(0);
  await page.getByRole("button", { name: "+ New bank account" }).click();
  await expect(page.getByText("For international transfers only.")).toHaveCount(0);
  await expect(page.getByRole("textbox", { name: /routing/i })).toHaveCount(0);
  await expect(page.getByRole("textbox", { name: "ACH company ID" })).toHaveCount(0);

  await page.getByRole("textbox", { name: /^Bank name/ }).fill("Triodos");
  await page.getByRole("textbox", { name: /^IBAN/ }).fill("NL12TRIO0123456789");
  await page
    .getByLabel("Bank logo")
    .setInputFiles({ name: "notes.txt", mimeType: "text/plain", buffer: Buffer.from("x") });
  await expect(page.getByText("Selected: notes.txt")).toBeVisible();
  await page.getByRole("button", { name: "Create bank account" }).click();
  await expect(page.getByText("Bank account successfully added.")).toBeVisible();
  await expect(page.getByText("Choose a PNG, JPEG, GIF, WebP or SVG picture.")).toBeVisible();
  await expect(row(page, "Triodos")).toContainText("NL12TRIO0123456789");

  await row(page, "Triodos").getByRole("link", { name: "Triodos" }).click();
  await expect(page.getByRole("img", { name: "Bank logo" })).toHaveCount(0);
  const png = Buffer.from(
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=",
    "base64",
  );
  await page.getByLabel("Bank logo").setInputFiles({ name: "logo.png", mimeType: "image/png", buffer: png });
  await expect(page.getByRole("img", { name: "Bank logo" })).toHaveJSProperty("naturalWidth", 1);
});
