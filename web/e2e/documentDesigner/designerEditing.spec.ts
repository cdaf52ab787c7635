import { inflateSync } from "node:zlib";
import { expect, test, type Locator, type Page } from "../support/test";
import { forceAnswer, keepSession, signInThroughService } from "../support/clientHarness";
import { apiOrigin } from "../support/environment";
import { resetService, serviceRequests } from "../support/service";

test.beforeEach(async ({ page, request }) => {
  await resetService(request);
  const tokens = await signInThroughService(request);
  await keepSession(page, tokens);
});

const block = (page: Page, id: string) => page.locator(`#grid-block-${id}`);
const notice = (page: Page) => page.getByTestId("designer-notice");
const dirtyDot = (page: Page) => page.getByRole("img", { name: "Unsaved changes" });

/** The grid row a frame starts on, as drawn. */
const startRow = (frame: Locator) =>
  frame.evaluate((element) => Number.parseInt(getComputedStyle(element).gridRowStart, 10));

/** Cell width and row height of the drawn grid, read from the logo (9 columns, 5 rows). */
async function gridUnit(page: Page) {
  const box = await block(page, "p_nb1").boundingBox();
  if (!box) throw new Error("the logo is not drawn");
  return { cell: box.width / 9, row: box.height / 5 };
}

/** Presses on a point, moves by (dx, dy) in steps, and either releases or not. */
async function dragBy(page: Page, from: { x: number; y: number }, dx: number, dy: number) {
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(from.x + dx / 2, from.y + dy / 2, { steps: 4 });
  await page.mouse.move(from.x + dx, from.y + dy, { steps: 4 });
}

