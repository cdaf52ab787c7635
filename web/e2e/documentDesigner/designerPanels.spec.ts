import { expect, test, type Page } from "../support/test";
import { keepSession, signInThroughService } from "../support/clientHarness";
import { apiOrigin } from "../support/environment";
import { resetService } from "../support/service";

test.beforeEach(async ({ page, request }) => {
  await resetService(request);
  const tokens = await signInThroughService(request);
  await keepSession(page, tokens);
});

const block = (page: Page, id: string) => page.locator(`#grid-block-${id}`);
const onCanvas = (page: Page, blockId: string) => page.locator(`#invoice-box [data-block-id="${blockId}"]`);

async function openEditor(page: Page) {
  await page.goto("/settings/document-design-editor/2");
  await expect(block(page, "p_nb1")).toBeVisible({ timeout: 30_000 });
}

/** A PNG of one grey pixel. */
const png = Buffer.from(
  "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNk+A8AAQUBAScY42YAAAAASUVORK5CYII=",
  "base64",
);

test("a field switched off with the quote shown is narrowed to quotes; a logo upload shows on the canvas", async ({
  page,
}) => {
  await openEditor(page);
  const details = block(page, "p_nb2");
  const showing = page.locator("#doc-editor-showing");

  // The invoice hides the delivery date by its own default; all documents and the quote show it.
  await page.getByRole("button", { name: "Advanced", exact: true }).click();
  await showing.selectOption({ label: "Invoice · defaults" });
  await expect(details).not.toContainText("Delivery date");
  await showing.selectOption("quote");
  await expect(details).toContainText("Delivery date");

  // Switched off with the quote shown: the change is on all documents until it is narrowed.
  await details.click();
  const delivery = page.getByRole("switch", { name: "Delivery date" });
  await delivery.click();
  await expect(delivery).toHaveAttribute("aria-checked", "false");
  const note = page.locator(".doc-editor__scope-note");
  await expect(note).toContainText("Delivery date — changed on all documents");
  await expect(details).not.toContainText("Delivery date");
  await note.getByRole("button", { name: "Only on Quote instead?" }).click();
  await expect(note).toContainText("Delivery date — changed only on Quote");

  // On for all documents again, off on quotes alone; the picker counts the quote's change.
  await expect(delivery).toHaveAttribute("aria-checked", "true");
  await expect(details).not.toContainText("Delivery date");
  await expect(showing.locator("option:checked")).toHaveText("Quote · 1 change");
  await showing.selectOption({ label: "All documents" });
  await expect(details).toContainText("Delivery date");
  await showing.selectOption({ label: "Credit note" });
  await expect(details).toContainText("Delivery date");

  // A logo uploaded through the logo panel is drawn from the service's own origin.
  await showing.selectOption({ label: "All documents" });
  await block(page, "p_nb1").click();
  const logo = block(page, "p_nb1").locator(".block-content-inner img");
  await expect(logo).toHaveAttribute("src", `${apiOrigin}/storage/design_image/demo-logo.png`);
  await page.getByRole("button", { name: "Delete files" }).click();
  await expect(logo).toHaveCount(0);
  const upload = page.locator('[aria-label="Logo image"] input[type="file"]');
  await upload.setInputFiles({ name: "notes.txt", mimeType: "text/plain", buffer: Buffer.from("hello") });
  await expect(page.getByRole("alert")).toHaveText("Choose a JPEG or PNG picture.");
  await upload.setInputFiles({ name: "letterhead.png", mimeType: "image/png", buffer: png });
  await expect(logo).toHaveAttribute("src", `${apiOrigin}/storage/design_image/upload_1.png`);
  await expect.poll(() => logo.evaluate((image: HTMLImageElement) => image.naturalWidth)).toBe(1);
});

test("a layout preset keeps the written notes and shows sample blocks hatched", async ({ page }) => {
  await openEditor(page);

  await page.getByRole("tab", { name: "Templates" }).click();
  await page.getByRole("button", { name: /Classic/ }).click();
  const question = page.getByRole("dialog");
  await expect(question).toContainText("Apply this layout? Your current arrangement will be replaced.");
  await question.getByRole("button", { name: "Apply" }).click();

  // The notes keep what was written and are drawn plainly; the contact block has sample content, hatched.
  const notes = onCanvas(page, "notes");
  await expect(notes).toHaveCount(1);
  await expect(notes).not.toHaveClass(/grid-block--sample/);
  await expect(notes).toContainText("Questions about");
  await expect(notes).toContainText("Just reply.");
  const contact = onCanvas(page, "contact");
  await expect(contact).toHaveClass(/grid-block--sample/);
  await expect(contact).toHaveCSS("background-image", /repeating-linear-gradient/);
  await expect(contact).toContainText("billing@demo.example");
  await expect(page.locator("#invoice-box .grid-block--sample")).toHaveCount(1);
  await expect(onCanvas(page, "qr")).toHaveCount(0);
});
