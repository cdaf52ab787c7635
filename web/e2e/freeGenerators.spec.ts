import { expect, test, type Page } from "./support/test";
import { readFile } from "node:fs/promises";
import { demoAccountToken, storeSession } from "./support/directoryUsers";
import { apiOrigin } from "./support/environment";
import { resetService } from "./support/service";

test.beforeEach(async ({ request }) => {
  await resetService(request);
});

// A 1×1 PNG, and a "photograph" of 3 MB that never gets read.
const pixelPng = Buffer.from(
  "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==",
  "base64",
);
const bigPhoto = Buffer.alloc(3 * 1024 * 1024, 0xff);

const descriptions = (page: Page) => page.getByRole("textbox", { name: "Description" });
const previewFrame = (page: Page) => page.frameLocator('iframe[title="Your invoice"]');

async function storedText(page: Page): Promise<string> {
  return page.evaluate(() => {
    const parts = [document.cookie];
    for (const store of [localStorage, sessionStorage]) {
      for (let i = 0; i < store.length; i += 1) parts.push(store.getItem(store.key(i) ?? "") ?? "");
    }
    return parts.join("\n");
  });
}

test("the invoice from typing to preview: totals, a number not understood, and a preview drawn again", async ({
  page,
}) => {
  await page.setViewportSize({ width: 1280, height: 900 });
  await page.goto("/invoice-generator");
  const download = page.getByRole("button", { name: "Download the PDF" });
  await expect(download).toBeDisabled();
  await expect(page.getByText("Add a line first — an invoice needs something on it.")).toBeVisible();

  // Quantity and tax alone are not a line.
  await page.getByRole("textbox", { name: "Tax %" }).fill("20");
  await expect(download).toBeDisabled();

  await descriptions(page).fill("Harbour survey");
  // Read in the visitor's own number format: a thousands separator is part of the number.
  await page.getByRole("textbox", { name: "Unit price" }).fill("1,000");
  await expect(page.getByTestId("line-amount")).toHaveText("$1,000.00");
  await page.getByRole("textbox", { name: "Unit price" }).fill("1.000,50");
  await expect(page.getByRole("textbox", { name: "Unit price" })).toHaveAttribute("aria-invalid", "true");
  await expect(page.getByText("Enter a number, for example 1,250.50.")).toBeVisible();
  await page.getByRole("textbox", { name: "Unit price" }).fill("1000.50");
  await expect(page.getByText("Enter a number, for example 1,250.50.")).toHaveCount(0);
  await expect(page.getByTestId("generator-totals")).toContainText("$1,000.50");
  await expect(page.getByTestId("generator-totals")).toContainText("$1,200.60");
  await expect(download).toBeEnabled();

  // The first preview answer is held back until its drawing message has been seen; a
  // second preview draws what was typed since (an answer that comes late is the hook's test).
  let release: () => void = () => {};
  const held = new Promise<void>((resolve) => (release = resolve));
  await page.route("**/api/v1/free/invoice/preview-html", async (route) => {
    await held;
    await route.continue();
  });
  await page.getByRole("button", { name: "Preview" }).click();
  await expect(page.getByText("Drawing your invoice…")).toBeVisible();
  release();
  await expect(previewFrame(page).getByText("Harbour survey")).toBeVisible();
  await page.getByRole("button", { name: "Close" }).last().click();
  await descriptions(page).fill("Harbour survey, second visit");
  await page.getByRole("button", { name: "Preview" }).click();
  await expect(previewFrame(page).getByText("Harbour survey, second visit")).toBeVisible();

  // Zoom: automatic at this width is the full page; the steps are manual until Fit.
  const zoom = page.getByTestId("preview-zoom");
  await expect(zoom).toHaveText("100%");
  await expect(page.getByRole("button", { name: "Fit" })).toBeDisabled();
  await page.getByRole("button", { name: "Smaller" }).click();
  await expect(zoom).toHaveText("90%");
  await page.getByRole("button", { name: "Fit" }).click();
  await expect(zoom).toHaveText("100%");
  await page.keyboard.press("Escape");
  await expect(page.getByRole("dialog")).toHaveCount(0);
  expect(await storedText(page)).not.toContain("Harbour");
});

test("the preview fits a narrower window", async ({ page }) => {
  await page.setViewportSize({ width: 1024, height: 800 });
  await page.goto("/quote-generator");
  await page.getByRole("button", { name: "Preview" }).click();
  await expect(page.getByText("Nothing to draw yet — fill something in on the invoice first.")).toBeVisible();
  await page.getByRole("button", { name: "Close" }).last().click();
  await page.getByPlaceholder("Your customer's name").fill("Lindqvist & Sons");
  await page.getByRole("button", { name: "Preview" }).click();
  await expect(previewFrame(page).getByText("Lindqvist & Sons")).toBeVisible();
  await expect(page.getByTestId("preview-zoom")).toHaveText("100%");
  expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(1024);
  // The overlay follows the window: (800 × 0.92 − 32) / 794 of the page.
  await page.setViewportSize({ width: 800, height: 800 });
  await expect(page.getByTestId("preview-zoom")).toHaveText("89%");
  const box = await page.getByTestId("preview-box").boundingBox();
  expect(box?.width).toBeLessThanOrEqual(800 * 0.92);
});

