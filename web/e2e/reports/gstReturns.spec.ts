import { expect, test } from "../support/test";
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { forceAnswer } from "../support/clientHarness";
import { storeSession, tokenFor, users } from "../support/directoryUsers";
import { resetService } from "../support/service";

const gstr2bFixture = fileURLToPath(new URL("../fixtures/gstr-2b.json", import.meta.url));

test.beforeEach(async ({ page, request }) => {
  await resetService(request);
  // The India company.
  await storeSession(page, await tokenFor(request, users.admin), 11);
});

test("GSTR-1 shows its sections, warns of HSN codes the portal does not list and downloads both files", async ({
  page,
  request,
}) => {
  await page.goto("/report/gstr-1?filter=thisMonth");
  await expect(page.getByRole("heading", { name: "GSTR-1 outward supplies" })).toBeVisible();
  const b2b = page.locator("section", { hasText: "B2B — supplies to registered persons" });
  await expect(b2b.getByRole("row", { name: /GST-0102/ })).toContainText("29AAGCS4412K1ZB");
  const b2cs = page.locator("section", { hasText: "B2CS — supplies to unregistered persons" });
  await expect(b2cs.getByRole("row", { name: /07 — Delhi/ })).toContainText("12,000.00");
  const cdnr = page.locator("section", { hasText: "CDNR — credit notes to registered persons" });
  await expect(cdnr.getByRole("row", { name: /GCN-0011/ })).toContainText(/GST-0101 \(.+\)/);
  await expect(
    cdnr
      .getByRole("row", { name: /GCN-0012/ })
      .getByRole("cell")
      .nth(3),
  ).toHaveText("—");
  const exports = page.locator("section", { hasText: "EXP — exports" });
  await expect(exports.getByRole("row", { name: /GST-0107/ })).toContainText("With payment (IGST)");
  const hsn = page.locator("section", { hasText: "Table 12 — HSN summary" });
  await expect(hsn.getByRole("alert")).toContainText("The GST portal does not list these HSN codes");
  await expect(hsn.getByRole("alert").locator("strong")).toHaveText(["61"]);

  const excel = page.waitForEvent("download");
  await page.getByRole("button", { name: "Excel" }).click();
  expect((await excel).suggestedFilename()).toBe("gstr1.xlsx");
  const json = page.waitForEvent("download");
  await page.getByRole("button", { name: "Download JSON (offline utility)" }).click();
  const file = await json;
  expect(file.suggestedFilename()).toBe("gstr1.json");
  expect(JSON.parse(readFileSync(await file.path(), "utf8"))).toMatchObject({ gstin: "27AABCC1234D1Z5" });

  // A failed download says why instead of leaving the user without a file.
  await forceAnswer(request, {
    method: "GET",
    path: "/api/v1/report/gstr-1",
    status: 503,
    body: { message: "The return files are being rebuilt; try again in a minute." },
  });
  await page.getByRole("button", { name: "Download JSON (offline utility)" }).click();
  await expect(page.getByText("The return files are being rebuilt; try again in a minute.")).toBeVisible();
  await expect(b2b.getByRole("row", { name: /GST-0102/ })).toBeVisible();
});

test("GSTR-2B: the portal's file gives drafts one after another, a failed one is shown and the run goes on", async ({
  page,
  request,
}) => {
  await page.goto("/report/gstr-2b");
  await expect(page.getByRole("heading", { name: "GSTR-2B check" })).toBeVisible();
  await page.getByLabel("GSTR-2B JSON file").setInputFiles(gstr2bFixture);
  await expect(page.getByText("Month: 2026-11")).toBeVisible();
  await expect(page.getByText("Not checked yet: 2 × ecom.")).toBeVisible();
  await expect(page.getByRole("row", { name: /Credit distributed by your head office/ })).toContainText(
    "₹300.00",
  );
  const missing = page.locator("section", { hasText: "Supplier filed it, not in your books" });
  await expect(missing.getByRole("row", { name: /Import at INNSA1/ })).toContainText(
    "Enter the purchase with this bill of entry",
  );
  await expect(missing.getByRole("row", { name: /RF\/102/ })).toContainText(/no ITC.*RCM/);

  await forceAnswer(request, {
    method: "POST",
    path: "/api/v1/report/gstr-2b/draft-purchase",
    status: 422,
    body: { message: "Ravi Fabrics is not a supplier yet." },
  });
  await missing.getByRole("button", { name: "Create 3 drafts" }).click();
  await expect(page.getByText("Ravi Fabrics is not a supplier yet.")).toBeVisible();
  await expect(missing.getByRole("row", { name: /RF\/101/ }).getByRole("button")).toHaveText(
    "Create draft purchase",
  );
  await expect(
    missing.getByRole("row", { name: /RF\/102/ }).getByRole("link", { name: "Open draft" }),
  ).toBeVisible();
  await expect(
    missing.getByRole("row", { name: /BT-CN-7/ }).getByRole("link", { name: "Open draft" }),
  ).toHaveAttribute("href", /\/documents\/purchase-credit-note\/edit\/\d+$/);
  // One entry left that can get a draft is not several.
  await expect(missing.getByRole("button", { name: /Create \d+ drafts/ })).toHaveCount(0);

  // The drafts are not booked yet: checking the file again offers them again.
  await page.getByRole("button", { name: "Check again" }).click();
  await expect(missing.getByRole("button", { name: "Create 3 drafts" })).toBeVisible();
  await expect(missing.getByRole("link", { name: "Open draft" })).toHaveCount(0);
});
