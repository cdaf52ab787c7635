import { readFileSync } from "node:fs";
import { expect, test, type Page } from "./support/test";
import { keepSession, signInThroughService } from "./support/clientHarness";
import { apiOrigin } from "./support/environment";
import { resetService } from "./support/service";

const listPath = "/design-system/lists";
const settingsPath = "/api/v1/list-settings/demo-records";

test.beforeEach(async ({ page, request }) => {
  await resetService(request);
  const tokens = await signInThroughService(request);
  await keepSession(page, tokens);
});

const bodyRows = (page: Page) => page.locator(".qv-table tbody tr");
const firstCell = (page: Page, column: number) => bodyRows(page).first().locator("td").nth(column);

async function openList(page: Page, query = ""): Promise<void> {
  await page.goto(`${listPath}${query}`);
  await expect(page.getByTestId("record-count")).toHaveText(/\d+ records?/);
}

async function serviceSettings(page: Page): Promise<Record<string, unknown>> {
  const tokens = await page.evaluate(() => window.localStorage.getItem("qv_jwt"));
  const response = await page.request.get(`${apiOrigin}${settingsPath}`, {
    headers: { Authorization: `Bearer ${tokens}` },
  });
  return ((await response.json()) as { settings: Record<string, unknown> }).settings;
}

test("page, sort, search and a filter live in the address and survive a reload and going back", async ({
  page,
}) => {
  await openList(page);
  await expect(bodyRows(page)).toHaveCount(25);

  await page.getByRole("button", { name: "Balance", exact: true }).click();
  await expect(page).toHaveURL(/sort=balance/);
  await expect(page).toHaveURL(/direction=asc/);

  await page.getByRole("searchbox", { name: "Search…" }).fill("Trading");
  await expect(page).toHaveURL(/search=Trading/);

  await page.getByRole("button", { name: "Filter Status" }).click();
  const popover = page.getByRole("dialog", { name: "Filter Status" });
  await popover.getByLabel("Active", { exact: true }).check();
  await popover.getByRole("button", { name: "Apply" }).click();
  await expect(page.locator(".qv-filter-chip")).toHaveText("Status: Active");
  await expect(page.getByTestId("record-count")).toHaveText("12 records");

  await page.getByRole("searchbox", { name: "Search…" }).fill("");
  await expect(page).not.toHaveURL(/search=Trading/);
  await expect(page.getByTestId("record-count")).toHaveText("107 records");
  await page.getByRole("navigation", { name: "Pagination" }).getByRole("button", { name: "3" }).click();
  await expect(page).toHaveURL(/page=3/);
  await expect(page.getByText("Showing 51–75 of 107")).toBeVisible();
  const shown = await firstCell(page, 0).textContent();

  await page.reload();
  await expect(page.getByText("Showing 51–75 of 107")).toBeVisible();
  await expect(firstCell(page, 0)).toHaveText(shown ?? "");
  await expect(page.locator(".qv-filter-chip")).toHaveText("Status: Active");
  await expect(page.locator("th[aria-sort=ascending]")).toContainText("Balance");

  await page.goBack();
  await expect(page).not.toHaveURL(/page=3/);
  await expect(page.getByText("Showing 1–25 of 107")).toBeVisible();
  await expect(page.locator(".qv-filter-chip")).toHaveText("Status: Active");
  await page.goBack();
  await expect(page.getByRole("searchbox", { name: "Search…" })).toHaveValue("Trading");
  await expect(page.getByTestId("record-count")).toHaveText("12 records");
});

