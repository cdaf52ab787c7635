import { expect as baseExpect, test, type Page } from "../support/test";
import { apiOrigin } from "../support/environment";
import { resetService } from "../support/service";
import { cartLines, control, openTill, pairingCode, syncedOrders, tile, tillOrigin } from "./tillSession";

// Every flow pairs, signs in and opens a register first, and waits on the service's answers.
const expect = baseExpect.configure({ timeout: 30_000 });
test.describe.configure({ timeout: 90_000 });

test.beforeEach(async ({ request }) => {
  await resetService(request);
});

async function sellPretzel(page: Page, sequence: number) {
  await tile(page, "Pretzel").click();
  await page.getByRole("button", { name: /^Pay / }).click();
  await page.getByRole("dialog").getByRole("button", { name: "Exact" }).click();
  await page.getByRole("dialog").getByRole("button", { name: "Complete sale" }).click();
  await expect(
    page.getByText(new RegExp(`Sale R1-\\d+-${String(sequence).padStart(6, "0")} complete\\.`)),
  ).toBeVisible();
  await expect(cartLines(page)).toHaveCount(0);
}

test("without a connection the till starts from what the device keeps; a device that never reached the service, and a switched-off module, say so", async ({
  page,
  browser,
  request,
}) => {
  await openTill(page, request);

  // Nothing of the service answers: the register, the products and the cashier come from the device.
  await page.route("**/api/pos/**", (route) => route.abort("internetdisconnected"));
  await page.reload();
  await expect(tile(page, "Pretzel")).toBeVisible();
  await sellPretzel(page, 1);
  await expect(page.getByText("Offline — still selling")).toBeVisible();
  await expect(page.getByText("1 unsent")).toBeVisible();

  // A new device paired while the register could not be read has nothing to start from.
  const fresh = await browser.newPage();
  await fresh.route("**/api/pos/bootstrap", (route) => route.abort("internetdisconnected"));
  await fresh.goto(`${tillOrigin}/pos/till#pair=${await pairingCode(request)}`);
  await expect(
    fresh.getByText(
      "This device has never reached the server. Connect it once so it can load the register and the products.",
    ),
  ).toBeVisible();
  await fresh.close();

  // Back online with the module switched off, the till says where it is switched on; the sale waits.
  await control(request, "module", { enabled: false });
  await page.unroute("**/api/pos/**");
  await page.reload();
  await expect(
    page.getByText(
      "Point of Sale is switched off for this company. An administrator can switch it on under Extensions.",
    ),
  ).toBeVisible();
  expect(await syncedOrders(request)).toHaveLength(0);
});

test("cash in above the register's limit takes a manager; closing with two unsent receipts sends them first and does not close while one is left", async ({
  page,
  request,
}) => {
  await control(request, "register-settings", { settings: { maxCashMovement: 50, maxCashDifference: null } });
  await openTill(page, request);

  await page.getByRole("button", { name: "Menu" }).click();
  await page.getByRole("button", { name: "Cash in / out" }).click();
  const cash = page.getByRole("dialog", { name: "Cash in / out" });
  await cash.getByRole("radio", { name: "Cash in" }).click();
  await cash.getByLabel("Amount").fill("80");
  await cash.getByLabel("What for").fill("Change from the bank");
  await expect(cash.getByText("Above €50.00 a manager approves with their PIN.")).toBeVisible();
  await cash.getByRole("button", { name: "Record" }).click();
  const approval = page.getByRole("dialog", { name: "A manager's approval" });
  await approval.getByRole("button", { name: "Max Manager" }).click();
  await page.keyboard.type("9999");
  const recorded = page.waitForRequest(
    (call) =>
      /\/api\/pos\/shifts\/[^/]+\/cash-movements$/.test(call.url()) && !!call.postDataJSON()?.approval,
  );
  await approval.getByRole("button", { name: "Approve" }).click();
  expect((await recorded).postDataJSON()).toMatchObject({ kind: "in", amount: 80 });
  await expect(page.getByRole("dialog")).toHaveCount(0);

  // Two sales while the connection is down.
  await page.route("**/api/pos/orders/sync", (route) => route.abort("internetdisconnected"));
  await sellPretzel(page, 1);
  await sellPretzel(page, 2);
  await expect(page.getByText("2 unsent")).toBeVisible();

  await page.getByRole("button", { name: "Menu" }).click();
  await page.getByRole("button", { name: "Close the register" }).click();
  const close = page.getByRole("dialog", { name: "Close the register" });
  await expect(
    close.getByText(
      "2 receipt(s) have not reached the server yet. Closing sends them first; it cannot close without them.",
    ),
  ).toBeVisible();
  await close.getByLabel("Cash counted").first().fill("81.90");

  // The connection is back, but the service takes only one of the two.
  await request.post(`${apiOrigin}/__test/pos/fault`, {
    data: { kind: "partial", keep: 1, path: "/api/pos/orders/sync" },
  });
  await page.unroute("**/api/pos/orders/sync");
  // With one still unsent the register does not close: it says so and stays open.
  await close.getByRole("button", { name: "Close register" }).click();
  await expect(
    close.getByText(
      "1 receipt(s) have not reached the server yet. Closing sends them first; it cannot close without them.",
    ),
  ).toHaveCount(2);
  expect((await syncedOrders(request)).length).toBe(1);
  // The next press sends the last one and closes.
  const closing = page.waitForRequest((call) => /\/api\/pos\/shifts\/[^/]+\/close$/.test(call.url()));
  await close.getByRole("button", { name: "Close register" }).click();
  expect((await closing).postDataJSON()).toMatchObject({ countedCash: 81.9, unsyncedOrders: 0 });
  await expect(page.getByRole("dialog", { name: "Z report" })).toBeVisible();
  expect((await syncedOrders(request)).length).toBe(2);
});
