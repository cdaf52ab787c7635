import { expect, test, type Page } from "../support/test";
import { signedInFresh } from "../hr/support";

const onePixelPng = Buffer.from(
  "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=",
  "base64",
);

test.beforeEach(async ({ page, request }) => signedInFresh(page, request));

/** The JSON body of the next request to `path` with `method`. */
function nextBody(page: Page, method: string, path: RegExp) {
  return page
    .waitForRequest((request) => request.method() === method && path.test(new URL(request.url()).pathname))
    .then((request) => request.postDataJSON() as Record<string, unknown>);
}

test("a new store is saved with empty dates as null and lands on its edit page", async ({ page }) => {
  await page.goto("/shop/stores");
  await expect(page.getByRole("link", { name: "Northwind Outlet" })).toBeVisible();
  await expect(page.getByRole("row").filter({ hasText: "Harbor Books" })).toContainText(
    "https://shops.example/harbor-books",
  );
  await page.getByRole("link", { name: "+ New store" }).click();
  await expect(page.getByText("Save the store first, then choose the products it sells.")).toBeVisible();
  await page.getByLabel("Store name").fill("Corner shop");
  await page.getByLabel("Store address").fill("corner-shop");
  await expect(
    page.getByText("Once saved, your store will be at https://corner-shop.shop.example"),
  ).toBeVisible();
  const sent = nextBody(page, "POST", /^\/api\/v1\/stores$/);
  await page.getByRole("button", { name: "Save", exact: true }).click();
  const body = await sent;
  expect(body.deliveryDays).toBeNull();
  expect(body.dealEndDate).toBeNull();
  expect(body).not.toHaveProperty("carousel");
  await expect(page.getByText("Store created successfully.")).toBeVisible();
  await expect(page).toHaveURL(/\/shop\/stores\/\d+\/edit/);
  await expect(page.getByText("Your store is at")).toHaveCount(0);
});

test("the tab lives in the address, a logo shows from the service, and the address check goes back to its hint on typing", async ({
  page,
}) => {
  await page.goto("/shop/stores/1/edit?tab=design");
  await expect(page.getByRole("tab", { name: "Design" })).toHaveAttribute("aria-selected", "true");
  await expect(page.getByText("Starting from the Fresh theme.", { exact: false })).toBeVisible();
  await page
    .getByLabel("Logo")
    .setInputFiles({ name: "logo.png", mimeType: "image/png", buffer: onePixelPng });
  await expect(page.locator(".store-preview__logo")).toHaveAttribute(
    "src",
    /^http:\/\/127\.0\.0\.1:\d+\/storage\/store\/image\/[0-9a-f]+\.png$/,
  );
  await page.goto("/shop/stores/1/edit?tab=orders");
  await expect(page.getByRole("tab", { name: "General" })).toHaveAttribute("aria-selected", "true");
  await expect(page.getByText("Your store is at")).toBeVisible();

  const slug = page.getByLabel("Store address");
  await slug.fill("harbor-books");
  await page.getByRole("button", { name: "Check", exact: true }).click();
  await expect(page.getByText("Slug is already taken.")).toBeVisible();
  await expect(slug).toHaveClass(/is-invalid/);
  await slug.fill("harbor-books-2");
  await expect(
    page.getByText("Letters, digits and dashes. It becomes part of your store’s web address."),
  ).toBeVisible();
  await page.getByRole("button", { name: "Check", exact: true }).click();
  await expect(page.getByText("Slug is available.")).toBeVisible();
});

