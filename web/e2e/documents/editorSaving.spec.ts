import { expect, test, type APIRequestContext, type Page } from "../support/test";
import { apiOrigin } from "../support/environment";
import { serviceRequests } from "../support/service";
import { signedInDocumentPage } from "./signedInDocuments";

/** The document writes the service received, as "METHOD path", in order. */
async function documentWrites(request: APIRequestContext): Promise<string[]> {
  return (await serviceRequests(request))
    .filter((entry) => ["POST", "PUT"].includes(entry.method) && entry.path.startsWith("/api/v1/documents"))
    .map((entry) => `${entry.method} ${entry.path}`);
}

const lines = (page: Page) => page.locator("#document-form-lines-section tbody > tr");
const totals = (page: Page) => page.locator(".qv-totals");

async function openDocument(page: Page, path = "/documents/invoice/create"): Promise<void> {
  await page.goto(path);
  // The first load reads the configuration, the prefill and the design before the lines show:
  // on a loaded two-core machine that once took longer than the usual 30 s wait.
  await expect(lines(page)).toHaveCount(1, { timeout: 60_000 });
}

async function pickProduct(page: Page, row: number, name: string): Promise<void> {
  const search = lines(page).nth(row).getByRole("combobox", { name: "Description / Product" });
  await search.click();
  await search.fill(name);
  await page
    .getByRole("option", { name: new RegExp(name) })
    .first()
    .click();
  await search.press("Enter");
}

async function pickCustomer(page: Page, name: string): Promise<void> {
  const customer = page.getByRole("combobox", { name: "Customer" });
  await customer.fill(name);
  await page
    .getByRole("option", { name: new RegExp(name) })
    .first()
    .click();
}

test.beforeEach(async ({ page, request }) => {
  await signedInDocumentPage(page, request);
});

test("3 × 19.99 less 10 % at 21 % makes 53.97 and 11.33 of tax: 65.30", async ({ page }) => {
  await openDocument(page);
  const line = lines(page).first();
  await line.getByRole("combobox", { name: "Description / Product" }).fill("Widget");
  await line.getByRole("textbox", { name: "Qty" }).fill("3");
  await line.getByRole("textbox", { name: "Unit price" }).fill("19.99");
  await line.getByRole("combobox", { name: "VAT" }).selectOption({ label: "21% standard" });
  await line.getByRole("textbox", { name: "Line discount (%)" }).fill("10");
  await expect(totals(page).getByRole("textbox", { name: "Subtotal" })).toHaveValue(/53[.,]97/);
  await expect(totals(page).getByRole("textbox", { name: "VAT" })).toHaveValue(/11[.,]33/);
  await expect(page.getByTestId("document-total")).toHaveText(/65[.,]30/);
});

test("a customer brings its remembered terms and its price list, with a notice", async ({ page }) => {
  await page.addInitScript(() => {
    window.localStorage.setItem(
      "qv_doc_defaults_1",
      JSON.stringify({
        paymentTermId: "3",
        deliveryTermId: null,
        documentTermId: null,
        currency: "",
        language: "nl",
      }),
    );
  });
  await openDocument(page);
  await pickProduct(page, 0, "Office chair");
  await expect(lines(page).first().getByRole("textbox", { name: "Unit price" })).toHaveValue("149,00");

  await pickCustomer(page, "Acme");
  await expect(page.getByText("Wholesale")).toBeVisible();
  await expect(lines(page).first().getByRole("textbox", { name: "Unit price" })).toHaveValue("120,00");

  await page.getByRole("button", { name: "Document settings", exact: true }).click();
  await expect(page.getByRole("combobox", { name: "Payment term" })).toHaveValue("3");
  await expect(page.getByRole("combobox", { name: "Language" })).toHaveValue("nl");
});

test("the first save creates the document once, later saves only write it; two quick saves create one", async ({
  page,
  request,
}) => {
  await openDocument(page);
  await lines(page).first().getByRole("combobox", { name: "Description / Product" }).fill("Advice");
  await page.keyboard.press("Control+s");
  await page.keyboard.press("Control+s");
  await expect(page.getByText("Draft saved").first()).toBeVisible();
  await expect.poll(() => documentWrites(request)).toHaveLength(3);
  const [create, ...saves] = await documentWrites(request);
  expect(create).toBe("POST /api/v1/documents");
  expect(saves).toEqual([expect.stringMatching(/^PUT \/api\/v1\/documents\/\d+$/), saves[0]]);

  await lines(page).first().getByRole("textbox", { name: "Qty" }).fill("2");
  await page.getByRole("button", { name: "Save as draft" }).click();
  await expect.poll(async () => (await documentWrites(request)).length).toBe(4);
  expect((await documentWrites(request))[3]).toBe(saves[0]);
});