test("a download with the number cleared saves invoice.pdf, then shows the earned card and the toast", async ({
  page,
}) => {
  await page.goto("/invoice-generator");
  await descriptions(page).fill("Rope, 20 m");
  await page.getByRole("textbox", { name: "Unit price" }).fill("35");
  await page.getByLabel("Invoice number").fill("");
  const [file] = await Promise.all([
    page.waitForEvent("download"),
    page.getByRole("button", { name: "Download the PDF" }).click(),
  ]);
  expect(file.suggestedFilename()).toBe("invoice.pdf");
  const bytes = await readFile((await file.path()) ?? "");
  expect(bytes.subarray(0, 5).toString()).toBe("%PDF-");
  await expect(page.getByText("Your invoice is downloaded.")).toBeVisible();
  await expect(page.getByText("That is your invoice. Want the next one to be easier?")).toBeVisible();
});

test("a refused download shows the service's error and keeps the document", async ({ page }) => {
  await page.route("**/api/v1/free/invoice/pdf", (route) =>
    route.fulfill({
      status: 503,
      contentType: "application/json",
      body: '{"error":"The printer is resting."}',
    }),
  );
  await page.goto("/invoice-generator");
  await descriptions(page).fill("Rope, 20 m");
  await page.getByRole("button", { name: "Download the PDF" }).click();
  await expect(page.getByRole("alert").filter({ hasText: "The printer is resting." })).toBeVisible();
  await expect(descriptions(page)).toHaveValue("Rope, 20 m");
  await expect(page.getByText("Save it for your reports")).toBeVisible();
});

test("the packing slip has no money", async ({ page }) => {
  await page.goto("/packing-slip-generator");
  await expect(page.getByRole("heading", { name: "Make a packing slip" })).toBeVisible();
  await expect(page.getByText("Deliver to")).toBeVisible();
  await expect(page.getByRole("columnheader")).toHaveText(["Description", "Qty", "Actions"]);
  await expect(page.getByLabel("Currency")).toHaveCount(0);
  await expect(page.getByTestId("generator-totals")).toHaveCount(0);
  await descriptions(page).fill("Blue mugs");
  await page.getByRole("textbox", { name: "Qty" }).fill("12");
  const [file] = await Promise.all([
    page.waitForEvent("download"),
    page.getByRole("button", { name: "Download the PDF" }).click(),
  ]);
  expect(file.suggestedFilename()).toBe("PKS-0001.pdf");
});

test("a sample replaces untouched lines at once and asks after an edit", async ({ page }) => {
  await page.goto("/invoice-generator");
  const samples = page.getByRole("radiogroup", { name: "Samples" });
  await samples.getByRole("radio", { name: "Consulting" }).click();
  await expect(descriptions(page).first()).toHaveValue("Strategy workshop (half day)");
  await samples.getByRole("radio", { name: "Shop" }).click();
  await expect(page.getByRole("dialog")).toHaveCount(0);
  await expect(descriptions(page)).toHaveCount(3);
  await expect(descriptions(page).first()).toHaveValue("Ceramic mug, white");

  await descriptions(page).first().fill("Ceramic mug, blue");
  await samples.getByRole("radio", { name: "Trades" }).click();
  const question = page.getByRole("dialog", { name: "Replace your lines with the Trades example?" });
  await expect(question).toContainText(
    "The look changes either way. Keep your lines to change only the look.",
  );
  await question.getByRole("button", { name: "Keep my lines" }).click();
  await expect(descriptions(page).first()).toHaveValue("Ceramic mug, blue");
  await expect(samples.getByRole("radio", { name: "Trades" })).toHaveAttribute("aria-checked", "true");

  await page.getByRole("tab", { name: "Color" }).click();
  await expect(page.getByRole("radio", { name: "Vivid" })).toHaveAttribute("aria-checked", "true");
  await page.getByRole("radio", { name: "Dark header" }).click();
  await page.getByRole("tab", { name: "Samples" }).click();
  await expect(samples.getByRole("radio", { checked: true })).toHaveCount(0);

  await samples.getByRole("radio", { name: "Shop" }).click();
  await page.getByRole("dialog").getByRole("button", { name: "Replace my lines" }).click();
  await expect(descriptions(page).first()).toHaveValue("Ceramic mug, white");
});

test("a 3 MB logo is refused and the previous logo stays", async ({ page }) => {
  await page.goto("/invoice-generator");
  const file = page.getByTestId("logo-file");
  await file.setInputFiles({ name: "mark.png", mimeType: "image/png", buffer: pixelPng });
  const logo = page.getByRole("img", { name: "Your logo" });
  await expect(logo).toHaveAttribute("src", /^data:image\/png;base64,/);
  const first = await logo.getAttribute("src");
  await file.setInputFiles({ name: "photo.jpg", mimeType: "image/jpeg", buffer: bigPhoto });
  await expect(page.getByText("That image is over 2 MB — try a smaller one.")).toBeVisible();
  await expect(logo).toHaveAttribute("src", first ?? "");
  await file.setInputFiles({ name: "notes.txt", mimeType: "text/plain", buffer: Buffer.from("hello") });
  await expect(page.getByText("That is not an image.")).toBeVisible();
  await page.getByRole("button", { name: "Remove", exact: true }).click();
  await expect(page.getByRole("button", { name: "Add your logo" })).toBeVisible();
  expect(await storedText(page)).not.toContain("iVBOR");
});

