import { expect, test, type Page } from "../support/test";
import { readFileSync } from "node:fs";
import { loadHarness, signInThroughService, storeSession } from "../support/clientHarness";
import { resetService } from "../support/service";

type DesignerData = Awaited<ReturnType<Window["kestraneHarness"]["documentCanvas"]["previewData"]>>;

const hostile = (
  JSON.parse(readFileSync(new URL("../fixtures/hostile-html.json", import.meta.url), "utf8")) as {
    parts: string[];
  }
).parts;

test.beforeEach(async ({ page, request }) => {
  await resetService(request);
  const tokens = await signInThroughService(request);
  await page.goto("/");
  await page.getByRole("heading", { name: "Sign in" }).waitFor();
  await loadHarness(page);
  await storeSession(page, tokens, true);
});

const previewData = (page: Page, id: number) =>
  page.evaluate((design) => window.kestraneHarness.documentCanvas.previewData(design), id);
const mount = (page: Page, props: Parameters<Window["kestraneHarness"]["documentCanvas"]["mount"]>[0]) =>
  page.evaluate((next) => window.kestraneHarness.documentCanvas.mount(next), props);
const update = (page: Page, patch: Parameters<Window["kestraneHarness"]["documentCanvas"]["update"]>[0]) =>
  page.evaluate((next) => window.kestraneHarness.documentCanvas.update(next), patch);

function withRows(data: DesignerData, lastRow: number): DesignerData {
  const template = data.document_design.design.template;
  const grid = template.grid;
  grid.placements.push({
    id: "p_tail",
    blockId: "notes",
    col: 1,
    row: lastRow - 8,
    colSpan: 24,
    rowSpan: 9,
    status: true,
    content: { text: "<p>Tail</p>" },
  });
  grid.config = { ...grid.config, rows: lastRow };
  return data;
}

test("58 A4 rows draw two labelled sheets and the second page's blocks one gap lower", async ({ page }) => {
  await mount(page, { designerData: withRows(await previewData(page, 1), 58) });
  const sheets = page.locator(".doc-page-sheet");
  await expect(sheets).toHaveCount(2);
  await expect(page.locator(".doc-page-sheet__label")).toHaveText(["Page 1", "Page 2"]);
  const tail = page.locator("#grid-block-p_tail");
  await expect(tail).toContainText("Tail");
  expect(await tail.evaluate((element) => getComputedStyle(element).transform)).not.toBe("none");
  expect(
    await page.locator("#grid-block-p_std1").evaluate((element) => getComputedStyle(element).transform),
  ).toBe("none");
});

test("highlight marks one block and clicks report the block under the pointer", async ({ page }) => {
  await mount(page, { designerData: await previewData(page, 1), highlightBlock: "documentTable" });
  await expect(page.locator(".doc-canvas__highlight")).toHaveAttribute("data-block-id", "documentTable");
  await update(page, { highlightBlock: "qr" });
  await expect(page.locator(".doc-canvas__highlight")).toHaveCount(0);

  await page.locator('[data-block-id="billAddress"]').click();
  await page.locator("#document-lines-table").click();
  // A click on the canvas itself, outside every block, reports nothing.
  await page.locator("#invoice-box").dispatchEvent("click");
  await expect
    .poll(() => page.evaluate(() => window.kestraneHarness.documentCanvas.clicks()))
    .toEqual(["billAddress", "documentTable"]);
});

test("new document data redraws in the same store; another design starts afresh", async ({ page }) => {
  await mount(page, { designerData: await previewData(page, 1) });
  await expect(page.locator("#document-lines-table")).toContainText("Consulting hours");
  await page.locator("#invoice-box").evaluate((element) => element.setAttribute("data-marker", "first"));

  const line = {
    rowNumber: { value: "1" },
    productName: { value: "Walnut desk" },
    quantity: { value: "3" },
    unitPrice: { value: "250", number: true },
    amountTotal: { value: "750", number: true },
  };
  const totals = {
    excludingTax: "750",
    discount: "0",
    discountRows: "0",
    afterDiscount: "750",
    taxLabel: "21%",
    tax: "157.50",
    includingTax: "907.50",
    deposit: "0",
    grandTotal: "907.50",
  };
  const documentData = {
    billingAddress: {
      name: "Harbour Cafe",
      street: "Quay 4",
      postalCode: "1000",
      city: "Ghent",
      country: "Belgium",
    },
    shippingAddress: { name: "Harbour Cafe" },
    lines: [line],
    totals,
    taxSummary: [{ label: "21%", amount: "157.50" }],
    fields: {
      customer: "Harbour Cafe",
      number: "7",
      amountDue: "907.50",
      dueDate: "",
      deliveryDate: "",
      project: "",
      reference: "",
      poNumber: "",
      specification: "",
      supplierGstin: "",
      buyerGstin: "",
      placeOfSupply: "",
      reverseCharge: "No",
    },
  };
  await update(page, { documentData });
  await expect(page.locator("#document-lines-table")).toContainText("Walnut desk");
  await expect(page.locator("#document-lines-table")).toContainText("€ 907,50");
  await expect(page.locator('[data-block-id="billAddress"]')).toContainText("Harbour Cafe");
  await expect(page.locator("#invoice-box")).toHaveAttribute("data-marker", "first");

  await update(page, { designerData: await previewData(page, 2) });
  await expect(page.locator('[data-block-id="notes"]')).toContainText("Thank you");
  await expect(page.locator("#invoice-box")).not.toHaveAttribute("data-marker", "first");
  await expect(page.locator("#document-lines-table")).toContainText("Walnut desk");
});

