import { expect, test, type APIRequestContext, type Locator, type Page } from "../support/test";
import { readFileSync } from "node:fs";
import { keepSession, signInThroughService, type Tokens } from "../support/clientHarness";
import { apiOrigin } from "../support/environment";
import { resetService } from "../support/service";
import { everythingLoaded } from "../support/loaded";

const hostile = JSON.parse(
  readFileSync(new URL("../fixtures/hostile-html.json", import.meta.url), "utf8"),
) as {
  parts: string[];
};

let tokens: Tokens;

test.beforeEach(async ({ page, request }) => {
  await resetService(request);
  tokens = await signInThroughService(request);
  await keepSession(page, tokens);
});

const canvas = (page: Page) => page.getByTestId("email-canvas-body");
const rows = (page: Page) => canvas(page).locator(".email-canvas__row");
const blockTypes = (scope: Locator) =>
  scope
    .locator(".email-canvas__block")
    .evaluateAll((nodes) => nodes.map((node) => node.getAttribute("data-block-type")));

async function openDesigner(page: Page, id: number): Promise<void> {
  await page.goto(`/settings/email-design-editor/${id}`);
  // The designer's code loads on first use, which takes a while on a busy machine.
  await expect(page.getByRole("textbox", { name: "Template Name" })).toBeVisible({ timeout: 30_000 });
}

async function box(locator: Locator): Promise<{ x: number; y: number; width: number; height: number }> {
  const found = await locator.boundingBox();
  if (found === null) throw new Error("The element is not shown.");
  return found;
}

/** Resolves once the page has drawn twice, so what the last pointer event changed is on screen. */
async function nextFrames(page: Page): Promise<void> {
  await page.evaluate(
    () => new Promise<void>((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => resolve()))),
  );
}

/**
 * Drags with the real pointer from the middle of one element to a point of another, and lets
 * go as a person would: once the target is where the pointer is, and, when `hovered` is given,
 * once that shows the drop. Gaps passed on the way grow while hovered and shrink again, moving
 * what lies below them, so a point measured before the move may no longer be on the target; on
 * a busy machine the page can draw that a frame or more late, so the pointer follows the target
 * until it shows the drop.
 */
async function dragWithMouse(
  page: Page,
  from: Locator,
  to: Locator,
  at?: { x: number; y: number },
  hovered?: Locator,
): Promise<void> {
  const source = await box(from);
  const start = { x: source.x + source.width / 2, y: source.y + source.height / 2 };
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  // Starting the drag can change the layout (a dragged row hides its toolbar), so the
  // target is measured once the drag is under way.
  await page.mouse.move(start.x + 6, start.y + 6, { steps: 3 });
  const aim = async () => {
    const target = await box(to);
    return { x: target.x + (at?.x ?? target.width / 2), y: target.y + (at?.y ?? target.height / 2) };
  };
  const first = await aim();
  await page.mouse.move(first.x, first.y, { steps: 8 });
  await nextFrames(page);
  const settled = await aim();
  await page.mouse.move(settled.x + 1, settled.y, { steps: 2 });
  if (hovered !== undefined) {
    await expect(async () => {
      const now = await aim();
      await page.mouse.move(now.x, now.y, { steps: 2 });
      await expect(hovered).toBeVisible({ timeout: 1_000 });
    }).toPass({ timeout: 10_000 });
  }
  await page.mouse.up();
}

async function openSection(page: Page, name: string): Promise<void> {
  await page.getByRole("button", { name, exact: true }).click();
}

async function saveContent(request: APIRequestContext, id: number, rowsOfDesign: unknown[]): Promise<void> {
  const design = JSON.stringify({
    templateId: id,
    templateName: "Hostile",
    rows: rowsOfDesign,
    bodySettings: {},
    customCss: "",
    editedBodyHtml: null,
    editedDefaultCss: null,
    version: 1,
  });
  const answer = await request.post(`${apiOrigin}/save-email-template-design/${id}`, {
    headers: { Authorization: `Bearer ${tokens.token}` },
    multipart: { design, html: "<p></p>", name: "Hostile" },
  });
  expect(answer.ok()).toBe(true);
}