test("a signed-in user sees the dashboard link and the card to make it in the app", async ({
  page,
  request,
}) => {
  await storeSession(page, await demoAccountToken(request));
  await page.goto("/purchase-order-generator");
  await expect(page).toHaveURL(/\/purchase-order-generator$/);
  await expect(page.getByRole("link", { name: "Your dashboard" })).toHaveAttribute("href", "/dashboard");
  await expect(page.getByRole("link", { name: "Make it in the app" })).toBeVisible();
  await expect(page.getByText("Your business")).toBeVisible();
  await expect(page.getByPlaceholder("Your supplier's name")).toBeVisible();
  // The application's own navigation stays away; the only one is the footer's.
  await expect(page.getByRole("navigation")).toHaveCount(1);
  await expect(page.locator("footer").getByRole("navigation")).toHaveCount(1);
});

test("every generator in the catalogue opens its own page", async ({ page }) => {
  for (const [path, heading, label, number] of [
    ["/invoice-generator", "Make an invoice", "Invoice number", "INV-0001"],
    ["/quote-generator", "Make a quote", "Quote number", "QUO-0001"],
    ["/credit-note-generator", "Make a credit note", "Credit note number", "CRN-0001"],
    ["/packing-slip-generator", "Make a packing slip", "Packing slip number", "PKS-0001"],
    ["/order-confirmation-generator", "Make an order confirmation", "Order number", "ORD-0001"],
    ["/purchase-order-generator", "Make a purchase order", "Order number", "PO-0001"],
  ] as const) {
    await page.goto(path);
    await expect(page.getByRole("heading", { level: 1 })).toHaveText(heading);
    await expect(page.getByLabel(label, { exact: true })).toHaveValue(number);
    await expect(page.getByText("not built", { exact: false })).toHaveCount(0);
  }
});

test("the HSN finder shows an inherited rate and a code of several rates, with their links", async ({
  page,
}) => {
  await page.goto("/hsn-code-finder");
  await expect(page.getByText("Search on the left, then pick a code to see its rate.")).toBeVisible();
  await page.getByLabel("What do you sell?").fill("rice");
  await page.getByRole("button", { name: /10063010/ }).click();
  await expect(page.getByTestId("hsn-inherited")).toHaveText(
    "There is no entry for 10063010 itself. This is the rate for chapter 10 (Cereals), which it falls under.",
  );
  await expect(page.getByRole("link", { name: "Calculate GST at 5%" })).toHaveAttribute(
    "href",
    "/gst-calculator?rate=5",
  );
  await expect(page.getByRole("button", { name: /10063010/ })).toHaveAttribute("aria-pressed", "true");

  await page.getByLabel("What do you sell?").fill("6109");
  await page.getByRole("button", { name: /^6109/ }).click();
  await expect(page.getByText("This code carries more than one rate.", { exact: false })).toBeVisible();
  const links = page.getByTestId("hsn-options").getByRole("link");
  await expect(links).toHaveText(["Calculate GST at 5%", "Calculate GST at 12%"]);
  await links.nth(1).click();
  await expect(page).toHaveURL(/\/gst-calculator\?rate=12$/);
  await expect(page.getByLabel("GST rate")).toHaveValue("12");

  await page.goto("/hsn-code-finder");
  await page.getByLabel("What do you sell?").fill("zzzz");
  await expect(page.getByText('Nothing matches "zzzz".', { exact: false })).toBeVisible();
});

test("the HSN finder says when the code list is not there", async ({ page, request }) => {
  await request.post(`${apiOrigin}/__test/free-code-list`, { data: { imported: false } });
  await page.goto("/hsn-code-finder");
  await page.getByLabel("What do you sell?").fill("rice");
  await expect(
    page.getByText("The code list is not available right now. Please try again later."),
  ).toBeVisible();
});

test("in Dutch the generator, its tool list and its toast speak Dutch", async ({ page }) => {
  await page.addInitScript(() => localStorage.setItem("qv_lang", "nl"));
  await page.goto("/invoice-generator");
  await expect(page.getByRole("heading", { level: 1 })).toHaveText("Maak een factuur");
  await expect(page.getByRole("heading", { name: "Meer gratis hulpmiddelen" })).toBeVisible();
  await expect(page.getByRole("link", { name: /Offerte maken/ })).toBeVisible();
  await page.getByRole("textbox", { name: "Omschrijving" }).fill("Advies");
  await page.getByRole("textbox", { name: "Stukprijs" }).fill("100");
  await expect(page.getByTestId("generator-totals")).toContainText("Totaal");
  await page.getByRole("button", { name: "Download de pdf" }).click();
  await expect(page.getByText("Je factuur is gedownload.")).toBeVisible();
});
