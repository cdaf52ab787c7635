import { expect as baseExpect, test } from "../support/test";
import { resetService } from "../support/service";
import { cartLines, control, openTill, syncedOrders, tile } from "./tillSession";

// Every flow pairs, signs in and opens a register first, and waits on the service's answers.
const expect = baseExpect.configure({ timeout: 30_000 });
test.describe.configure({ timeout: 90_000 });

test.beforeEach(async ({ request }) => {
  await resetService(request);
});

test("a split payment takes part on the card and the rest in cash with change", async ({ page, request }) => {
  await openTill(page, request);
  for (let count = 0; count < 3; count++) await tile(page, "Sourdough loaf").click();
  await page.getByRole("button", { name: /^Pay / }).click();
  const dialog = page.getByRole("dialog", { name: "Take payment — €12.60" });
  await dialog.getByRole("button", { name: "Card + cash" }).click();
  const complete = dialog.getByRole("button", { name: "Complete sale" });

  // A card part above the total is refused.
  await dialog.getByLabel("On card").fill("20");
  await expect(complete).toBeDisabled();
  await dialog.getByLabel("On card").fill("5");
  const cash = dialog.getByLabel("Cash given (due €7.60)");
  await expect(cash).toBeVisible();
  await expect(complete).toBeDisabled();
  await cash.fill("10");
  await expect(dialog.getByTestId("pos-change")).toHaveText("€2.40");
  await complete.click();
  await expect(page.getByText(/Sale R1-\d+-000001 complete\./)).toBeVisible();
  await expect(page.getByText("Change: €2.40")).toBeVisible();

  await expect.poll(async () => (await syncedOrders(request)).length).toBe(1);
  const [order] = await syncedOrders(request);
  expect(order?.payments).toEqual([
    expect.objectContaining({ method: "creditcard", amount: 5 }),
    expect.objectContaining({ method: "cash", amount: 7.6, tendered: 10 }),
  ]);
});

test("a sale on account raises the customer's invoice and carries no receipt-invoice code", async ({
  page,
  request,
}) => {
  await control(request, "register-settings", { settings: { allowPayOnAccount: true } });
  await openTill(page, request);
  await tile(page, "Baguette").click();
  await page.getByRole("button", { name: /^Pay / }).click();
  let dialog = page.getByRole("dialog");
  // Without a customer there is nobody to send the invoice to.
  await expect(dialog.getByRole("button", { name: "On account" })).toHaveCount(0);
  await dialog.getByRole("button", { name: "Cancel" }).click();

  await page.getByRole("button", { name: /Choose or add a customer/ }).click();
  const picker = page.getByRole("dialog", { name: "Customer" });
  await picker.getByText("Jonas Becker").click();
  await expect(picker).toBeHidden();
  await page.getByRole("button", { name: /^Pay / }).click();
  dialog = page.getByRole("dialog");
  await dialog.getByRole("button", { name: "On account" }).click();
  await expect(
    dialog.getByText("Jonas Becker owes €1.90. Their invoice is raised now and stays open until they pay."),
  ).toBeVisible();
  await expect(dialog.getByLabel(/^Cash given/)).toHaveCount(0);
  await dialog.getByRole("button", { name: "Complete sale" }).click();
  await expect(page.getByText(/Sale R1-\d+-000001 complete\./)).toBeVisible();

  await expect.poll(async () => (await syncedOrders(request)).length).toBe(1);
  const [order] = await syncedOrders(request);
  expect(order).toMatchObject({
    invoiceRequested: true,
    customer: expect.objectContaining({ name: "Jonas Becker" }),
    payments: [expect.objectContaining({ method: "account", amount: 1.9 })],
  });
  expect(order).not.toHaveProperty("invoiceToken");
});