test("a design stored as JSON text opens like one stored as an object, with nothing to undo", async ({
  page,
}) => {
  for (const [id, heading] of [
    [1, "Demo Trading Ltd"],
    [2, "Your invoice"],
  ] as const) {
    await openDesigner(page, id);
    await expect(canvas(page).getByRole("heading", { name: heading })).toBeVisible();
    await expect(page.getByRole("button", { name: "Undo" })).toBeDisabled();
    await expect(page.getByText("Unsaved")).toHaveCount(0);
  }
  await expect(rows(page)).toHaveCount(3);
});

test("tiles, rows and blocks are dragged onto the canvas, gaps and columns", async ({ page }) => {
  test.setTimeout(120_000);
  await openDesigner(page, 3);
  await expect(canvas(page)).toContainText("Drag content or a row layout");
  await openSection(page, "Content");
  await page.locator("[data-block-tile=heading]").dragTo(canvas(page));
  await expect(rows(page)).toHaveCount(1);
  await openSection(page, "Rows");
  await page.locator('[data-row-tile="50-50"]').dragTo(page.locator('[data-gap-index="0"]'));
  await expect(rows(page).first()).toHaveAttribute("data-row-layout", "50-50");
  await openSection(page, "Content");
  const firstColumn = rows(page).first().locator(".email-canvas__column").first();
  await page.locator("[data-block-tile=text]").dragTo(firstColumn);
  await page
    .locator("[data-block-tile=button]")
    .dragTo(firstColumn.locator(".email-canvas__block").first(), { targetPosition: { x: 10, y: 2 } });
  await page
    .locator("[data-block-tile=spacer]")
    .dragTo(firstColumn.locator(".email-canvas__block").last(), { targetPosition: { x: 10, y: 38 } });
  expect(await blockTypes(firstColumn)).toEqual(["button", "text", "spacer"]);

  // The first block onto the lower half of the second: second, first, third.
  const button = firstColumn.locator("[data-block-type=button]");
  const text = firstColumn.locator("[data-block-type=text]");
  const textBox = await text.boundingBox();
  await dragWithMouse(page, button, text, { x: 10, y: (textBox?.height ?? 20) - 3 });
  expect(await blockTypes(firstColumn)).toEqual(["text", "button", "spacer"]);
  // A block onto the empty part of its own column goes to the end; a block into another column.
  // Text is dragged by its handle: pressing inside it selects text.
  await firstColumn.locator("[data-block-type=text]").click();
  const columnBox = await box(firstColumn);
  await dragWithMouse(page, page.getByTitle("Drag to move"), firstColumn, { x: 5, y: columnBox.height - 2 });
  expect(await blockTypes(firstColumn)).toEqual(["button", "spacer", "text"]);
  const secondColumn = rows(page).first().locator(".email-canvas__column").nth(1);
  await dragWithMouse(page, firstColumn.locator("[data-block-type=spacer]"), secondColumn);
  expect(await blockTypes(secondColumn)).toEqual(["spacer"]);
  await expect(page.getByText("Unsaved")).toBeVisible();
});

test("a selected row dragged by its handle onto the last gap moves there", async ({ page }) => {
  await openDesigner(page, 3);
  await openSection(page, "Content");
  await page.locator("[data-block-tile=heading]").dragTo(canvas(page));
  await openSection(page, "Rows");
  await page.locator('[data-row-tile="50-50"]').dragTo(page.locator('[data-gap-index="0"]'));
  await expect(rows(page).first()).toHaveAttribute("data-row-layout", "50-50");
  const secondColumn = rows(page).first().locator(".email-canvas__column").nth(1);
  const secondBox = await box(secondColumn);
  await secondColumn.click({ position: { x: 5, y: secondBox.height - 3 } });
  const lastGap = page.locator('[data-gap-index="2"]');
  await dragWithMouse(
    page,
    page.getByTitle("Drag", { exact: true }),
    lastGap,
    undefined,
    lastGap.getByText("Drop here"),
  );
  await expect(rows(page).last()).toHaveAttribute("data-row-layout", "50-50");
  await expect(rows(page).first()).toHaveAttribute("data-row-layout", "100");
});

