import { expect, test, type Locator, type Page } from "../support/test";
import { serviceRequests } from "../support/service";
import { signedInDocumentPage } from "./signedInDocuments";

/** What has the focus, for a message: role, name and classes of the active element. */
function describeFocus(page: Page): Promise<string> {
  return page.evaluate(() => {
    const active = document.activeElement;
    if (!active || active === document.body) return "the page itself";
    const name = active.getAttribute("aria-label") ?? active.textContent?.trim().slice(0, 40) ?? "";
    return `<${active.tagName.toLowerCase()} class="${active.className}"> "${name}"`;
  });
}

/** Presses Tab (or Shift+Tab) until the target has the focus, as a keyboard user would. */
async function tabTo(page: Page, target: Locator, { back = false, limit = 80 } = {}): Promise<void> {
  for (let press = 0; press < limit; press += 1) {
    if (await target.evaluate((element) => element === document.activeElement)) return;
    await page.keyboard.press(back ? "Shift+Tab" : "Tab");
  }
  throw new Error(
    `${limit} presses of Tab never reached the target; the focus is on ${await describeFocus(page)}`,
  );
}

test.beforeEach(async ({ page, request }) => {
  await signedInDocumentPage(page, request);
});

test("an invoice for an existing customer is made, saved and finalized with the keyboard alone", async ({
  page,
  request,
}) => {
  await page.goto("/documents/invoice/create");
  const line = page.locator("#document-form-lines-section tbody > tr").first();
  await expect(line).toBeVisible({ timeout: 30_000 });

  const customer = page.getByRole("combobox", { name: "Customer" });
  await tabTo(page, customer);
  await page.keyboard.type("Acme");
  await expect(page.getByRole("option", { name: /Acme/ }).first()).toBeVisible();
  await page.keyboard.press("Enter");
  await expect(page.locator("#document-form")).toContainText("Acme");

  await tabTo(page, line.getByRole("combobox", { name: "Description / Product" }));
  await page.keyboard.type("Consulting day");
  await tabTo(page, line.getByRole("textbox", { name: "Qty" }));
  await page.keyboard.press("ControlOrMeta+A");
  await page.keyboard.type("2");
  await tabTo(page, line.getByRole("textbox", { name: "Unit price" }));
  await page.keyboard.press("ControlOrMeta+A");
  await page.keyboard.type("450");
  await page.keyboard.press("Tab");
  await expect(page.locator(".qv-totals").getByRole("textbox", { name: "Subtotal" })).toHaveValue(
    /900[.,]00/,
  );

  await tabTo(page, page.getByRole("button", { name: "Save as draft" }), { back: true });
  await page.keyboard.press("Enter");
  await expect(page.getByText("Draft saved").first()).toBeVisible();

  // The saved draft's button is off now; the focus went on to finalizing.
  const finalize = page.getByRole("button", { name: "Save", exact: true });
  await expect(finalize).toBeFocused();
  await page.keyboard.press("Enter");
  await expect(page).toHaveURL(/\/documents\/invoice$/);
  const finalized = (await serviceRequests(request)).filter(
    (entry) => entry.method === "POST" && /^\/api\/v1\/documents\/\d+\/finalize$/.test(entry.path),
  );
  expect(finalized).toHaveLength(1);
});