test("the card terminal's refusal offers Try again, which charges the card anew", async ({
  page,
  request,
}) => {
  await control(request, "register-settings", {
    settings: { cardTerminal: { extensionId: "pay", terminalId: "t1", label: "Counter terminal" } },
  });
  await control(request, "card-terminal", { succeedAfter: 1, fail: "The card was declined." });
  await openTill(page, request);
  await tile(page, "Pretzel").click();
  await page.getByRole("button", { name: /^Pay / }).click();
  const dialog = page.getByRole("dialog");
  await dialog.getByRole("button", { name: "Card", exact: true }).click();
  await dialog.getByRole("button", { name: "Charge €0.95 on Counter terminal" }).click();
  await expect(dialog.getByText("The card was declined.")).toBeVisible();
  await expect(dialog.getByRole("button", { name: "Complete sale" })).toBeDisabled();

  await control(request, "card-terminal", { succeedAfter: 1 });
  await dialog.getByRole("button", { name: "Try again" }).click();
  await expect(dialog.getByText(/Card paid: €0\.95 — Visa •••• 4242/)).toBeVisible();
  await expect(dialog.getByText("The card was declined.")).toHaveCount(0);
  await dialog.getByRole("button", { name: "Complete sale" }).click();
  await expect(page.getByText(/Sale R1-\d+-000001 complete\./)).toBeVisible();
  await expect.poll(async () => (await syncedOrders(request)).length).toBe(1);
  const [order] = await syncedOrders(request);
  expect(order?.payments).toEqual([
    expect.objectContaining({ method: "creditcard", amount: 0.95, terminalPaymentId: expect.any(String) }),
  ]);
});

test("offline, the shift's orders list only the receipts still on this device, and say so", async ({
  page,
  request,
}) => {
  await openTill(page, request);
  await page.route("**/api/pos/orders/sync", (route) => route.abort("internetdisconnected"));
  await page.route("**/api/pos/shifts/*/orders", (route) => route.abort("internetdisconnected"));
  await tile(page, "Pretzel").click();
  await page.getByRole("button", { name: /^Pay / }).click();
  await page.getByRole("dialog").getByRole("button", { name: "Exact" }).click();
  await page.getByRole("dialog").getByRole("button", { name: "Complete sale" }).click();
  const done = page.getByText(/Sale R1-\d+-000001 complete\./);
  await expect(done).toBeVisible();
  const number = ((await done.textContent()) ?? "").split(" ")[1] ?? "";
  await expect(cartLines(page)).toHaveCount(0);

  await page.getByRole("button", { name: "Orders", exact: true }).click();
  await expect(page.getByText("Offline: only the receipts still on this device are listed.")).toBeVisible();
  const row = page.locator(".pos-orders").getByRole("button", { name: new RegExp(number) });
  await expect(row).toContainText("Not sent yet");

  // Back online, the list comes from the service and the notice goes.
  await page.unroute("**/api/pos/shifts/*/orders");
  await page.unroute("**/api/pos/orders/sync");
  await page.getByRole("button", { name: "Menu" }).click();
  await page.getByRole("button", { name: "Reload products and settings" }).click();
  await expect.poll(async () => (await syncedOrders(request)).length).toBe(1);
  await page.getByRole("button", { name: "Reload", exact: true }).click();
  await expect(page.getByText("Offline: only the receipts still on this device are listed.")).toHaveCount(0);
  await expect(page.locator(".pos-orders").getByRole("button", { name: new RegExp(number) })).toBeVisible();
});

test("once the shift is closed, the receipt-invoice page names the shop's contact instead of the form", async ({
  page,
  request,
}) => {
  await openTill(page, request);
  await tile(page, "Pretzel").click();
  await page.getByRole("button", { name: /^Pay / }).click();
  await page.getByRole("dialog").getByRole("button", { name: "Exact" }).click();
  await page.getByRole("dialog").getByRole("button", { name: "Complete sale" }).click();
  await expect(page.getByText(/Sale R1-\d+-000001 complete\./)).toBeVisible();
  await expect.poll(async () => (await syncedOrders(request)).length).toBe(1);
  const token = String((await syncedOrders(request))[0]?.invoiceToken);

  await page.getByRole("button", { name: "Menu" }).click();
  await page.getByRole("button", { name: "Close the register" }).click();
  const closing = page.getByRole("dialog", { name: "Close the register" });
  await closing.getByLabel("Cash counted").fill("150.95");
  await closing.getByRole("button", { name: "Close register" }).click();
  await page.getByRole("dialog", { name: "Z report" }).getByRole("button", { name: "Done" }).click();
  await expect(page.getByRole("button", { name: "Open the register" })).toBeVisible();

  const customer = await page.context().newPage();
  await customer.goto(`/receipt-invoice/${token}`);
  await expect(
    customer.getByText(
      "This sale is already in the shop’s books for that day, so the invoice can no longer be made here.",
    ),
  ).toBeVisible();
  await expect(customer.getByText("Ask the shop for it: shop@demo-retail.test")).toBeVisible();
  await expect(customer.getByRole("button", { name: "Make my invoice" })).toHaveCount(0);
});
