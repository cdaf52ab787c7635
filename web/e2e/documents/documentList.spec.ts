import { expect, test, type APIRequestContext, type Page } from "../support/test";
import { apiOrigin } from "../support/environment";
import { serviceRequests } from "../support/service";
import { signedInDocumentPage } from "./signedInDocuments";

let token = "";

test.beforeEach(async ({ page, request }) => {
  token = (await signedInDocumentPage(page, request)).token;
});

const table = (page: Page) => page.locator("table").first();
const bodyRows = (page: Page) => table(page).locator("tbody tr:not(.qv-table__placeholder)");

/** Waits until the list has answered (the count shows a number of records). */
async function listLoaded(page: Page) {
  await expect(page.getByTestId("record-count")).toHaveText(/\d+ records?/, { timeout: 30_000 });
}

/** The list requests the service received, as their query texts. */
async function listQueries(request: APIRequestContext, path: string): Promise<URLSearchParams[]> {
  return (await serviceRequests(request))
    .filter((entry) => entry.method === "GET" && entry.path === path)
    .map((entry) => new URLSearchParams(entry.query));
}

async function newDrafts(request: APIRequestContext, type: string, count: number): Promise<string[]> {
  const ids: string[] = [];
  for (let index = 0; index < count; index += 1) {
    const answer = await request.post(`${apiOrigin}/api/v1/documents`, {
      headers: { Authorization: `Bearer ${token}`, "X-Company-Id": "1" },
      data: { documentType: type },
    });
    ids.push(((await answer.json()) as { id: string }).id);
  }
  return ids;
}

async function openBulkMenu(page: Page) {
  await page.getByRole("button", { name: "Actions for selected" }).click();
}

test("search, column filter, quick filter and recurring chip live in the address and survive a reload", async ({
  page,
}) => {
  await page.goto("/documents/recurring-invoice");
  await listLoaded(page);
  await expect(page.getByRole("heading", { name: "Recurring invoices" })).toBeVisible();
  await page.getByRole("button", { name: "Due this week" }).click();
  await expect(bodyRows(page)).toHaveCount(2);
  await page.getByLabel("Quick filter:").selectOption("concept");
  await expect(bodyRows(page)).toHaveCount(1);
  await page
    .getByRole("searchbox")
    .or(page.getByLabel("Search…", { exact: true }))
    .first()
    .fill("acme");
  await expect(page).toHaveURL(/search=acme/);
  await page.reload();
  await listLoaded(page);
  await expect(page.getByLabel("Quick filter:")).toHaveValue("concept");
  await expect(page.getByRole("button", { name: "Due this week" })).toHaveAttribute("aria-pressed", "true");
  await expect(page.getByLabel("Search…", { exact: true }).first()).toHaveValue("acme");
  await expect(bodyRows(page)).toHaveCount(1);
  // The active chip clicked again clears it.
  await page.getByRole("button", { name: "Due this week" }).click();
  await expect(page).not.toHaveURL(/recurringStatus/);
});

test("a page of 100 draws the rows in view inside its sideways-scrolling box, and the last once scrolled to", async ({
  page,
  request,
}) => {
  const added = await request.post(`${apiOrigin}/__test/documents/bulk`, {
    headers: { Authorization: `Bearer ${token}` },
    data: { documentType: "invoice", count: 120 },
  });
  expect(added.ok()).toBe(true);
  await page.setViewportSize({ width: 1400, height: 900 });
  await page.goto("/documents/invoice");
  await listLoaded(page);
  await page.getByLabel("Rows per page").selectOption("100");
  await expect(table(page)).toHaveAttribute("aria-rowcount", "101");
  const drawn = table(page).locator("tbody tr[aria-rowindex]");
  await expect(drawn.first()).toBeVisible();
  expect(await drawn.count()).toBeLessThanOrEqual(60);
  await page.keyboard.press("End");
  await page.mouse.wheel(0, 100_000);
  await expect(table(page).locator('tbody tr[aria-rowindex="101"]')).toBeVisible();
  expect(await drawn.count()).toBeLessThanOrEqual(60);
});

test("the totals row counts every match and waits with …; the export carries the list's filters", async ({
  page,
  request,
}) => {
  let releaseTotals: () => void = () => {};
  const totalsHeld = new Promise<void>((resolve) => (releaseTotals = resolve));
  await page.route("**/api/v1/documents/totals?*", async (route) => {
    await totalsHeld;
    await route.continue();
  });
  await page.goto("/documents/invoice?quickFilter=paid");
  await listLoaded(page);
  await expect(bodyRows(page)).toHaveCount(4);
  await page.getByRole("button", { name: "Totals" }).click();
  const totalsRow = table(page).locator("tfoot tr, tbody tr").filter({ hasText: /Σ|…/ });
  await expect(totalsRow.first()).toContainText("…");
  releaseTotals();
  await expect(totalsRow.first()).toContainText("Σ 4 documents");

  const download = page.waitForEvent("download");
  await page.getByRole("button", { name: "Export CSV" }).click();
  expect((await download).suggestedFilename()).toBe("invoice-export.csv");
  const exported = (await listQueries(request, "/api/v1/documents/export")).at(-1);
  expect(exported?.get("quickFilter")).toBe("paid");
  expect(exported?.get("documentType")).toBe("invoice");
});

