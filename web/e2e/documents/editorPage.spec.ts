import { expect, test, type Page } from "../support/test";
import { callsTo, forceAnswer } from "../support/clientHarness";
import { apiOrigin } from "../support/environment";
import { signedInDocumentPage } from "./signedInDocuments";

let token = "";

test.beforeEach(async ({ page, request }) => {
  token = (await signedInDocumentPage(page, request)).token;
});

const toolbar = (page: Page) => page.locator("#document-form-toolbar");

/** Opens an editor address and waits for the editor, which loads its configuration and document first. */
async function openEditor(page: Page, address: string): Promise<void> {
  await page.goto(address);
  await expect(toolbar(page)).toBeVisible({ timeout: 30_000 });
}

test("the follow-up print of an issued invoice opens the preview once and leaves the address", async ({
  page,
  request,
}) => {
  await openEditor(page, "/documents/invoice/edit/1001?then=print");
  const preview = page.getByRole("dialog", { name: "Invoice INV-1001" });
  await expect(preview).toBeVisible({ timeout: 10_000 });
  await expect(page).toHaveURL(/\/documents\/invoice\/edit\/1001$/);
  await expect(preview.locator("canvas.qv-pdf-page, object.qv-pdf-object").first()).toBeVisible();
  expect(await callsTo(request, "/api/v1/documents/invoice/print-preview")).toHaveLength(1);
  await preview.getByRole("button", { name: /close/i }).click();
  await expect(preview).toBeHidden();
  expect(await callsTo(request, "/api/v1/documents/invoice/print-preview")).toHaveLength(1);
});

test("Preview pressed from the keyboard shows the PDF, and Escape gives the focus back to Preview", async ({
  page,
  request,
}) => {
  await openEditor(page, "/documents/invoice/edit/1101");
  // Busy while the PDF loads, the button is disabled and loses the focus to the page.
  const button = toolbar(page).getByRole("button", { name: "Preview", exact: true });
  await button.focus();
  await page.keyboard.press("Enter");
  const preview = page.getByRole("dialog");
  await expect(preview.locator("canvas.qv-pdf-page, object.qv-pdf-object").first()).toBeVisible();
  expect(await callsTo(request, "/api/v1/documents/invoice/print-preview")).toHaveLength(1);
  await page.keyboard.press("Escape");
  await expect(preview).toBeHidden();
  await expect(button).toBeFocused();
});

test("a follow-up on a draft waits and stays in the address", async ({ page, request }) => {
  await openEditor(page, "/documents/invoice/edit/1101?then=print");
  await expect(toolbar(page).getByText("Draft", { exact: true })).toBeVisible();
  await expect(page.getByRole("dialog")).toHaveCount(0);
  await expect(page).toHaveURL(/then=print/);
  expect(await callsTo(request, "/api/v1/documents/invoice/print-preview")).toHaveLength(0);
});

test("an issued invoice is locked: unlock, no save buttons; its activity shows its history safely", async ({
  page,
}) => {
  await openEditor(page, "/documents/invoice/edit/1001");
  const bar = toolbar(page);
  await expect(bar.getByRole("heading", { name: "Invoice" })).toBeVisible();
  await expect(bar.getByText("#INV-1001")).toBeVisible();
  await expect(bar.getByText("Finalized")).toBeVisible();
  await expect(bar.getByText("locked")).toBeVisible();
  await expect(bar.getByRole("button", { name: "Unlock to edit" })).toBeVisible();
  await expect(bar.getByRole("button", { name: "Save as draft" })).toHaveCount(0);

  await bar.getByRole("button", { name: "Activity & history" }).click();
  const pane = page.getByRole("complementary", { name: "Activity & history" });
  await expect(pane.getByText("Email sent")).toBeVisible();
  await expect(pane.getByText("accounts@acme-retail.example")).toBeVisible();
  await expect(pane.locator("[onerror]")).toHaveCount(0);
  await expect(pane.getByText("partner_sync")).toBeVisible();
  await expect(pane.getByText("Finalized", { exact: true })).toBeVisible();
});

