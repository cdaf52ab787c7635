import { expect, test, type APIRequestContext, type Page } from "../support/test";
import { signInThroughService } from "../support/clientHarness";
import { tokenFor, users } from "../support/directoryUsers";
import { resetService, serviceRequests } from "../support/service";
import { keepSignedIn } from "../support/signedInPage";

/** Signs in: the demo user in its Dutch company, or the administrator in the US company, whose bank can take ACH files. */
async function signIn(page: Page, request: APIRequestContext, company: "NL" | "US"): Promise<void> {
  const token =
    company === "NL" ? (await signInThroughService(request)).token : await tokenFor(request, users.admin);
  await keepSignedIn(page, token, company === "NL" ? "1" : "12");
}

test.beforeEach(async ({ request }) => {
  await resetService(request);
});

// The first answer of a list can take a while on a busy machine.
const slowExpect = expect.configure({ timeout: 30_000 });

const row = (page: Page, text: string) => page.getByRole("row").filter({ hasText: text });
const menuItem = (page: Page, name: string) =>
  page.locator(".row-actions-menu").getByRole("menuitem", { name, exact: true });

test("a customer payment opens for a change with its own values and is deleted after asking", async ({
  page,
  request,
}) => {
  await signIn(page, request, "NL");
  await page.goto("/payments/invoice");
  const deposit = row(page, "Deposit");
  await slowExpect(deposit).toContainText("Cash");
  await deposit.getByRole("button", { name: "Edit" }).click();
  const modal = page.getByRole("dialog", { name: "Modify payment" });
  await expect(modal.getByLabel("Amount")).toHaveValue(/^210(\.00)?$/);
  await expect(modal.getByLabel("Note (optional)")).toHaveValue("Deposit");
  await expect(modal).toContainText("Cash");
  await modal.getByRole("button", { name: "Cancel" }).click();

  await deposit.getByRole("button", { name: "Actions" }).click();
  await menuItem(page, "Delete").click();
  const confirm = page.getByRole("dialog", { name: "Delete payment" });
  await expect(confirm).toContainText("the invoice status recalculated");
  await confirm.getByRole("button", { name: "Delete" }).click();
  await expect(page.getByText("Payment successfully deleted.")).toBeVisible();
  await expect(row(page, "Deposit")).toHaveCount(0);
  const deletes = (await serviceRequests(request)).filter((logged) => logged.method === "DELETE");
  expect(deletes.map((logged) => logged.path)).toEqual(["/api/v1/invoice-payments/payment/2"]);
});

test("a check is printed with a number, then reprinted under the same number", async ({ page, request }) => {
  await signIn(page, request, "NL");
  await page.goto("/payments/purchase");
  const checkRow = row(page, "PUR-0201");
  await slowExpect(checkRow).toContainText("Check");
  await checkRow.getByRole("button", { name: "Actions" }).click();
  const printed = page.waitForEvent("download");
  await menuItem(page, "Print check").click();
  const first = await printed;
  expect(first.suggestedFilename()).toMatch(/^check-\d+\.pdf$/);
  const number = /\d+/.exec(first.suggestedFilename())?.[0] ?? "";
  await expect(checkRow).toContainText(`Check ${number}`);

  await checkRow.getByRole("button", { name: "Actions" }).click();
  await expect(menuItem(page, "Print check")).toHaveCount(0);
  const reprinted = page.waitForEvent("download");
  await menuItem(page, "Reprint check").click();
  expect((await reprinted).suggestedFilename()).toBe(first.suggestedFilename());
});

test("an ACH file: Friday defaults to Monday, re-export empties the choice, a file without headers reports nothing", async ({
  page,
  request,
}) => {
  await signIn(page, request, "US");
  await page.clock.setFixedTime(new Date(2026, 11, 11, 10, 0));
  await page.goto("/payments/purchase");
  await page.getByRole("button", { name: "Create ACH file" }).click();
  const dialog = page.getByRole("dialog", { name: "Create ACH file" });
  await slowExpect(dialog.getByLabel("Arrives on")).toHaveValue(/14.12.2026|12.14.2026|2026.12.14/);
  await expect(dialog.getByText("has no bank account with a routing number")).toBeVisible();
  await expect(dialog.getByRole("checkbox", { name: /Northwind/ })).toBeDisabled();

  const create = dialog.getByRole("button", { name: /Create file for/ });
  await expect(create).toBeDisabled();
  await dialog.getByRole("checkbox", { name: /PUR-0202/ }).check();
  await expect(create).toHaveText("Create file for 1 payment(s)");
  await expect(dialog).toContainText("$120.00");
  await dialog.getByRole("checkbox", { name: /Also show payments already put in a file/ }).check();
  await expect(create).toHaveText("Create file for 0 payment(s)");
  await expect(dialog.getByRole("checkbox", { name: /PUR-0202/ })).not.toBeChecked();

  // The service built the file but its answer lost the count and total headers.
  await page.route("**/api/v1/purchase-payments/ach-file", (route) =>
    route.fulfill({ status: 200, contentType: "text/plain", body: "101 file" }),
  );
  await dialog.getByRole("checkbox", { name: /PUR-0202/ }).check();
  const saved = page.waitForEvent("download");
  await create.click();
  expect((await saved).suggestedFilename()).toBe("ach.txt");
  await expect(
    page.getByText("ACH file created: 0 payment(s), $0.00. Upload it to your bank."),
  ).toBeVisible();
  await expect(dialog).toHaveCount(0);
  expect((await serviceRequests(request)).some((logged) => logged.path.endsWith("/ach-file"))).toBe(false);
});

test("an ACH file goes out once; rebuilding it warns that the supplier could be paid twice", async ({
  page,
  request,
}) => {
  await signIn(page, request, "US");
  await page.goto("/payments/purchase");
  await page.getByRole("button", { name: "Create ACH file" }).click();
  const dialog = page.getByRole("dialog", { name: "Create ACH file" });
  await dialog.getByRole("checkbox", { name: /PUR-0202/ }).check();
  const saved = page.waitForEvent("download");
  await dialog.getByRole("button", { name: "Create file for 1 payment(s)" }).click();
  expect((await saved).suggestedFilename()).toMatch(/^ach-\d{4}-\d{2}-\d{2}\.txt$/);
  await expect(
    page.getByText("ACH file created: 1 payment(s), $120.00. Upload it to your bank."),
  ).toBeVisible();

  await page.getByRole("button", { name: "Create ACH file" }).click();
  await expect(dialog.getByRole("checkbox", { name: /PUR-0202/ })).toHaveCount(0);
  await dialog.getByRole("checkbox", { name: /Also show payments already put in a file/ }).check();
  await dialog.getByRole("checkbox", { name: /PUR-0202/ }).check();
  await expect(dialog.getByText(/Already in a file created/)).toBeVisible();
  await expect(dialog.getByText(/otherwise the supplier is paid twice/)).toBeVisible();
});