test("a part whose code does not arrive leaves the designer and its unsaved work in place", async ({
  page,
}) => {
  await page.route("**/RichTextBlockEditor-*.js", (route) => route.abort());
  await openDesigner(page, 1);
  await page.getByRole("textbox", { name: "Template Name" }).fill("Kept through a failure");
  await canvas(page).locator("[data-block-type=text]").first().click();
  await expect(page.getByRole("alert").filter({ hasText: "This part could not be loaded." })).toBeVisible();
  await expect(rows(page)).toHaveCount(2);
  await page.getByRole("button", { name: "Save", exact: true }).click();
  await expect(page.getByRole("status").filter({ hasText: "Template saved!" })).toBeVisible();
});

test("hand-edited code shows on the canvas until Reset to blocks; Apply and Reset", async ({ page }) => {
  // Opening the designer and then the code editor loads two chunks on first use.
  test.slow();
  await openDesigner(page, 1);
  await page.getByRole("button", { name: "Code", exact: true }).click();
  const panel = page.getByTestId("code-panel");
  await expect(panel.getByText("Synced")).toBeVisible();
  await expect(panel.getByRole("button", { name: "Apply" })).toBeDisabled();
  await panel.locator(".cm-content").click();
  await page.keyboard.press("Control+A");
  await page.keyboard.insertText('<p id="mine">Hand written</p>');
  await expect(panel.getByText("Modified")).toBeVisible();
  await panel.getByRole("button", { name: "Apply" }).click();
  await expect(canvas(page)).toContainText("Previewing edited HTML");
  await expect(rows(page)).toHaveCount(0);
  const shown = await canvas(page)
    .locator(".email-canvas__hand-edited > div")
    .last()
    .evaluate((host) => host.shadowRoot?.textContent ?? "");
  expect(shown).toContain("Hand written");
  await canvas(page).getByRole("button", { name: "Reset to blocks" }).click();
  await expect(rows(page)).toHaveCount(2);
  await expect(panel.getByText("Synced")).toBeVisible();
});

test("the code panel resizes between 150 px and 70 % of the window", async ({ page }) => {
  // Opening the designer and then the code editor loads two chunks on first use.
  test.slow();
  await openDesigner(page, 1);
  await page.getByRole("button", { name: "Code", exact: true }).click();
  const panel = page.getByTestId("code-panel");
  await expect(panel.getByText("Synced")).toBeVisible();
  const handle = page.getByTestId("code-panel-handle");
  const height = async () => (await panel.boundingBox())?.height ?? 0;
  const viewport = page.viewportSize()?.height ?? 720;
  // The panel sits below the designer's card, whose height follows the panel's with a short
  // transition: bring the page's end into view and wait until the handle stops moving (on a
  // loaded machine the editor's first layout can take a while).
  const handleAtRest = async () => {
    let last = "";
    await expect
      .poll(
        async () => {
          await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
          const now = JSON.stringify(await box(handle));
          const still = now === last;
          last = now;
          return still;
        },
        { timeout: 30_000 },
      )
      .toBe(true);
    return box(handle);
  };
  const start = await handleAtRest();
  await page.mouse.move(start.x + 50, start.y + 2);
  await page.mouse.down();
  await page.mouse.move(start.x + 50, 0, { steps: 5 });
  await page.mouse.up();
  await expect
    .poll(async () => Math.abs((await height()) - Math.round(viewport * 0.7)))
    .toBeLessThanOrEqual(1);
  const top = await handleAtRest();
  await page.mouse.move(top.x + 50, top.y + 2);
  await page.mouse.down();
  await page.mouse.move(top.x + 50, viewport - 1, { steps: 5 });
  await page.mouse.up();
  await expect.poll(height).toBe(150);
});