test("deleting an attachment that the service refuses keeps the file listed and says why", async ({
  page,
  request,
}) => {
  await openEditor(page, "/documents/invoice/edit/1001");
  await page.getByRole("button", { name: "Attachments" }).click();
  await page.getByRole("button", { name: "Manage attachments" }).click();
  const dialog = page.getByRole("dialog", { name: "Attachments" });
  await expect(dialog.getByText("delivery-note.pdf")).toBeVisible();

  await forceAnswer(request, {
    method: "DELETE",
    path: "/api/v1/documents/invoice/1001/attachments/attachment-1001-0-delivery-note.pdf",
    status: 500,
    body: { message: "The file store is not reachable." },
  });
  await dialog.getByRole("button", { name: "Delete delivery-note.pdf" }).click();
  await expect(dialog.getByText("The file store is not reachable.")).toBeVisible();
  await expect(dialog.getByText("delivery-note.pdf")).toBeVisible();

  await dialog.getByTestId("attachment-input").setInputFiles({
    name: "photo.png",
    mimeType: "image/png",
    buffer: Buffer.from("89504e470d0a1a0a", "hex"),
  });
  await expect(dialog.locator(".qv-attachment").filter({ hasText: "photo.png" })).toBeVisible();
  const uploads = await callsTo(request, "/api/v1/documents/invoice/1001/attachments");
  expect(uploads.filter((call) => call.method === "POST")).toHaveLength(1);

  await dialog.getByRole("button", { name: "Delete delivery-note.pdf" }).click();
  await expect(dialog.getByText("delivery-note.pdf")).toBeHidden();
});

test("a new document is saved once before its attachments open", async ({ page, request }) => {
  await openEditor(page, "/documents/quote/create");
  await page.getByRole("button", { name: "Attachments" }).click();
  await expect(page.getByText("The document is saved first so files can be attached.")).toBeVisible();
  await page.getByRole("button", { name: "Manage attachments" }).click();
  await expect(
    page.getByRole("dialog", { name: "Attachments" }).getByText("No attachments yet."),
  ).toBeVisible();
  const creates = (await callsTo(request, "/api/v1/documents")).filter((call) => call.method === "POST");
  expect(creates).toHaveLength(1);
});

test("a quote offers its opportunity once saved, and the strip then links to it", async ({
  page,
  request,
}) => {
  const created = await request.post(`${apiOrigin}/api/v1/documents`, {
    headers: { Authorization: `Bearer ${token}` },
    data: { documentType: "quote" },
  });
  const { id } = (await created.json()) as { id: string };
  await openEditor(page, `/documents/quote/edit/${id}`);
  await page.getByRole("button", { name: "Create opportunity from quote" }).click();
  await expect(page).toHaveURL(/\/crm\/opportunities\/\d+$/);
  await openEditor(page, `/documents/quote/edit/${id}`);
  await expect(page.getByText("Opportunity:")).toBeVisible();
  await expect(page.getByRole("link", { name: /Qualification · 20%/ })).toBeVisible();
});

test("a new purchase order imports only UBL and lines; a supplier's UBL file opens as a draft purchase", async ({
  page,
}) => {
  await openEditor(page, "/documents/purchase-order/create");
  await toolbar(page).getByRole("button", { name: "Import from file" }).click();
  const menu = page.getByRole("menu");
  await expect(menu.getByRole("menuitem")).toHaveText([
    "UBL / Peppol e-invoice (XML)",
    "Lines from CSV / Excel",
  ]);
  await page.keyboard.press("Escape");

  await openEditor(page, "/documents/purchase/create");
  await toolbar(page).getByRole("button", { name: "Import from file" }).click();
  const chooser = page.waitForEvent("filechooser");
  await page.getByRole("menu").getByRole("menuitem", { name: "UBL / Peppol e-invoice (XML)" }).click();
  await (
    await chooser
  ).setFiles({
    name: "nw-12.xml",
    mimeType: "text/xml",
    buffer: Buffer.from(
      `<Invoice xmlns:cbc="c" xmlns:cac="a"><cbc:ID>NW-12</cbc:ID><cac:AccountingSupplierParty><cbc:Name>Northwind Supplies Ltd</cbc:Name></cac:AccountingSupplierParty></Invoice>`,
    ),
  });
  await expect(page).toHaveURL(/\/documents\/purchase\/edit\/\d+$/);
  await expect(page.getByLabel("Supplier invoice no.")).toHaveValue("NW-12");
});