test("the footer drops a line whose value is empty and shows the company's tax number", async ({ page }) => {
  await mount(page, { designerData: await previewData(page, 1), placeholders: { "[companyEmail]": "" } });
  const footer = page.locator("#footer-container");
  await expect(footer).toContainText("VAT: NL123456789B01");
  await expect(footer).not.toContainText("Chamber of commerce");
  await expect(page.locator(".doc-editor__page-number")).toHaveText("Page 1/1");
  // The read-only canvas is a preview: the pointer over a band shows values, not tokens.
  await footer.hover();
  await expect(footer).toContainText("VAT: NL123456789B01");
  await expect(footer).not.toContainText("[companyVatNumber]");
});

test("every theme draws the sample document", async ({ page }, testInfo) => {
  const data = await previewData(page, 1);
  const themes = ["default", "grey", "invert", "modern", "simple", "violet", "vivid", "yellow"];
  for (const [index, theme] of themes.entries()) {
    // The canvas keeps the design it was given until another design comes: each theme is one.
    data.document_design.design.id = 9000 + index;
    data.document_design.design.template.base = theme;
    await mount(page, { designerData: data });
    await expect(page.locator(".doc-canvas")).toHaveAttribute("data-template", theme);
    await expect(page.locator("#document-lines-table")).toBeVisible();
    await page
      .locator("#document-canvas-harness")
      .screenshot({ path: testInfo.outputPath(`theme-${theme}.png`) });
  }
});

test("hostile names, sections and terms run no script", async ({ page }) => {
  const dialogs: string[] = [];
  page.on("dialog", (dialog) => {
    dialogs.push(dialog.message());
    void dialog.dismiss();
  });
  const markup = hostile.join("\n");
  const data = await previewData(page, 1);
  data.document_design.design.template.grid.placements.push({
    id: "p_notes",
    blockId: "notes",
    col: 1,
    row: 29,
    colSpan: 24,
    rowSpan: 3,
    status: true,
    content: { text: "<p>Thank you, [accountName].</p>" },
  });
  const state = data.document_design as unknown as Record<string, Record<string, unknown>>;
  state.documentTerms = {
    ...state.documentTerms,
    showDocumentTermText: true,
    documentTermText: `${markup}<p>[accountName]</p>`,
  };
  data.document_design.design.template.page.header = {
    status: true,
    sections: [{ id: "h", content: `${markup}<div>[companyName]</div>` }],
  };
  const placeholders = {
    "[accountName]": hostile[2] ?? "",
    "[companyName]": hostile[1] ?? "",
    "[documentNumber]": hostile[3] ?? "",
  };
  await mount(page, {
    designerData: data,
    placeholders,
    documentData: {
      billingAddress: { name: hostile[2] ?? "", street: hostile[1] ?? "" },
      shippingAddress: { name: hostile[3] ?? "" },
      lines: [{ productName: { value: markup } }],
      totals: {
        excludingTax: "1",
        discount: "0",
        discountRows: "0",
        afterDiscount: "1",
        taxLabel: hostile[2] ?? "",
        tax: "0",
        includingTax: "1",
        deposit: "0",
        grandTotal: "1",
      },
      taxSummary: [],
      fields: {
        customer: markup,
        number: "",
        amountDue: "",
        dueDate: "",
        deliveryDate: "",
        project: "",
        reference: "",
        poNumber: "",
        specification: "",
        supplierGstin: "",
        buyerGstin: "",
        placeOfSupply: "",
        reverseCharge: "",
      },
    },
  });
  await expect(page.locator('[data-block-id="notes"]')).toContainText("<img");
  await expect(page.locator('[data-block-id="termText"]')).toContainText("Payment terms apply");
  await page.locator('[data-block-id="notes"]').hover();
  await page.locator("#footer-container").hover();
  expect(
    await page.evaluate(() => (window as unknown as { hostileRan?: string }).hostileRan ?? null),
  ).toBeNull();
  expect(dialogs).toEqual([]);
});