test("filters of every kind show as chips, replace each other per field and clear", async ({ page }) => {
  await openList(page);
  await page.getByRole("button", { name: "Add filter" }).click();
  await page.getByRole("menuitem", { name: "Balance" }).click();
  const balance = page.getByRole("dialog", { name: "Filter Balance" });
  await balance.getByRole("radio", { name: "between" }).click();
  await balance.getByPlaceholder("From").fill("0");
  await balance.getByPlaceholder("To").fill("100");
  await balance.getByRole("button", { name: "Apply" }).click();
  await expect(page.locator(".qv-filter-chip")).toHaveText(["Balance 0 – 100"]);

  await page.getByRole("button", { name: "Filter Name" }).click();
  const name = page.getByRole("dialog", { name: "Filter Name" });
  await name.getByPlaceholder("Value").fill("alder");
  await name.getByPlaceholder("Value").press("Enter");
  await expect(page.locator(".qv-filter-chip")).toHaveText([
    "Balance 0 – 100",
    "Name contains \u201calder\u201d",
  ]);

  await page.locator(".qv-filter-chip__text", { hasText: "Balance" }).click();
  await page
    .getByRole("dialog", { name: "Filter Balance" })
    .getByRole("radio", { name: "is unknown" })
    .click();
  await page.getByRole("dialog", { name: "Filter Balance" }).getByRole("button", { name: "Apply" }).click();
  await expect(page.locator(".qv-filter-chip")).toHaveText([
    "Name contains \u201calder\u201d",
    "Balance is unknown",
  ]);
  await expect(page.getByTestId("record-count")).toHaveText("0 records");
  await expect(page.getByText("No records found.")).toBeVisible();

  await page.getByRole("button", { name: "Clear all" }).click();
  await expect(page.locator(".qv-filter-chip")).toHaveCount(0);
  await expect(page).not.toHaveURL(/filters=/);
  await expect(page.getByTestId("record-count")).toHaveText("320 records");
});

test("the column chooser and the totals row persist through the service after local storage is cleared", async ({
  page,
}) => {
  await openList(page);
  await page.getByRole("button", { name: "Columns" }).click();
  await page.getByRole("checkbox", { name: "E-mail" }).uncheck();
  await page.getByRole("checkbox", { name: "Phone" }).check();
  await page.getByRole("button", { name: "Move up: Phone" }).click();
  await page.keyboard.press("Escape");
  await page.getByRole("button", { name: "Totals" }).click();
  await expect(page.locator(".qv-table__totals")).toBeVisible();

  // The writes go 600 ms after the last change; how they gather is the saver's unit
  // test's business, here the service must end with the whole record.
  await expect.poll(async () => (await serviceSettings(page)).showTotals).toBe(true);

  await page.evaluate(() => window.localStorage.removeItem("list_settings_demo-records"));
  await page.reload();
  await expect(page.locator(".qv-table__totals")).toBeVisible();
  const headers = page.locator(".qv-table thead th");
  await expect(headers).toHaveText([
    "Reference",
    "Name",
    "Phone",
    "City",
    "Country",
    "Status",
    "Category",
    "Balance",
    "Created on",
    "Note",
    "#",
    "",
  ]);
});

test("a change made just before leaving the page reaches the service", async ({ page }) => {
  await openList(page);
  await page.getByRole("button", { name: "Totals" }).click();
  await page.goto("/design-system/");
  await expect.poll(async () => (await serviceSettings(page)).showTotals).toBe(true);
});

test("the CSV of the page shown equals the expected file byte for byte", async ({ page }) => {
  await openList(page, "?sort=id&direction=asc");
  await page.getByLabel("Rows per page").selectOption("10");
  await expect(bodyRows(page)).toHaveCount(10);
  await expect(page).toHaveURL(/pageSize=10/);
  const [download] = await Promise.all([
    page.waitForEvent("download"),
    page.getByRole("button", { name: "CSV" }).click(),
  ]);
  expect(download.suggestedFilename()).toBe("sample-records.csv");
  const saved = readFileSync(await download.path());
  const expected = readFileSync(new URL("./fixtures/sample-records.csv", import.meta.url));
  expect(saved.equals(expected)).toBe(true);
});

test("below 768 px wide the rows are cards with a sort bar", async ({ page }) => {
  await page.setViewportSize({ width: 390, height: 844 });
  await openList(page);
  await expect(page.locator(".qv-card-row")).toHaveCount(25);
  await expect(page.locator(".qv-table")).toHaveCount(0);
  await page.getByRole("button", { name: "Toggle sort direction" }).click();
  await expect(page).toHaveURL(/direction=desc/);
  await page.setViewportSize({ width: 1024, height: 800 });
  await expect(bodyRows(page)).toHaveCount(25);
});

