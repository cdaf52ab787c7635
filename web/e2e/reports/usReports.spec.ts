import { expect, test, type APIRequestContext, type Page } from "../support/test";
import { readFileSync } from "node:fs";
import { signInThroughService } from "../support/clientHarness";
import { resetService, serviceRequests } from "../support/service";
import { keepSignedIn } from "../support/signedInPage";

async function signIn(page: Page, request: APIRequestContext): Promise<void> {
  const { token } = await signInThroughService(request);
  await keepSignedIn(page, token);
}

test.beforeEach(async ({ page, request }) => {
  await resetService(request);
  await signIn(page, request);
});

test("the 1099 report follows the tax year, downloads the forms due and warns before a threshold is out", async ({
  page,
}) => {
  await page.goto("/report/1099?year=2025");
  await expect(page.getByRole("heading", { name: "1099 report" })).toBeVisible();
  const contoso = page.getByRole("row", { name: /Contoso Components LLC/ });
  await expect(contoso).toContainText("$4,250.00");
  await expect(contoso).toContainText("File a 1099");
  await expect(contoso).toContainText("Left out: 500.00 CAD paid on bills in another currency");
  await expect(page.getByText("Suppliers nobody has classified yet")).toBeVisible();
  await expect(page.getByText("1099-NEC · box 1 — Nonemployee compensation")).toBeVisible();

  const download = page.waitForEvent("download");
  await page.getByRole("button", { name: "Download forms due (CSV)" }).click();
  const file = await download;
  expect(file.suggestedFilename()).toBe("1099-2025.csv");
  expect(readFileSync(await file.path(), "utf8")).toContain("Contoso Components LLC,1099-NEC,1");

  // A failed download says why.
  await page.route("**/api/v1/report/1099?year=2025&format=csv", (route) =>
    route.fulfill({
      status: 503,
      contentType: "application/json",
      body: JSON.stringify({ message: "Files are paused." }),
    }),
  );
  await page.getByRole("button", { name: "Download forms due (CSV)" }).click();
  await expect(page.getByText("Files are paused.")).toBeVisible();

  await page.getByLabel("Tax year").selectOption("2024");
  await expect(page).toHaveURL(/year=2024/);
  await expect(page.getByRole("row", { name: /Contoso Components LLC/ })).toContainText(
    "Below the threshold",
  );
  await expect(page.getByRole("button", { name: "Download forms due (CSV)" })).toBeDisabled();

  await page.goto("/report/1099?year=2027");
  await expect(page.getByText("The IRS has not published the 2027 reporting threshold yet")).toBeVisible();
  await expect(page.getByRole("row", { name: /Contoso Components LLC/ })).toContainText(
    "Threshold not published",
  );
});

test("the sales-tax liability asks first without a period, and a new To alone keeps the answer's From", async ({
  page,
  request,
}) => {
  await page.goto("/report/sales-tax-liability");
  await expect(page.getByRole("heading", { name: "Sales tax liability" })).toBeVisible();
  const from = page.getByLabel("From");
  await expect(from).not.toHaveValue("");
  const shownFrom = await from.inputValue();
  const calls = async () =>
    (await serviceRequests(request)).filter((entry) => entry.path === "/api/v1/report/sales-tax-liability");
  expect((await calls())[0]?.query).toBe("");

  // The shown From is the first of a month in the user's day-month-year order; To becomes the 28th.
  const to = page.getByLabel("To");
  await to.fill(shownFrom.replace(/^\d\d/, "28"));
  await to.press("Tab");
  await page.getByRole("button", { name: "Apply" }).click();
  const [day, month, year] = shownFrom.split("-");
  await expect
    .poll(async () => (await calls()).at(-1)?.query)
    .toBe(`?from=${year}-${month}-${day}&to=${year}-${month}-28`);
  await expect(from).toHaveValue(shownFrom);
});
