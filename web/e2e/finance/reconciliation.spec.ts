import { expect, test, type Page } from "../support/test";

import { serviceRequests } from "../support/service";
import { signedInFresh } from "../support/signedInPage";

test.beforeEach(async ({ page, request }) => {
  await signedInFresh(page, request);
});

// The large statement draws hundreds of rows; a busy machine needs more than the default wait.
const slowExpect = expect.configure({ timeout: 30_000 });

const posts = async (request: Parameters<typeof serviceRequests>[0], path: string) =>
  (await serviceRequests(request)).filter((logged) => logged.method === "POST" && logged.path === path);

const confirmDialog = (page: Page) => page.getByRole("dialog").filter({ hasText: /Match|Book/ });

test("60 ready lines are matched in three requests, the button counting the progress", async ({
  page,
  request,
}) => {
  await page.goto("/finance/bank-statements/8");
  await slowExpect(page.getByText("60 transactions can be matched now")).toBeVisible();
  await expect(page.getByRole("tab", { name: /Ready to match/ })).toHaveAttribute("aria-selected", "true");
  await page.getByRole("button", { name: "Match all 60" }).click();
  await confirmDialog(page).getByRole("button", { name: "Match them" }).click();
  await slowExpect(page.getByText("60 transactions matched.")).toBeVisible();
  const sent = await posts(request, "/api/v1/bank-statements/8/accept-suggested");
  expect(sent).toHaveLength(3);
  await expect(page.getByText(/can be matched now/)).toHaveCount(0);
  await expect(page.getByRole("tab", { name: /Already reconciled/ })).toContainText("60");
});

test("booking in bulk counts the lines selected across piles and sends one account", async ({
  page,
  request,
}) => {
  await page.goto("/finance/bank-statements/7?band=ready");
  const rows = page.getByRole("row");
  await rows.nth(1).getByRole("checkbox").check();
  await page.getByRole("tab", { name: /Needs you/ }).click();
  await rows.nth(1).getByRole("checkbox").check();
  await rows.nth(2).getByRole("checkbox").check();
  await page.getByRole("button", { name: "Actions for selected" }).click();
  await page.getByRole("menuitem", { name: "Book 3 to a ledger account…" }).click();
  const dialog = page.getByRole("dialog", { name: "Book 3 transactions" });
  await expect(dialog).toContainText("3 selected");
  await expect(dialog.getByRole("button", { name: "Book it" })).toBeDisabled();
  await dialog.getByLabel("Ledger account").selectOption({ label: "4600 – Travel" });
  await dialog.getByRole("button", { name: "Book it" }).click();
  await expect(page.getByText("3 transactions booked.")).toBeVisible();
  const sent = await posts(request, "/api/v1/bank-statement-lines/journal");
  expect(sent).toHaveLength(1);
  await page.getByRole("tab", { name: /Already reconciled/ }).click();
  await expect(page.getByRole("row").filter({ hasText: "4600 – Travel" })).toHaveCount(3);
  await expect(page.getByRole("row").nth(1).getByRole("checkbox")).toHaveCount(0);
});

test("a suggestion is spread over its invoices and saved; booking without an account sends nothing", async ({
  page,
  request,
}) => {
  await page.goto("/finance/bank-statements/7/reconcile/71");
  await expect(page.getByText("Suggested matches")).toBeVisible();
  // The line's and the open invoices' dates in the user's format.
  await expect(page.getByText("28-11-2026", { exact: true })).toBeVisible();
  await expect(page.getByRole("row").filter({ hasText: "INV-0301" })).toContainText("03-09-2026");
  await page.getByRole("button", { name: "Use this" }).first().click();
  await expect(page.getByTestId("split-total")).toHaveText("250,00");
  await page.getByRole("button", { name: "Save match" }).click();
  await expect(page.getByText("Line matched.")).toBeVisible();
  await expect(page.getByText("Suggested matches")).toHaveCount(0);
  await expect(page.getByText("Nothing here to match it to?")).toHaveCount(0);
  await page.getByRole("button", { name: "Unmatch" }).click();
  await expect(page.getByText("Line unmatched.")).toBeVisible();
  await expect(page.getByText("Suggested matches")).toBeVisible();

  await page.getByRole("button", { name: "Book to ledger (journal)" }).click();
  await expect(page.getByText("Select a ledger account first.")).toBeVisible();
  expect(await posts(request, "/api/v1/bank-statement-lines/journal")).toHaveLength(0);
});

test("a split shows the tax held in its gross amount", async ({ page }) => {
  await page.goto("/finance/bank-statements/7/reconcile/71");
  const split = page.locator("tr[data-split='0']");
  await split.getByLabel("Amount").fill("121.00");
  await split.getByLabel("VAT", { exact: true }).selectOption({ label: "VAT 21%" });
  await expect(split.getByTestId("split-tax")).toHaveText("21,00");
  await split.getByLabel("VAT", { exact: true }).selectOption({ label: "— none —" });
  await expect(split.getByTestId("split-tax")).toHaveText("0,00");
});

test("a statement that is gone shows its error once and nothing to work on", async ({ page }) => {
  await page.goto("/finance/bank-statements/999999");
  await slowExpect(page.getByRole("alert")).toHaveText("This bank statement no longer exists.");
  await expect(page.getByRole("alert")).toHaveCount(1);
  await expect(page.getByPlaceholder("Search transactions...")).toHaveCount(0);
});

test("a row's action menu opens beside its row, closes with Escape or a second press, and runs the action", async ({
  page,
}) => {
  await page.goto("/finance/bank-statements/7?band=review");
  const row = page.getByRole("row").nth(1);
  const trigger = row.getByRole("button", { name: "Actions" });
  await trigger.click();
  await expect(trigger).toHaveAttribute("aria-expanded", "true");
  await expect(page.getByRole("menu")).toContainText("Book to a ledger account…");
  await page.keyboard.press("Escape");
  await expect(page.getByRole("menu")).toHaveCount(0);
  await trigger.click();
  await expect(page.getByRole("menu")).toHaveCount(1);
  await trigger.click();
  await expect(page.getByRole("menu")).toHaveCount(0);
  await page.getByRole("row").nth(2).getByRole("button", { name: "Actions" }).click();
  await page.getByRole("menu").getByRole("menuitem", { name: "Book to a ledger account…" }).click();
  await expect(page.getByRole("menu")).toHaveCount(0);
  await expect(page.getByRole("dialog", { name: "Book this transaction" })).toBeVisible();
});