test("from 768 to 1280 px the table scrolls inside its card and the page never sideways", async ({
  page,
}) => {
  await page.setViewportSize({ width: 768, height: 800 });
  await openList(page);
  await expect(bodyRows(page)).toHaveCount(25);
  for (const width of [768, 800, 1024, 1280]) {
    await page.setViewportSize({ width, height: 800 });
    // Measured until the layout has followed the window.
    const layout = () =>
      page.evaluate((width) => {
        const root = document.scrollingElement as Element;
        const table = document.querySelector(".qv-table") as HTMLElement;
        const scroller = table.parentElement as HTMLElement;
        const name = document.querySelector(".qv-table tbody tr td:nth-child(2)") as HTMLElement;
        const range = document.createRange();
        range.selectNodeContents(name);
        return {
          width: window.innerWidth,
          pageOverflow: root.scrollWidth - root.clientWidth,
          scrollerInside: scroller.getBoundingClientRect().right <= width,
          nameLines: new Set([...range.getClientRects()].map((box) => Math.round(box.top))).size,
          widerTableScrolls: table.scrollWidth <= width || scroller.scrollWidth > scroller.clientWidth,
        };
      }, width);
    await expect
      .poll(layout, { message: `the list at ${width} px` })
      .toEqual({ width, pageOverflow: 0, scrollerInside: true, nameLines: 1, widerTableScrolls: true });
  }
});

test("the rich-text editor gives HTML or null and strips pasted handlers", async ({ page }) => {
  await openList(page);
  const editor = page.locator(".qv-rte .ProseMirror");
  const value = page.getByTestId("notes-value");
  await editor.click();
  await page.keyboard.type("Hello");
  await expect(value).toHaveText("<p>Hello</p>");
  await page.keyboard.press("ControlOrMeta+a");
  await page.keyboard.press("Backspace");
  await expect(value).toHaveText("");
  await expect(value).toHaveAttribute("data-empty", "true");

  await editor.evaluate((element) => {
    const data = new DataTransfer();
    data.setData("text/html", '<p>Pasted <b>bold</b><img src="x" onerror="window.__pasteRan = true"></p>');
    data.setData("text/plain", "Pasted bold");
    element.dispatchEvent(
      new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true }),
    );
  });
  await expect(value).toContainText("Pasted");
  await expect(value).toContainText("<strong>bold</strong>");
  await expect(value).not.toContainText("onerror");
  await expect(value).not.toContainText("<img");
  expect(await page.evaluate(() => (window as { __pasteRan?: boolean }).__pasteRan)).toBeUndefined();
});

test("the link dialog refuses script addresses and adds https:// to bare ones", async ({ page }) => {
  await openList(page);
  const editor = page.locator(".qv-rte .ProseMirror");
  await editor.click();
  await page.keyboard.type("site");
  await page.keyboard.press("ControlOrMeta+a");
  // The selection's bubble leaves the toolbar free to press.
  await expect(page.locator(".qv-rte__bubble")).toBeVisible();
  await page.locator(".qv-rte__toolbar").getByRole("button", { name: "Link" }).click({ timeout: 30_000 });
  const dialog = page.getByRole("dialog", { name: "Add link" });
  await dialog.getByLabel("Web address").fill("javascript:alert(1)");
  await dialog.getByRole("button", { name: "Save" }).click();
  await expect(dialog.getByText("That kind of link is not allowed here.")).toBeVisible();
  await dialog.getByLabel("Web address").fill("example.com");
  await dialog.getByRole("button", { name: "Save" }).click();
  await expect(page.getByTestId("notes-value")).toHaveText(
    '<p><a target="_blank" rel="noopener noreferrer nofollow" href="https://example.com">site</a></p>',
  );
});

test("the postal code fills the city through the service", async ({ page }) => {
  await openList(page);
  const address = page.getByRole("region", { name: "Address" });
  const postal = address.getByLabel("ZIP code");
  const city = address.getByLabel("City");
  await postal.fill("10001");
  await expect(city).toHaveValue("New York");
  await expect(address.getByText("Filled in from the postcode. Data:")).toBeVisible();
  await expect(address.getByRole("link", { name: "GeoNames" })).toHaveAttribute("rel", "noopener noreferrer");

  await city.fill("");
  await postal.fill("1000");
  await postal.fill("73301");
  await expect(city).toHaveValue("Austin");
});