test("bulk finalize of 25 sends 10, 10 and 5 in turn and reports; Stop during the first sends no more", async ({
  page,
  request,
}) => {
  test.slow();
  await newDrafts(request, "packingNote", 24);
  const batches: number[] = [];
  let holdFirst = true;
  let releaseFirst: () => void = () => {};
  const firstHeld = new Promise<void>((resolve) => (releaseFirst = resolve));
  await page.route("**/api/v1/documents/bulk-finalize", async (route) => {
    batches.push((route.request().postDataJSON() as { ids: unknown[] }).ids.length);
    if (holdFirst) {
      holdFirst = false;
      await firstHeld;
    }
    await route.continue();
  });

  await page.goto("/documents/packing-note?quickFilter=concept&pageSize=50");
  await listLoaded(page);
  await expect(bodyRows(page)).toHaveCount(25);
  await page.getByRole("checkbox", { name: "Select all" }).check();
  await openBulkMenu(page);
  await page
    .getByRole("menuitem", { name: "Finalize 25" })
    .or(page.getByRole("button", { name: "Finalize 25" }))
    .first()
    .click();
  await expect(page.getByText("Finalize 25 selected documents?")).toBeVisible();
  await page.getByRole("button", { name: "Finalize", exact: true }).click();
  await expect(page.getByText("Finalized 0 of 25...")).toBeVisible();
  releaseFirst();
  await expect(page.getByRole("heading", { name: "Finalize report" })).toBeVisible();
  expect(batches).toEqual([10, 10, 5]);
  // Drafts without a customer cannot be issued; the seeded one with a customer was.
  await expect(page.getByText("1 finalized, 24 not.")).toBeVisible();
  await expect(page.getByText("1 documents finalized.")).toBeVisible();
  await page.getByText("Close", { exact: true }).click();

  // Stop while the first batch is under way: the 24 drafts are still drafts.
  batches.length = 0;
  holdFirst = true;
  let releaseAgain: () => void = () => {};
  const heldAgain = new Promise<void>((resolve) => (releaseAgain = resolve));
  await page.unroute("**/api/v1/documents/bulk-finalize");
  await page.route("**/api/v1/documents/bulk-finalize", async (route) => {
    batches.push((route.request().postDataJSON() as { ids: unknown[] }).ids.length);
    if (holdFirst) {
      holdFirst = false;
      await heldAgain;
    }
    await route.continue();
  });
  await page.reload();
  await listLoaded(page);
  await expect(bodyRows(page)).toHaveCount(24);
  await page.getByRole("checkbox", { name: "Select all" }).check();
  await openBulkMenu(page);
  await page
    .getByRole("menuitem", { name: "Finalize 24" })
    .or(page.getByRole("button", { name: "Finalize 24" }))
    .first()
    .click();
  await page.getByRole("button", { name: "Finalize", exact: true }).click();
  await page.getByRole("button", { name: "Stop" }).click();
  releaseAgain();
  await expect(page.getByRole("heading", { name: "Finalize report" })).toBeVisible();
  expect(batches).toEqual([10]);
  await expect(page.getByText("0 finalized, 10 not.")).toBeVisible();
});

test("a row's Finalize issues that one document through the same confirmation and report", async ({
  page,
}) => {
  await page.goto("/documents/quote?quickFilter=concept");
  await listLoaded(page);
  await expect(bodyRows(page)).toHaveCount(1);
  await bodyRows(page).first().getByRole("button", { name: "Actions" }).click();
  await page
    .getByRole("menuitem", { name: "Finalize" })
    .or(page.getByRole("button", { name: "Finalize" }))
    .first()
    .click();
  await expect(page.getByText("Finalize 1 selected documents?")).toBeVisible();
  await page.getByRole("button", { name: "Finalize", exact: true }).click();
  await expect(page.getByText("1 finalized, 0 not.")).toBeVisible();
  await page.getByText("Close", { exact: true }).click();
  // A quick filter is no search: the empty state shows.
  await expect(page.getByText("No quotes yet")).toBeVisible();
});

test("bulk delete says how many went, leaving final invoices; nothing selected disables every bulk action", async ({
  page,
}) => {
  await page.goto("/documents/invoice?sort=createdOn&direction=desc");
  await listLoaded(page);
  await openBulkMenu(page);
  for (const name of ["Set workflow status on 0", "Finalize 0", "Delete 0", "Export 0 to CSV"]) {
    await expect(
      page.getByRole("menuitem", { name }).or(page.getByRole("button", { name })).first(),
    ).toBeDisabled();
  }
  await page.keyboard.press("Escape");
  await expect(bodyRows(page)).toHaveCount(18);
  await page.getByRole("checkbox", { name: "Select all" }).check();
  await openBulkMenu(page);
  await page
    .getByRole("menuitem", { name: "Delete 18" })
    .or(page.getByRole("button", { name: "Delete 18" }))
    .first()
    .click();
  await expect(page.getByText("Move 18 selected documents to the recycle bin?")).toBeVisible();
  await page.getByRole("button", { name: "Delete", exact: true }).click();
  // The 14 final invoices stay; the toast counts what went.
  await expect(page.getByText("4 documents moved to the recycle bin.")).toBeVisible();
  await expect(bodyRows(page)).toHaveCount(14);
});