test("a changed document saves itself after a minute on the page's clock", async ({ page, request }) => {
  await page.clock.install();
  await openDocument(page, "/documents/invoice/edit/1101");
  await page.clock.fastForward(61_000);
  expect(await documentWrites(request)).toEqual([]);

  await lines(page).first().getByRole("textbox", { name: "Qty" }).fill("4");
  await page.clock.fastForward(61_000);
  await expect.poll(() => documentWrites(request)).toEqual(["PUT /api/v1/documents/1101"]);
  await expect(page.getByText("Draft saved")).toHaveCount(0);
});

test("finalizing without a customer says so and sends nothing", async ({ page, request }) => {
  await openDocument(page);
  await lines(page).first().getByRole("combobox", { name: "Description / Product" }).fill("Advice");
  await page.getByRole("button", { name: "Save", exact: true }).click();
  await expect(page.getByText("A customer or supplier is required to save.").first()).toBeVisible();
  expect(await documentWrites(request)).toEqual([]);
});

test("a credit note with a positive total asks first; declining sends nothing", async ({ page, request }) => {
  await openDocument(page, "/documents/credit-note/edit/1201");
  // The returned goods are −121.00; an adjustment of 200 turns the note positive.
  const adjustment = totals(page).getByRole("textbox", { name: "Adjustment" });
  await adjustment.fill("200");
  await page.getByRole("button", { name: "Save", exact: true }).click();
  const question = page.getByRole("dialog", {
    name: "This note has a positive total. It reduces what is owed, so it should typically be negative. Continue anyway?",
  });
  await expect(question).toBeVisible();
  await question.getByRole("button", { name: "Cancel" }).click();
  await expect(question).toBeHidden();
  expect(await documentWrites(request)).toEqual([]);

  await adjustment.fill("");
  await page.getByRole("button", { name: "Save", exact: true }).click();
  await expect(page).toHaveURL(/\/documents\/credit-note$/);
  expect(await documentWrites(request)).toEqual([
    "PUT /api/v1/documents/1201",
    "POST /api/v1/documents/1201/finalize",
  ]);
});

test("under GST, a line taxed off the HSN schedule asks before finalizing", async ({ page, request }) => {
  await page.route(`${apiOrigin}/api/v1/me`, async (route) => {
    const response = await route.fetch();
    route.fulfill({ response, json: { ...(await response.json()), taxRegime: "gst_in", taxTerm: "GST" } });
  });
  await openDocument(page, "/documents/invoice/edit/1101");
  await page.getByRole("button", { name: "Columns 7/21" }).click();
  await page.getByRole("checkbox", { name: "HSN / SAC" }).check();
  await page.getByRole("button", { name: "Columns 8/21" }).click();
  const hsn = lines(page).first().getByRole("combobox", { name: "HSN / SAC" });
  await hsn.fill("6109");
  await hsn.press("Enter");
  await page.getByRole("button", { name: "Save", exact: true }).click();
  const question = page.getByRole("dialog", {
    name: "Some lines are taxed at a rate the GST schedule does not list for their HSN",
  });
  await expect(question).toContainText("Line 1, HSN 6109: 21% charged; the schedule gives 5% or 12%.");
  await question.getByRole("button", { name: "Review the lines" }).click();
  expect(await documentWrites(request)).toEqual([]);

  await page.getByRole("button", { name: "Save", exact: true }).click();
  await question.getByRole("button", { name: "Finalize anyway" }).click();
  await expect(page).toHaveURL(/\/documents\/invoice$/);
  expect((await documentWrites(request)).at(-1)).toBe("POST /api/v1/documents/1101/finalize");
});

test("a document started from a bank transaction returns to its statement once finalized", async ({
  page,
  request,
}) => {
  await openDocument(page, "/documents/invoice/create?bankStatementLineId=71");
  await expect(lines(page).first().getByRole("textbox", { name: "Unit price" })).toHaveValue("250,00");
  await expect(page.getByText(/Prefilled from a bank transaction/)).toBeVisible();
  await page.getByRole("button", { name: "Save", exact: true }).click();
  await expect(page).toHaveURL(/\/finance\/bank-statements\/7$/);
  const writes = await documentWrites(request);
  expect(writes[0]).toBe("POST /api/v1/documents");
  expect(writes.at(-1)).toMatch(/^POST \/api\/v1\/documents\/\d+\/finalize$/);
});
