import { expect, test } from "../support/test";
import { signedInDocumentPage } from "../documents/signedInDocuments";

test.beforeEach(async ({ page, request }) => {
  await signedInDocumentPage(page, request);
});

test("a US account shows the account type and checks the routing number; the service's refusal marks the fields", async ({
  page,
}) => {
  await page.goto("/account/edit/4");
  const companyName = page.getByLabel("Company name");
  await expect(companyName).toHaveValue("Contoso Components", { timeout: 30_000 });
  await expect(page.getByLabel("Account type")).toHaveValue("savings");

  const routing = page.getByLabel("Routing number (ABA)");
  await routing.fill("12345");
  await expect(page.getByText("This does not match the routing number (ABA) format for US.")).toBeVisible();

  await companyName.fill("");
  await page.getByRole("button", { name: "Save changes" }).first().click();
  // Said twice: in an alert above the form and in a toast.
  await expect(
    page.getByRole("alert").filter({ hasText: "Please correct the highlighted fields." }),
  ).toHaveCount(2);
  await expect(page.getByText("Enter a name of at least 2 characters.")).toBeVisible();
  await expect(page.getByText("A US routing number has 9 digits.")).toBeVisible();

  await companyName.fill("Contoso Parts");
  await routing.fill("021000021");
  await page.getByLabel("Account type").selectOption("");
  const put = page.waitForRequest(
    (sent) => sent.method() === "PUT" && sent.url().endsWith("/api/v1/accounts/4"),
  );
  await page.getByRole("button", { name: "Save changes" }).first().click();
  await expect(page.getByText("Account successfully updated.")).toBeVisible();
  await expect(page).toHaveURL(/\/account\/view\/4$/);
  expect((await put).postDataJSON()).toMatchObject({
    companyName: "Contoso Parts",
    shippingAddress: null,
    bankAccount: { routingNumber: "021000021", accountType: null },
  });
});

test("a German account shows neither account type nor routing code", async ({ page }) => {
  await page.goto("/account/edit/1");
  await expect(page.getByLabel("Company name")).toHaveValue("Acme Retail GmbH", { timeout: 30_000 });
  await expect(page.getByLabel("Bank name")).toBeVisible();
  await expect(page.getByLabel("Account type")).toHaveCount(0);
  await expect(page.getByLabel(/routing/i)).toHaveCount(0);
});
