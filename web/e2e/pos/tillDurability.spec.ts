import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { expect as baseExpect, test, type Locator } from "../support/test";
import { resetService } from "../support/service";
import { startTillBrowser, type SmallDisk, type TillBrowser } from "./tillBrowser";
import { apiOrigin } from "../support/environment";
import { cartLines, openTill, pairingCode, sellForCash, syncedOrders, tillOrigin } from "./tillSession";

// The till in a browser of the test's own, on a profile that outlives it: killed and started
// again, or on a small disk that fills up.
const expect = baseExpect.configure({ timeout: 30_000 });
test.describe.configure({ timeout: 150_000 });

/** The number the completion notice names ("R1-2-000001"). */
async function saleNumber(notice: Locator): Promise<string> {
  const text = (await notice.textContent()) ?? "";
  const number = /R1-\d+-\d+/.exec(text)?.[0];
  if (!number) throw new Error(`no sale number in ${JSON.stringify(text)}`);
  return number;
}

test.beforeEach(async ({ request }) => {
  await resetService(request);
});

test("a full disk loses no queued sale: the cashier is warned, and a sale that cannot be stored is never shown complete", async ({
  request,
}) => {
  const work = mkdtempSync(join(tmpdir(), "kestrane-till-full-"));
  let browser: (TillBrowser & { disk: SmallDisk | null }) | null = null;
  try {
    browser = await startTillBrowser(work, 200);
    const { context, page } = browser;
    const { disk } = browser;
    if (!disk) throw new Error("no small disk");
    await openTill(page, request);

    // Offline: the sales stay on the device.
    await context.route("**/api/pos/orders/sync", (route) => route.abort("internetdisconnected"));
    const completeNotice = page.getByText(/^Sale R1-\d+-\d+ complete\./);
    const numbers: string[] = [];
    for (const product of ["Pretzel", "Sourdough loaf"]) {
      await sellForCash(page, product);
      await expect(completeNotice).toBeVisible();
      numbers.push(await saleNumber(completeNotice));
    }
    await expect(page.getByText("2 unsent")).toBeVisible();
    const warning = page.getByText(/^This device is running out of storage\./);
    await expect(warning).toHaveCount(0);

    // The disk fills up: the next sale is refused before anything is written. The failure is
    // shown in the payment dialog, the cashier is warned, the sale is not shown complete and its
    // cart stays.
    // (A probe that fitted vouches for the room for a second; the disk fills after that.)
    const vouchedUntil = Date.now() + 1000;
    disk.fill(0);
    await expect.poll(() => Date.now() >= vouchedUntil).toBe(true);
    await sellForCash(page, "Pretzel");
    const dialog = page.getByRole("dialog");
    await expect(dialog.getByRole("alert")).toHaveText(
      "This device has no room left to store the sale. Every sale so far is kept; free up space on the device, then complete the sale again.",
    );
    await expect(warning).toBeVisible();
    await expect(completeNotice).toHaveCount(0);
    await expect(page.getByText("2 unsent")).toBeVisible();
    await dialog.getByRole("button", { name: "Cancel" }).click();
    await expect(cartLines(page)).toHaveCount(1);

    // A reload on the full disk still finds the paired till and the two queued sales.
    await page.reload();
    await expect(page.getByPlaceholder("Search or scan a barcode")).toBeVisible();
    await expect(page.getByText("2 unsent")).toBeVisible();
    await expect(page.getByText("This device has never reached the server")).toHaveCount(0);

    // The till's other writes on the full disk: the register's record and the products fetched
    // again and stored, and the sync forgetting the sales the service took. None costs the queue
    // or the pairing: after each the till starts on its sale screen with what it had.
    const reloadEntry = page.getByRole("button", { name: "Reload products and settings" });
    await page.getByRole("button", { name: "Menu" }).click();
    await reloadEntry.click();
    await expect(page.getByRole("button", { name: "Reloading…" })).toHaveCount(0);
    await page.keyboard.press("Escape");
    await page.reload();
    await expect(page.getByPlaceholder("Search or scan a barcode")).toBeVisible();
    await expect(page.getByText("2 unsent")).toBeVisible();
    await context.unroute("**/api/pos/orders/sync");
    await expect
      .poll(async () => (await syncedOrders(request)).map((order) => order.number).sort(), {
        timeout: 60_000,
      })
      .toEqual([...numbers].sort());
    await page.reload();
    await expect(page.getByPlaceholder("Search or scan a barcode")).toBeVisible();
    await expect(cartLines(page)).toHaveCount(1);

    // Room again: the open cart is paid, and every sale reaches the service once.
    disk.empty();
    await page.getByRole("button", { name: /^Pay / }).click();
    await page.getByRole("dialog").getByRole("button", { name: "€20.00" }).click();
    await page.getByRole("dialog").getByRole("button", { name: "Complete sale" }).click();
    await expect(completeNotice).toBeVisible();
    numbers.push(await saleNumber(completeNotice));
    await expect
      .poll(async () => (await syncedOrders(request)).map((order) => order.number).sort(), {
        timeout: 60_000,
      })
      .toEqual([...numbers].sort());
    expect(new Set(numbers).size).toBe(3);
  } finally {
    await browser?.context.close().catch(() => undefined);
    rmSync(work, { recursive: true, force: true });
  }
});
test("a till killed as soon as its pairing, its cashier and its open register are shown keeps each of them, and sells offline", async ({
  request,
}) => {
  const work = mkdtempSync(join(tmpdir(), "kestrane-till-kill-"));
  let browser: TillBrowser | null = null;
  const restart = async (current: TillBrowser) => {
    await current.kill();
    const next = await startTillBrowser(work);
    browser = next;
    await next.page.goto(`${tillOrigin}/pos/till`);
    return next.page;
  };
  try {
    browser = await startTillBrowser(work);
    let page = browser.page;
    await page.goto(`${tillOrigin}/pos/till#pair=${await pairingCode(request)}`);
    const cashier = page.getByRole("button", { name: "Mia Cashier" });
    await expect(cashier).toBeVisible();

    // Killed the moment the device shows it is paired: it still is.
    page = await restart(browser);
    await page.getByRole("button", { name: "Mia Cashier" }).click();
    for (const digit of "1234") await page.getByRole("button", { name: digit, exact: true }).click();
    await page.getByRole("button", { name: "Sign in" }).click();
    await expect(page.getByRole("button", { name: "Open the register" })).toBeVisible();

    // Killed the moment the cashier is shown signed in: no new sign-in.
    page = await restart(browser);
    await expect(page.getByRole("button", { name: "Open the register" })).toBeVisible();
    await page.getByRole("button", { name: "Open the register" }).click();
    await expect(page.getByPlaceholder("Search or scan a barcode")).toBeVisible();

    // Killed the moment the sale screen shows, and started with the service out of reach: it sells.
    page = await restart(browser);
    const { context } = browser;
    await context.route(`${apiOrigin}/**`, (route) => route.abort("internetdisconnected"));
    await page.reload();
    await expect(page.getByPlaceholder("Search or scan a barcode")).toBeVisible();
    await sellForCash(page, "Pretzel");
    const notice = page.getByText(/^Sale R1-\d+-\d+ complete\./);
    await expect(notice).toBeVisible();
    await expect(page.getByText("1 unsent")).toBeVisible();
    const number = await saleNumber(notice);

    await context.unroute(`${apiOrigin}/**`);
    await expect
      .poll(async () => (await syncedOrders(request)).map((order) => order.number), { timeout: 60_000 })
      .toEqual([number]);
  } finally {
    await browser?.context.close().catch(() => undefined);
    rmSync(work, { recursive: true, force: true });
  }
});