test("the preview shows a skeleton without rows and both frames with them", async ({ page }) => {
  await openDesigner(page, 3);
  await page.getByRole("button", { name: "Preview" }).click();
  await expect(page.getByTestId("preview-skeleton")).toHaveCount(2);
  await page.keyboard.press("Escape");
  await expect(page.getByTestId("preview-skeleton")).toHaveCount(0);
  await openDesigner(page, 1);
  await page.getByRole("button", { name: "Preview" }).click();
  for (const title of ["Desktop Preview", "Mobile Preview"]) {
    const frame = page.frameLocator(`iframe[title="${title}"]`);
    await expect(frame.getByText("Demo Trading Ltd")).toBeVisible();
  }
  await expect(page.locator("iframe[title='Desktop Preview']")).toHaveAttribute(
    "sandbox",
    "allow-same-origin",
  );
});

test("a test e-mail sends the unsaved content after the question", async ({ page, request }) => {
  await openDesigner(page, 1);
  const name = page.getByRole("textbox", { name: "Template Name" });
  await name.fill("Standard frame v2");
  const questions: string[] = [];
  page.once("dialog", (dialog) => {
    questions.push(dialog.message());
    void dialog.accept();
  });
  await page.getByRole("button", { name: "Test Send Email" }).click();
  await expect(page.getByRole("status").filter({ hasText: "Test email sent" })).toBeVisible();
  expect(questions[0]).toMatch(/^Send a test email to .+@.+\?$/);
  const mails = (await (await request.get(`${apiOrigin}/__test/email-test-mails`)).json()) as {
    mails: Array<{ html: string }>;
  };
  expect(mails.mails).toHaveLength(1);
  expect(mails.mails[0]?.html).toContain("<title>Standard frame v2</title>");
});

test("a failed save stays unsaved; copies are refused while unsaved; a save clears the mark", async ({
  page,
}) => {
  await openDesigner(page, 1);
  await page.getByRole("textbox", { name: "Template Name" }).fill("Renamed");
  await page.route("**/save-email-template-design/**", (route) =>
    route.fulfill({ status: 500, contentType: "application/json", body: '{"message":"broken"}' }),
  );
  await page.getByRole("button", { name: "Save", exact: true }).click();
  await expect(page.getByRole("alert").filter({ hasText: "Failed to save template" })).toBeVisible();
  await expect(page.getByText("Unsaved")).toBeVisible();

  await page.locator(".dropdown-toggle-split").click();
  await page.getByRole("link", { name: "Save as template" }).click();
  await expect(page.getByRole("alert").filter({ hasText: "Please save your changes first." })).toBeVisible();

  await page.unroute("**/save-email-template-design/**");
  await page.getByRole("button", { name: "Save", exact: true }).click();
  await expect(page.getByRole("status").filter({ hasText: "Template saved!" })).toBeVisible();
  await expect(page.getByText("Unsaved")).toHaveCount(0);
  await page.reload();
  await expect(page.getByRole("textbox", { name: "Template Name" })).toHaveValue("Renamed");
});