async function centre(locator: Locator) {
  const box = await locator.boundingBox();
  if (!box) throw new Error("not drawn");
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

async function openEditor(page: Page) {
  await page.goto("/settings/document-design-editor/2");
  await expect(block(page, "p_nb1")).toBeVisible({ timeout: 30_000 });
}

test("blocks are placed, moved, resized, copied and pasted; history and save", async ({ page, request }) => {
  await openEditor(page);
  const undo = page.getByRole("button", { name: "Undo (Ctrl+Z)" });
  const { cell, row } = await gridUnit(page);

  // A tile dragged onto the grid below everything places that block.
  const spacerTile = page.locator('.document-design__block-tile[data-block-id="spacer"]');
  await expect(spacerTile).toHaveAttribute("title", "Drag onto the canvas");
  const canvas = page.locator("#invoice-box");
  const canvasBox = await canvas.boundingBox();
  if (!canvasBox) throw new Error("no canvas");
  await spacerTile.dragTo(canvas, { targetPosition: { x: cell * 2, y: row * 33.5 } });
  await expect(page.locator('#invoice-box [data-block-id="spacer"]')).toHaveCount(1);
  await expect(spacerTile).toHaveAttribute("title", "Drag to add another");
  await expect(spacerTile.locator(".document-design__block-tile-count")).toHaveText("×1");

  // Moving the billing address over the logo turns it red; back on its place nothing changes.
  const bill = block(page, "p_nb3");
  await bill.scrollIntoViewIfNeeded();
  const start = await centre(bill);
  await dragBy(page, start, 0, -row * 5);
  await expect(bill).toHaveClass(/grid-block--invalid/);
  await expect(page.locator(".grid-align-guides")).toHaveCount(1);
  await page.mouse.move(start.x, start.y, { steps: 4 });
  await expect(bill).not.toHaveClass(/grid-block--invalid/);
  await page.mouse.up();
  await expect(page.locator(".grid-align-guides")).toHaveCount(0);
  expect(await startRow(bill)).toBe(7);

  // Growing the logo downwards pushes the billing address down; growing it sideways over the
  // details on its own row is refused.
  await block(page, "p_nb1").click();
  const south = block(page, "p_nb1").locator(".grid-resize-handle--s");
  await dragBy(page, await centre(south), 0, row * 2);
  await page.mouse.up();
  await expect.poll(() => startRow(bill)).toBe(8);
  const east = block(page, "p_nb1").locator(".grid-resize-handle--e");
  await dragBy(page, await centre(east), cell * 6, 0);
  await expect(block(page, "p_nb1")).toHaveClass(/grid-block--invalid/);
  await page.mouse.up();
  await expect(block(page, "p_nb1")).not.toHaveClass(/grid-block--invalid/);
  expect((await block(page, "p_nb1").boundingBox())?.width).toBeCloseTo(cell * 9, 0);

  // Copy from the canvas menu, then "Paste here" on an empty cell.
  await block(page, "p_nb6").click({ button: "right" });
  const menu = page.getByRole("menu");
  await expect(menu.getByRole("menuitem", { name: "Paste Ctrl+V", exact: true })).toBeDisabled();
  await menu.getByRole("menuitem", { name: "Copy" }).click();
  await expect(menu).toHaveCount(0);
  await canvas.click({ button: "right", position: { x: cell * 12.5, y: row * 36.5 } });
  await page.getByRole("menuitem", { name: /Paste here/ }).click();
  const notes = page.locator('#invoice-box [data-block-id="notes"]');
  await expect(notes).toHaveCount(2);
  expect(await startRow(notes.nth(1))).toBe(37);

  // Ctrl+Z takes the paste back, Ctrl+Shift+Z brings it again.
  await page.locator("body").press("Control+z");
  await expect(notes).toHaveCount(1);
  await page.locator("body").press("Control+Shift+Z");
  await expect(notes).toHaveCount(2);
  await expect(undo).toBeEnabled();
  await expect(dirtyDot(page)).toBeVisible();

  // Ctrl+S saves with both requests; the reloaded page shows the design as saved.
  await page.keyboard.press("Control+s");
  await expect(notice(page)).toHaveText("The design has been saved.");
  await expect(dirtyDot(page)).toHaveCount(0);
  const puts = (await serviceRequests(request)).filter((entry) => entry.method === "PUT");
  expect(puts.map((entry) => entry.path)).toEqual([
    "/api/v1/document-designs/2",
    "/api/v1/document-designs/2/settings",
  ]);
  await page.reload();
  await expect(page.locator('#invoice-box [data-block-id="notes"]')).toHaveCount(2, { timeout: 30_000 });
  await expect(page.locator('#invoice-box [data-block-id="spacer"]')).toHaveCount(1);
  expect(await startRow(block(page, "p_nb3"))).toBe(8);
  await expect(undo).toBeDisabled();
});

test("toolbar failures: save, preview, import, default and delete answers", async ({ page, request }) => {
  await openEditor(page);
  const save = page.locator('[data-action="save"]');
  const more = page.locator("#template-action-dropdown button");
  const menuItem = (name: string) => page.locator(".row-actions-menu").getByText(name, { exact: true });

  // The layout is refused with a message of its own: that message, and the design stays dirty.
  await page.locator("body").press("Control+z"); // nothing to undo: no change
  await block(page, "p_nb6").click({ button: "right" });
  await page.getByRole("menuitem", { name: "Duplicate" }).click();
  await expect(dirtyDot(page)).toBeVisible();
  await forceAnswer(request, {
    method: "PUT",
    path: "/api/v1/document-designs/2",
    status: 422,
    body: { msg: "This layout is locked." },
  });
  await save.click();
  await expect(notice(page)).toHaveText("This layout is locked.");
  await expect(notice(page)).toHaveClass(/alert-danger/);
  await expect(dirtyDot(page)).toBeVisible();

  // The settings are refused: the settings message replaces the notice; still dirty.
  await forceAnswer(request, { method: "PUT", path: "/api/v1/document-designs/2/settings", status: 500 });
  await save.click();
  await expect(notice(page)).toHaveText("The settings could not be saved.");
  await expect(notice(page)).toHaveCount(1);
  await expect(dirtyDot(page)).toBeVisible();

  // A preview answered 500 opens nothing; a good one opens the PDF.
  await forceAnswer(request, { method: "POST", path: "/api/v1/document-designs/preview", status: 500 });
  await page.getByRole("button", { name: "Preview" }).click();
  await expect(notice(page)).toHaveText("Something went wrong");
  await expect(page.getByRole("dialog")).toHaveCount(0);
  await page.getByRole("button", { name: "Preview" }).click();
  const preview = page.getByRole("dialog", { name: "Preview" });
  await expect(preview).toBeVisible();
  await preview.getByRole("button", { name: /close/i }).click();

  // A file that is not JSON is refused before anything is sent.
  await more.click();
  const chooser = page.waitForEvent("filechooser");
  await menuItem("Import design from file").click();
  await (await chooser).setFiles({ name: "notes.txt", mimeType: "text/plain", buffer: Buffer.from("hello") });
  await expect(notice(page)).toHaveText("That file is not readable JSON.");
  const imports = (await serviceRequests(request)).filter((entry) => entry.path.endsWith("/import"));
  expect(imports).toHaveLength(0);

  // A design file replaces the layout after the question; its images are named as lost.
  const file = {
    template: {
      base: "default",
      grid: {
        config: { columns: 24, rowHeightPx: 24, rows: 20 },
        placements: [
          {
            id: "p_in1",
            blockId: "logo",
            col: 1,
            row: 1,
            colSpan: 9,
            rowSpan: 5,
            content: { imageFile: "a.png" },
          },
          { id: "p_in2", blockId: "documentTable", col: 1, row: 7, colSpan: 24, rowSpan: 8 },
        ],
      },
    },
  };
  await more.click();
  const secondChooser = page.waitForEvent("filechooser");
  await menuItem("Import design from file").click();
  await (
    await secondChooser
  ).setFiles({
    name: "letterhead.json",
    mimeType: "application/json",
    buffer: Buffer.from(JSON.stringify(file)),
  });
  const question = page.getByRole("dialog", { name: "Import design from file" });
  await expect(question).toContainText("“letterhead.json”");
  await question.getByRole("button", { name: "Replace this design" }).click();
  await expect(notice(page)).toHaveText("1 uploaded image(s) could not be transferred — re-upload them.");
  await expect(notice(page)).toHaveClass(/alert-warning/);
  await expect(block(page, "p_in2")).toBeVisible();
  await expect(block(page, "p_nb6")).toHaveCount(0);
  await expect(dirtyDot(page)).toHaveCount(0);

  // A refused default leaves the design as it was: not default, nothing new to save.
  await forceAnswer(request, {
    method: "POST",
    path: "/api/v1/document-designs/2/set-default",
    status: 200,
    body: { status: false, msg: "Only an owner may change the default." },
  });
  await more.click();
  await menuItem("Set as default").click();
  await expect(notice(page)).toHaveText("Only an owner may change the default.");
  await expect(dirtyDot(page)).toHaveCount(0);

  // A refused delete keeps the page and says why.
  await forceAnswer(request, {
    method: "DELETE",
    path: "/api/v1/document-designs/2",
    status: 403,
    body: { message: "You may not delete this design." },
  });
  await more.click();
  await menuItem("Delete").click();
  await page.getByRole("dialog", { name: "Delete" }).getByRole("button", { name: "Delete" }).click();
  await expect(notice(page)).toHaveText("You may not delete this design.");
  await expect(page).toHaveURL(/\/settings\/document-design-editor\/2$/);

  // The notice goes with the page; the list shows the design still not default.
  await page.getByRole("link", { name: "Document layouts" }).first().click();
  await expect(page).toHaveURL(/\/settings\/document-designs$/);
  await expect(notice(page)).toHaveCount(0);
  const row = page
    .getByRole("row")
    .filter({ has: page.getByRole("link", { name: "Notes and bank details" }) });
  await expect(row).not.toContainText("default");
});

/** The texts a PDF of the service draws, in drawing order. */
function pdfTexts(pdf: Buffer): string[] {
  const texts: string[] = [];
  for (const stream of pdf.toString("latin1").matchAll(/stream\r?\n([\s\S]*?)\r?\nendstream/g)) {
    let content: string;
    try {
      content = inflateSync(Buffer.from(stream[1] ?? "", "latin1")).toString("latin1");
    } catch {
      continue; // not a page's drawing
    }
    for (const shown of content.matchAll(/<([0-9A-Fa-f]*)>\s*Tj/g)) {
      texts.push(Buffer.from(shown[1] ?? "", "hex").toString("latin1"));
    }
  }
  return texts;
}

test("the settling totals rows switched on in the designer print on an invoice with those amounts", async ({
  page,
  request,
}) => {
  await page.goto("/settings/document-design-editor/1");
  await page.locator('#invoice-box [data-block-id="documentTable"]').first().click();
  await page.getByRole("tab", { name: "Total" }).click();
  for (const row of ["Advance payment", "Amount security deposit", "Pending payment", "Shipping amount"]) {
    await page.getByRole("switch", { name: row, exact: true }).check();
  }
  await page.keyboard.press("Control+s");
  await expect(notice(page)).toHaveText("The design has been saved.");

  // An invoice printed with the default design, with an advance, a security deposit and shipping.
  const { token } = await signInThroughService(request);
  const headers = { Authorization: `Bearer ${token}`, "X-Company-Id": "1" };
  const saved = await request.put(`${apiOrigin}/api/v1/documents/1101`, {
    headers,
    data: {
      documentType: "invoice",
      dateDocument: "2026-12-01",
      currency: "EUR",
      accountId: "1",
      amountAdvancePaymentTotal: 20,
      amountSecurityDeposit: 15,
      amountShipping: 7.5,
      lines: [
        {
          lineType: 1,
          description: "Draft work",
          quantity: "1",
          priceUnit: "100.00",
          taxCodeId: "21",
          discount: "0",
          discountType: "percentage",
        },
      ],
    },
  });
  expect(saved.ok()).toBe(true);
  const printed = await request.get(`${apiOrigin}/api/v1/documents/invoice/1101/print`, { headers });
  const texts = pdfTexts(await printed.body());
  const figure = (caption: string) => texts[texts.indexOf(caption) + 1];
  expect(figure("Advance payment")).toBe("EUR 20.00");
  expect(figure("Refundable security deposit")).toBe("EUR 15.00");
  expect(figure("Shipping")).toBe("EUR 7.50");
  // What is still due is the service's arithmetic; the row is there with its amount.
  expect(figure("Pending payment")).toMatch(/^EUR \d+\.\d{2}$/);
});
