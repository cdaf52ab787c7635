import { expect, test, type Locator, type Page } from "../support/test";
import { signedInDocumentPage } from "../documents/signedInDocuments";

test.beforeEach(async ({ page, request }) => {
  await signedInDocumentPage(page, request);
});

const pageLoad = { timeout: 30_000 };

type LeaveCase = {
  name: string;
  /** Opens the form and changes it; answers the field whose text must survive. */
  change: (page: Page) => Promise<{ field: Locator; typed: string }>;
  /** A reload of the page, or its own Back link. */
  leave: "reload" | "back";
};

const cases: LeaveCase[] = [
  {
    name: "a new quote with a customer and a line",
    leave: "reload",
    change: async (page) => {
      await page.goto("/documents/quote/create");
      const line = page.locator("#document-form-lines-section tbody > tr").first();
      const description = line.getByRole("combobox", { name: "Description / Product" });
      await description.fill("Widget", pageLoad);
      await page.getByRole("combobox", { name: "Customer" }).fill("Acme");
      await page.getByRole("option", { name: /Acme/ }).first().click();
      await expect(page.getByText("Acme Retail GmbH").first()).toBeVisible();
      return { field: description, typed: "Widget" };
    },
  },
  {
    name: "an address typed on an account",
    leave: "back",
    change: async (page) => {
      await page.goto("/account/edit/1");
      const street = page.getByRole("textbox", { name: "Street" }).first();
      await street.fill("Hafenstraße 9", pageLoad);
      return { field: street, typed: "Hafenstraße 9" };
    },
  },
  {
    name: "an e-mail design showing Unsaved",
    leave: "reload",
    change: async (page) => {
      await page.goto("/settings/email-design-editor/1");
      const name = page.getByRole("textbox", { name: "Template Name" });
      await name.fill("Renamed", pageLoad);
      await expect(page.getByText("Unsaved")).toBeVisible();
      return { field: name, typed: "Renamed" };
    },
  },
];

for (const { name, change, leave } of cases) {
  test(`leaving ${name} asks first, and staying keeps it`, async ({ page }) => {
    const asked: string[] = [];
    page.on("dialog", (dialog) => {
      asked.push(dialog.type() === "beforeunload" ? "unload" : dialog.message());
      void dialog.dismiss();
    });
    const { field, typed } = await change(page);
    const address = page.url();
    if (leave === "reload") await page.evaluate(() => window.location.reload());
    else await page.getByRole("link", { name: "Back" }).first().click();
    await expect
      .poll(() => asked)
      .toEqual([
        leave === "reload" ? "unload" : "You have changes that are not saved. Leave this page anyway?",
      ]);
    expect(page.url()).toBe(address);
    await expect(field).toHaveValue(typed);
  });
}