test("a starter template is applied or cancelled; a saved template loads into this design", async ({
  page,
}) => {
  await openDesigner(page, 1);
  await openSection(page, "Templates");
  await page.locator("[data-template=welcome]").click();
  const dialog = page.getByRole("dialog", { name: "Apply Template?" });
  await expect(dialog).toContainText('"Welcome Email"');
  await dialog.getByRole("button", { name: "Cancel" }).click();
  await expect(page.getByRole("textbox", { name: "Template Name" })).toHaveValue("Standard frame");
  await expect(page.getByText("Unsaved")).toHaveCount(0);

  await page.locator("[data-template=welcome]").click();
  await page
    .getByRole("dialog", { name: "Apply Template?" })
    .getByRole("button", { name: "Apply Template" })
    .click();
  await expect(page.getByRole("textbox", { name: "Template Name" })).toHaveValue("Welcome Email");
  await expect(rows(page)).toHaveCount(3);
  await expect(
    page.getByRole("status").filter({ hasText: '"Welcome Email" template applied!' }),
  ).toBeVisible();

  await openSection(page, "Saved Templates");
  await page.locator('[data-saved-template="4"]').click();
  await page
    .getByRole("dialog", { name: "Apply Template?" })
    .getByRole("button", { name: "Apply Template" })
    .click();
  await expect(canvas(page).getByRole("heading", { name: "Modern header" })).toBeVisible();
  await expect(page.getByRole("textbox", { name: "Template Name" })).toHaveValue("Modern template");
  const saved = page.waitForRequest((request) => request.url().includes("/save-email-template-design/"));
  await page.getByRole("button", { name: "Save", exact: true }).click();
  expect(new URL((await saved).url()).pathname).toBe("/save-email-template-design/1");
});

test("images of 2 MiB are uploaded and one byte more is refused before any request", async ({ page }) => {
  await openDesigner(page, 3);
  await openSection(page, "Content");
  await page.locator("[data-block-tile=image]").dragTo(canvas(page));
  await canvas(page).locator("[data-block-type=image]").click();
  const uploads: string[] = [];
  page.on("request", (request) => {
    if (request.url().includes("/upload-editor-image")) uploads.push(request.url());
  });
  const input = page.getByTestId("image-upload-input");
  await input.setInputFiles({ name: "big.png", mimeType: "image/png", buffer: Buffer.alloc(2_097_153) });
  await expect(page.getByRole("alert").filter({ hasText: "Image must be smaller than 2MB." })).toBeVisible();
  expect(uploads).toHaveLength(0);
  await input.setInputFiles({ name: "fits.png", mimeType: "image/png", buffer: Buffer.alloc(2_097_152) });
  await expect(page.getByRole("textbox", { name: "Image URL" })).toHaveValue(/^\/storage\/editor-images\//);
  expect(uploads).toHaveLength(1);
  await expect(canvas(page).locator("img")).toHaveAttribute("src", new RegExp(`^${apiOrigin}/storage/`));
});

test("hostile HTML in heading, text and HTML blocks runs nothing in canvas, panels or preview", async ({
  page,
  request,
}) => {
  const html = hostile.parts.join("\n");
  const block = (id: string, type: string, props: Record<string, unknown>) => ({ id, type, props });
  await saveContent(request, 3, [
    {
      id: "r1",
      type: "row",
      props: {
        backgroundColor: "#ffffff",
        padding: { top: 0, right: 0, bottom: 0, left: 0 },
        columnsLayout: "100",
      },
      columns: [
        {
          id: "c1",
          width: 100,
          blocks: [
            block("b1", "heading", { content: html, tag: "h2" }),
            block("b2", "text", { content: html }),
            block("b3", "html", { rawHtml: html }),
            block("b4", "button", { text: html, linkUrl: "javascript:top.hostileRan='button'" }),
          ],
        },
      ],
    },
  ]);
  const dialogs: string[] = [];
  page.on("dialog", (dialog) => {
    dialogs.push(dialog.message());
    void dialog.dismiss();
  });
  await openDesigner(page, 3);
  // The canvas keeps the harmless text (its id dropped, as every id in the page's own HTML).
  await expect(canvas(page).getByText("Payment terms apply").first()).toBeVisible();
  for (const type of ["heading", "text", "html"])
    await canvas(page).locator(`[data-block-type=${type}]`).click();
  await page.getByRole("button", { name: "Preview" }).click();
  await expect(
    page.frameLocator('iframe[title="Desktop Preview"]').getByText("Payment terms apply").first(),
  ).toBeVisible();
  await everythingLoaded(page);
  expect(
    await page.evaluate(() => (window as unknown as { hostileRan?: string }).hostileRan ?? null),
  ).toBeNull();
  expect(dialogs).toEqual([]);
});