test("a theme change over an own font asks first, then the font follows the theme; the menu is kept", async ({
  page,
}) => {
  await page.goto("/shop/stores/2/edit?tab=design");
  await page.getByLabel("Font").selectOption("Inter");
  await page.getByRole("tab", { name: "Theme" }).click();
  await expect(page).toHaveURL(/tab=theme/);
  await expect(page.locator("link#store-theme-fonts")).toHaveCount(1);
  await expect(page.getByText("This store has its own colors on top of its theme")).toBeVisible();
  await page.getByRole("button", { name: "Use the Midnight theme" }).click();
  const question = page.getByRole("dialog", { name: "Use Midnight?" });
  await expect(question).toContainText("Your own colors and font are replaced by the theme’s.");
  await question.getByRole("button", { name: "Use this theme" }).click();
  await expect(page.getByText("This store has its own colors on top of its theme")).toHaveCount(0);
  await page.getByRole("tab", { name: "Design" }).click();
  await expect(page.getByLabel("Font")).toHaveValue("");
  await expect(page.getByText("The Midnight theme uses Inter.")).toBeVisible();

  await page.getByRole("tab", { name: "Menu" }).click();
  await expect(page.getByText("No menu lines yet. Add one below or seed the default menu.")).toBeVisible();
  const editor = page.getByRole("group", { name: "Menu line editor" });
  await editor.getByLabel("Label").fill("Sale");
  await editor.getByLabel("Slug / URL").fill("/sale");
  await editor.getByLabel("Order").fill("4");
  await editor.getByRole("button", { name: "Add" }).click();
  await expect(page.getByText("Created successfully.")).toBeVisible();
  const row = page.getByRole("row").filter({ hasText: "/sale" });
  await row.getByRole("button", { name: "Edit" }).click();
  await expect(editor.getByRole("heading", { name: "Edit menu line" })).toBeVisible();
  await editor.getByLabel("Label").fill("Offers");
  await editor.getByRole("button", { name: "Update" }).click();
  await expect(page.getByText("Updated successfully.")).toBeVisible();
  await expect(row).toContainText("Offers");
  await row.getByRole("button", { name: "Delete" }).click();
  await expect(page.getByText("Delete succesful")).toBeVisible();
  await expect(page.getByText("No menu lines yet. Add one below or seed the default menu.")).toBeVisible();
});

test("the first tick gives a store its own range, and adding all with a search sends the filter", async ({
  page,
}) => {
  await page.goto("/shop/stores/2/edit");
  await expect(page.getByText("No product has “Sell in web shop” on, so every product shows.")).toBeVisible();
  await page.getByRole("button", { name: "Choose products" }).click();
  const panel = page.getByRole("dialog", { name: /Products in Harbor Books/ });
  await expect(panel.getByText("No product has its “Sell in web shop” switch on")).toBeVisible();
  await panel.getByRole("checkbox", { name: "Desk lamp" }).click();
  await expect(panel.getByRole("checkbox", { name: "Desk lamp" })).not.toBeChecked();
  await expect(panel.getByText("No product has its “Sell in web shop” switch on")).toHaveCount(0);

  await panel.getByLabel("Category").selectOption({ label: "Electronics" });
  const searched = page.waitForResponse((response) => /search=lamp/.test(response.url()));
  await panel.getByRole("searchbox").fill("lamp");
  await searched;
  await expect(panel.getByRole("button", { name: /^Add all \d+$/ })).toBeVisible();
  await panel.getByRole("button", { name: /^Add all \d+$/ }).click();
  const sent = nextBody(page, "POST", /^\/api\/v1\/stores\/2\/products$/);
  await page
    .getByRole("dialog", { name: /^Add all \d+ products matching this filter\?$/ })
    .getByRole("button", { name: "Add" })
    .click();
  expect(await sent).toEqual({ action: "add", matching: { search: "lamp", categoryId: "4" } });
  await expect(panel.getByText(/The store now sells \d+ products\./)).toBeVisible();
  await panel.getByRole("button", { name: "Close" }).first().click();
  await expect(page.getByText("Its own range, chosen for this store.")).toBeVisible();
});

test("orders sort, name an order without a number by its id, and create documents", async ({ page }) => {
  await page.goto("/shop/stores/1/orders");
  await expect(page.getByText("30 orders")).toBeVisible();
  await expect(page.getByText("Page 1 of 2")).toBeVisible();
  const sorted = page.waitForRequest(
    (request) => /sort=o\.total/.test(request.url()) && /order=ASC/.test(request.url()),
  );
  await page.getByRole("button", { name: "Total" }).click();
  await page.getByRole("button", { name: "Total ▼" }).click();
  await sorted;
  await expect(page.getByRole("button", { name: "Total ▲" })).toBeVisible();

  await page.getByRole("search").getByRole("searchbox").fill("Daan");
  await page.getByRole("search").getByRole("button", { name: "Search" }).click();
  await expect(page.getByRole("link", { name: "5a17c0e1" })).toBeVisible();
  await page.getByRole("link", { name: "5a17c0e1" }).click();
  await expect(page.getByRole("heading", { name: "Order 5a17c0e1" })).toBeVisible();
  await page.getByRole("button", { name: "Create documents" }).click();
  await expect(page.getByText("Documents created: Order confirmation, Invoice.")).toBeVisible();
});
