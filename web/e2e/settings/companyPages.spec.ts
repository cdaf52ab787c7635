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

for (const documentType of [null, "Packing note"]) {
  test(`a custom design request ${documentType ? "for a document" : "without a document"} becomes a ticket`, async ({
    page,
    request,
  }) => {
    await signInDemo(page, request);
    await page.goto("/settings/custom-design-request");
    await expect(page.getByLabel("Your email")).toHaveValue("demo@kestrane.test");
    const send = page.getByRole("button", { name: "Send request" });
    await expect(send).toBeDisabled();
    if (documentType) await page.getByLabel("Which document?").selectOption({ label: documentType });
    await page.getByLabel("What do you need?").fill("Our logo on the right, totals in a box");
    await send.click();
    await expect(page.getByText("Thanks — your request has been sent.")).toBeVisible();
    const tickets = (await (await request.get(`${apiOrigin}/__test/helpdesk-tickets`)).json()) as Array<
      Record<string, unknown>
    >;
    expect(tickets.at(-1)).toMatchObject({
      title: documentType ? `Custom design request — ${documentType}` : "Custom design request",
      issueType: "custom_design",
      email: "demo@kestrane.test",
      isPublic: false,
    });
  });
}
