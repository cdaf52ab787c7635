import { axeCheck } from "./support/axe";
import { expect, test, type Page } from "./support/test";
import { signedInFresh } from "./support/signedInPage";

/**
 * The serious and critical findings of axe-core on the page as it is, one line each. The
 * check that a control's spoken name holds its visible words is still marked experimental
 * in axe-core and so off unless asked for.
 */
async function seriousViolations(page: Page): Promise<string[]> {
  const results = await axeCheck(page)
    .options({ rules: { "label-content-name-mismatch": { enabled: true } } })
    .analyze();
  return results.violations
    .filter((violation) => violation.impact === "serious" || violation.impact === "critical")
    .flatMap((violation) => violation.nodes.map((node) => `${violation.id}: ${node.target.join(" ")}`));
}

/** Opens a page and waits until it has drawn what it loads. */
async function openSettled(page: Page, path: string, ready: string): Promise<void> {
  await page.goto(path);
  await expect(page.locator(ready).first()).toBeVisible({ timeout: 30_000 });
  await page.waitForLoadState("networkidle");
}

/** How far the page scrolls sideways, in pixels. */
function sidewaysScroll(page: Page): Promise<number> {
  return page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
}

// One page of each kind per subsystem, with what shows once it has loaded.
const signedInPages: Array<[string, string]> = [
  ["/dashboard", ".report-period"],
  ["/accounts", ".qv-table tbody tr"],
  ["/account/view/1", "[role=tabpanel]"],
  ["/documents/invoice", ".qv-table tbody tr"],
  ["/documents/invoice/create", "#document-form-lines-section tbody tr"],
  ["/finance/journal-entries", ".qv-table tbody tr"],
  ["/finance/bank-statements/7", "main h1"],
  ["/finance/bank-statements/7/reconcile/71", "main h1"],
  ["/report/profit-and-loss", ".report-period"],
  ["/settings/document-design-editor/2", "main"],
  ["/settings/email-design-editor/4", ".email-canvas__row"],
  ["/pos/registers", "main h2"],
  ["/pos/settings/1", "main form"],
  ["/settings/company-settings", "h1"],
  ["/product", ".qv-table tbody tr"],
  ["/product/view/1", "[role=tabpanel]"],
  ["/project", ".qv-table tbody tr"],
  ["/crm/pipeline", "main h1"],
  ["/hrm/leave", "main h1"],
  ["/hrm/payroll-components", "main code"],
  ["/finance/recurring-journals", ".btn-outline-danger"],
  ["/report/pos-sales", ".qv-scroll-360"],
  ["/report/peppol-outbound", ".table-danger"],
  ["/settings/email-settings", ".qv-table tbody tr"],
];

const signedOutPages: Array<[string, string]> = [
  ["/auth/login", "h1"],
  ["/auth/register", "h1"],
  ["/security/password-reset", "h1"],
  ["/invoice-generator", "h1"],
  ["/loan-calculator", "h1"],
];

test("signed in, a page of each kind in every subsystem has no serious accessibility finding", async ({
  page,
  request,
}) => {
  // One session walks every page; the checks of a long page take a while on a busy machine
  // (seven minutes on one loaded eight times over).
  test.setTimeout(900_000);
  await signedInFresh(page, request);
  for (const [path, ready] of signedInPages) {
    await openSettled(page, path, ready);
    expect.soft(await seriousViolations(page), path).toEqual([]);
  }
});

test("the signed-out pages have no serious accessibility finding", async ({ page }) => {
  test.setTimeout(300_000);
  for (const [path, ready] of signedOutPages) {
    await openSettled(page, path, ready);
    expect.soft(await seriousViolations(page), path).toEqual([]);
  }
});

test("lists and the invoice editor fit 1024 and 1280 pixels without scrolling sideways", async ({
  page,
  request,
}) => {
  await signedInFresh(page, request);
  // Each page, with the column a list keeps in view when it fits its box.
  const pages: Array<[string, string, RegExp | null]> = [
    ["/documents/invoice", ".qv-table tbody tr", /^Total$/],
    ["/accounts", ".qv-table tbody tr", null],
    ["/project", ".qv-table tbody tr", /^End$/],
    ["/fixed-assets/schedule", ".table-responsive table", null],
    ["/documents/invoice/edit/1101", "#document-form-lines-section tbody tr", null],
  ];
  for (const [path, ready, kept] of pages) {
    for (const width of [1024, 1280]) {
      await page.setViewportSize({ width, height: 800 });
      await openSettled(page, path, ready);
      expect.soft(await sidewaysScroll(page), `${path} at ${width} px`).toBe(0);
      // The top bar sets words aside on narrow windows; its controls keep their names.
      if (width === 1024 && ["/documents/invoice", "/fixed-assets/schedule"].includes(path)) {
        expect.soft(await seriousViolations(page), `${path} at ${width} px`).toEqual([]);
      }
      if (kept) {
        // The list fits its column: it sets columns aside rather than scroll in its card.
        const box = page.locator(".qv-table-body__content");
        expect
          .soft(
            await box.evaluate((element) => element.scrollWidth - element.clientWidth),
            `${path} list at ${width} px`,
          )
          .toBe(0);
        await expect(box.locator("thead th").filter({ hasText: kept })).toBeVisible();
      }
    }
  }

  // At 1280 pixels the live preview shows the whole date and total, within its frame.
  await page.getByRole("button", { name: "Live", exact: true }).click();
  const frame = page.getByRole("region", { name: "Live preview" }).locator(".document-live-preview__canvas");
  for (const text of ["01-12-2026", "€ 121,00"]) {
    const shown = frame.getByText(text, { exact: true }).first();
    await expect(shown).toBeVisible();
    const [inner, outer] = [await shown.boundingBox(), await frame.boundingBox()];
    expect(inner && outer && inner.x >= outer.x && inner.x + inner.width <= outer.x + outer.width, text).toBe(
      true,
    );
  }
});
