import { expect, test } from "../support/test";
import { apiOrigin, chromiumArgs, fullChromiumPath } from "../support/environment";
import { signInDemo } from "./signedInDemo";

// A provider invoice opens as a PDF in a tab of its own: the full browser, which has a viewer.
test.use({ launchOptions: { executablePath: fullChromiumPath, args: chromiumArgs } });

test("provider invoices show amounts with each invoice's separators and open the PDF with the session", async ({
  page,
  request,
}) => {
  await signInDemo(page, request);
  await page.goto("/settings/company-invoices");
  const first = page.getByRole("row", { name: /KP-2026-0042/ });
  await expect(first.getByRole("cell").nth(3)).toHaveText("1.234.567,50");
  await expect(first.getByText("Paid")).toBeVisible();
  await expect(page.getByRole("row", { name: /KP-2026-0077/ }).getByText("Overdue")).toBeVisible();

  const pdf = page.waitForResponse((response) => response.url() === `${apiOrigin}/company-invoice/501/print`);
  const tab = page.context().waitForEvent("page");
  await first.getByRole("button", { name: "Actions" }).click();
  await page.getByRole("menuitem", { name: "PDF" }).click();
  expect((await pdf).status()).toBe(200);
  await expect.poll(async () => (await tab).url()).toMatch(/^blob:/);
});
