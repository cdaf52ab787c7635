import { expect as baseExpect, test } from "../support/test";
import { apiOrigin } from "../support/environment";
import { resetService } from "../support/service";
import { cartLines, control, openTill, pairingCode, tile, tillOrigin } from "./tillSession";

// Every flow pairs, signs in and opens a register first, and waits on the service's answers.
const expect = baseExpect.configure({ timeout: 30_000 });
test.describe.configure({ timeout: 90_000 });

test.beforeEach(async ({ request }) => {
  await resetService(request);
});

test("pairs from the address, signs in by keyboard after a reload, and sells for cash with change", async ({
  page,
  request,
}) => {
  await page.goto(`${tillOrigin}/pos/till#pair=${await pairingCode(request)}`);
  await expect(page.getByRole("button", { name: "Mia Cashier" })).toBeVisible();
  expect(new URL(page.url()).hash).toBe("");
  await page.reload();
  await page.getByRole("button", { name: "Mia Cashier" }).click();
  await page.keyboard.type("1234");
  await page.keyboard.press("Enter");
  await page.getByRole("button", { name: "Open the register" }).click();

  await tile(page, "Pretzel").click();
  await tile(page, "Pretzel").click();
  await expect(cartLines(page)).toHaveCount(1);
  await expect(cartLines(page).first()).toContainText("2 × €0.95");

  // A weighed product asks for its weight every time; the weight is typed as soon as the dialog
  // opens, and Enter adds it without opening the dialog again.
  for (const weight of ["1.250", "0.500"]) {
    await tile(page, "Apples").click();
    const weigh = page.getByRole("dialog", { name: "Weigh Apples" });
    await expect(weigh.getByLabel("Weight in kg")).toBeFocused();
    await page.keyboard.type(weight);
    await expect(weigh.getByRole("button", { name: new RegExp(`^Add ${weight} kg`) })).toBeEnabled();
    await page.keyboard.press("Enter");
    await expect(page.getByRole("dialog")).toHaveCount(0);
  }
  await expect(cartLines(page)).toHaveCount(3);
  await expect(cartLines(page).nth(1)).toContainText("1.250 kg");
  await expect(cartLines(page).nth(2)).toContainText("0.500 kg");

  // Enter on a barcode adds its product.
  const search = page.getByPlaceholder("Search or scan a barcode");
  await search.fill("400000000001");
  await search.press("Enter");
  await expect(cartLines(page)).toHaveCount(4);
  await expect(search).toHaveValue("");

  await page.getByRole("button", { name: /^Pay / }).click();
  const dialog = page.getByRole("dialog");
  await dialog.getByRole("button", { name: "€20.00" }).click();
  await expect(dialog.getByTestId("pos-change")).not.toHaveText("—");
  await dialog.getByRole("button", { name: "Complete sale" }).click();
  await expect(page.getByText(/Sale R1-\d+-000001 complete\./)).toBeVisible();
  await expect(page.getByText(/^Change: /)).toBeVisible();
  await expect(cartLines(page)).toHaveCount(0);

  // The next tap starts the next sale and the notice goes: nothing under the finger moves.
  const before = await tile(page, "Pretzel").boundingBox();
  await tile(page, "Pretzel").click();
  await expect(page.getByText(/Sale R1-\d+-000001 complete\./)).toHaveCount(0);
  await expect(cartLines(page)).toHaveCount(1);
  expect(await tile(page, "Pretzel").boundingBox()).toEqual(before);
});

test("scan mode adds a known code by itself, names an unknown one, and reads a price label", async ({
  page,
  request,
}) => {
  // A counted product that the shop's scale labels carry: barcode 2312345000002.
  await page.route("**/api/pos/catalog", async (route) => {
    const answer = await route.fetch();
    const catalog = (await answer.json()) as { products: object[]; categories: object[] };
    catalog.products.push({
      id: 900,
      name: "Cheese wedge",
      productNumber: "P-900",
      ean: "2312345000002",
      articleCode: null,
      taxCodeId: 2,
      taxPercentage: "7",
      salePrice: 5,
      weightUnit: null,
      unitSymbol: null,
      image: null,
      categoryId: 4,
    });
    await route.fulfill({ response: answer, json: catalog });
  });
  await openTill(page, request);
  await page.getByRole("button", { name: "Scan", exact: true }).click();
  const field = page.getByPlaceholder("Scan a barcode — each scan is added to the sale");
  await expect(field).toBeFocused();

  await field.fill("999999");
  await field.press("Enter");
  await expect(page.getByText("No product has the barcode 999999.")).toBeVisible();
  await expect(field).toHaveValue("");

  await field.fill("400000000004");
  await expect(cartLines(page)).toHaveCount(1);
  await expect(field).toHaveValue("");

  await field.fill("2312345003478");
  await field.press("Enter");
  await expect(cartLines(page)).toHaveCount(2);
  await expect(cartLines(page).nth(1)).toContainText("Cheese wedge");
  await expect(cartLines(page).nth(1)).toContainText("€3.47");
});

test("a discount above the register's limit needs a manager; the old price comes back without one", async ({
  page,
  request,
}) => {
  await control(request, "register-settings", {
    settings: { maxLineDiscountPercent: 10, allowPriceOverride: true },
  });
  await openTill(page, request);
  await tile(page, "Sourdough loaf").click();

  await page.getByRole("button", { name: "% Disc." }).click();
  await page.getByRole("button", { name: "1", exact: true }).click();
  await page.getByRole("button", { name: "5", exact: true }).click();
  await page.getByRole("button", { name: "OK", exact: true }).click();
  const approval = page.getByRole("dialog", { name: "A manager's approval" });
  await expect(approval).toContainText("15% off Sourdough loaf is more than the 10% a cashier may give.");
  await approval.getByRole("button", { name: "Max Manager" }).click();
  await page.keyboard.type("9999");
  await approval.getByRole("button", { name: "Approve" }).click();
  await expect(approval).toBeHidden();
  await expect(cartLines(page).first()).toContainText("−15%");
  await expect(cartLines(page).first()).toContainText("approved by Max Manager");

  // Typing the price it had restores it without asking.
  await page.getByRole("button", { name: "Price", exact: true }).click();
  for (const key of ["4", ".", "2"]) await page.getByRole("button", { name: key, exact: true }).click();
  await page.getByRole("button", { name: "OK", exact: true }).click();
  await expect(page.getByRole("dialog")).toBeHidden();

  // A sale discount within the limit goes on every line.
  await page.getByRole("button", { name: "Discount on whole sale" }).click();
  const keypad = page.getByRole("dialog", { name: "Discount on the whole sale" });
  await keypad.getByLabel("Discount in percent").fill("5");
  await keypad.getByRole("button", { name: "Apply" }).click();
  await expect(page.getByText("Discount on the sale")).toBeVisible();
});

test("the card terminal: waiting survives a reload and a dropped connection, then the card is paid", async ({
  page,
  request,
}) => {
  await control(request, "register-settings", {
    settings: { cardTerminal: { extensionId: "pay", terminalId: "t1", label: "Counter terminal" } },
  });
  await control(request, "card-terminal", { succeedAfter: 1000 });
  await openTill(page, request);
  await tile(page, "Pretzel").click();
  await page.getByRole("button", { name: /^Pay / }).click();
  let dialog = page.getByRole("dialog");
  await dialog.getByRole("button", { name: "Card", exact: true }).click();
  await dialog.getByRole("button", { name: "Charge €0.95 on Counter terminal" }).click();
  await expect(dialog.getByText("Waiting for the card on Counter terminal…")).toBeVisible();

  await page.reload();
  await page.getByRole("button", { name: /^Pay / }).click();
  dialog = page.getByRole("dialog");
  await expect(dialog.getByText("Waiting for the card on Counter terminal…")).toBeVisible();

  await page.route("**/api/pos/card-payments/*", (route) => route.abort("internetdisconnected"));
  await expect(
    dialog.getByText("The connection dropped; still waiting — the terminal may take the card anyway."),
  ).toBeVisible();
  await control(request, "card-terminal", { succeedAfter: 0 });
  // The script applies to new payments; the waiting one is cancelled and charged again.
  await page.unroute("**/api/pos/card-payments/*");
  await dialog.getByRole("button", { name: "Cancel the card payment" }).click();
  await expect(dialog.getByText("The card payment was cancelled.")).toBeVisible();
  await dialog.getByRole("button", { name: "Try again" }).click();
  await expect(dialog.getByText(/Card paid: €0\.95 — Visa •••• 4242/)).toBeVisible();
  await dialog.getByRole("button", { name: "Complete sale" }).click();
  await expect(page.getByText(/Sale R1-\d+-000001 complete\./)).toBeVisible();
});

test("the customer display catches up on hello and thanks until the next line", async ({ page, request }) => {
  await openTill(page, request);
  await tile(page, "Pretzel").click();
  const display = await page.context().newPage();
  await display.goto(`${tillOrigin}/pos/display`);
  await expect(display.getByText("Pretzel")).toBeVisible();
  await expect(display.getByText("€0.95").first()).toBeVisible();

  await page.getByRole("button", { name: /^Pay / }).click();
  await page.getByRole("dialog").getByRole("button", { name: "Exact" }).click();
  await page.getByRole("dialog").getByRole("button", { name: "Complete sale" }).click();
  await expect(display.getByText("Thank you!")).toBeVisible();
  await page.getByRole("button", { name: "Close", exact: true }).click();
  await expect(display.getByText("Thank you!")).toBeVisible();
  await tile(page, "Baguette").click();
  await expect(display.getByText("Baguette")).toBeVisible();
});

test("goods come back against a receipt, and without one with a manager's approval", async ({
  page,
  request,
}) => {
  await openTill(page, request);
  await tile(page, "Pretzel").click();
  await tile(page, "Pretzel").click();
  await page.getByRole("button", { name: /^Pay / }).click();
  await page.getByRole("dialog").getByRole("button", { name: "Exact" }).click();
  await page.getByRole("dialog").getByRole("button", { name: "Complete sale" }).click();
  const number =
    ((await page.getByText(/Sale R1-\d+-\d+ complete\./).textContent()) ?? "").split(" ")[1] ?? "";
  await expect
    .poll(
      async () =>
        ((await (await request.get(`${apiOrigin}/__test/pos/orders`)).json()) as { orders: unknown[] }).orders
          .length,
    )
    .toBe(1);

  await page.getByRole("button", { name: "Menu" }).click();
  await page.getByRole("button", { name: "Return goods" }).click();
  const dialog = page.getByRole("dialog", { name: "Return goods" });
  await dialog.getByLabel("Receipt number — scan or type it").fill(number);
  await dialog.getByRole("button", { name: "Find" }).click();
  await dialog.getByRole("button", { name: "One more" }).click();
  await dialog.getByRole("button", { name: "Refund €0.95" }).click();
  const refund = page.getByRole("dialog", { name: /^Refund — / });
  await expect(refund).toContainText("Give the customer €0.95 from the drawer.");
  await refund.getByRole("button", { name: "Complete refund" }).click();
  await expect(page.getByText(/Refund R1-\d+-000002 complete — €0\.95 back to the customer\./)).toBeVisible();

  await page.getByRole("button", { name: "Menu" }).click();
  await page.getByRole("button", { name: "Return goods" }).click();
  await page.getByRole("dialog").getByRole("button", { name: "No receipt" }).click();
  await expect(
    page.getByText("Return without a receipt — scan or tap what comes back. A manager approves the refund."),
  ).toBeVisible();
  await tile(page, "Baguette").click();
  await page.getByRole("button", { name: /^Refund / }).click();
  const approval = page.getByRole("dialog", { name: "A manager's approval" });
  await expect(approval).toContainText("A return without a receipt: refund €1.90.");
  await approval.getByRole("button", { name: "Max Manager" }).click();
  await page.keyboard.type("9999");
  await approval.getByRole("button", { name: "Approve" }).click();
  await page
    .getByRole("dialog", { name: /^Refund — / })
    .getByRole("button", { name: "Complete refund" })
    .click();
  await expect(page.getByText(/Refund R1-\d+-000003 complete — €1\.90 back to the customer\./)).toBeVisible();
});

test("throwing a sale away asks first; the customer search sends one request for quick typing", async ({
  page,
  request,
}) => {
  await page.clock.install();
  await openTill(page, request);
  await tile(page, "Pretzel").click();
  await page.getByRole("button", { name: "New sale" }).click();
  await tile(page, "Baguette").click();
  await page.getByRole("button", { name: "Throw this sale away" }).click();
  await expect(page.getByText("Throw sale #2 away?")).toBeVisible();
  await page
    .getByRole("dialog")
    .getByRole("button", { name: /Cancel|No/ })
    .first()
    .click();
  await expect(page.getByRole("tab", { name: /#2/ })).toBeVisible();

  const searches: string[] = [];
  page.on("request", (sent) => {
    if (sent.url().includes("/api/pos/customers?"))
      searches.push(new URL(sent.url()).searchParams.get("q") ?? "");
  });
  await page.getByRole("button", { name: /Choose or add a customer/ }).click();
  const picker = page.getByRole("dialog", { name: "Customer" });
  await expect(picker.getByText("Recent customers first. Type to search them all.")).toBeVisible();
  await expect(picker.getByText("Café Lindenhof")).toBeVisible();
  const field = picker.getByPlaceholder("Name, e-mail, tax number or account number");
  // The page's clock stands still while the letters are typed, so that a slow machine cannot
  // stretch the gap between two keys past the search's pause; then it runs on past the pause.
  await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1_000);
  const searched = page.waitForResponse((answer) => answer.url().includes("/api/pos/customers?q=jon"));
  await field.pressSequentially("jon", { delay: 30 });
  await page.clock.runFor(300);
  await searched;
  await page.clock.resume();
  await expect(picker.getByText("Café Lindenhof")).toBeHidden();
  await expect(picker.getByText("Jonas Becker")).toBeVisible();
  expect(searches.filter((query) => query.length >= 2)).toEqual(["jon"]);
  await field.fill("new@shop.example");
  await picker.getByRole("button", { name: "New customer" }).click();
  await expect(page.getByRole("dialog", { name: "New customer" }).getByLabel("E-mail")).toHaveValue(
    "new@shop.example",
  );
});

test("the receipt-invoice page: not found until synced, then the form makes the invoice", async ({
  page,
  request,
}) => {
  await openTill(page, request);
  await page.route("**/api/pos/orders/sync", (route) => route.abort("internetdisconnected"));
  await tile(page, "Pretzel").click();
  await page.getByRole("button", { name: /^Pay / }).click();
  await page.getByRole("dialog").getByRole("button", { name: "Exact" }).click();
  await page.getByRole("dialog").getByRole("button", { name: "Complete sale" }).click();
  await expect(page.getByText(/Sale R1-\d+-000001 complete\./)).toBeVisible();
  const token = await page.evaluate(async () => {
    const request = indexedDB.open("kestrane-pos");
    const db = await new Promise<IDBDatabase>(
      (resolve) => (request.onsuccess = () => resolve(request.result)),
    );
    const names = Array.from(db.objectStoreNames);
    const store = names.find((name) => name.includes("queue") || name.includes("order")) ?? names[0] ?? "";
    const all = db.transaction(store).objectStore(store).getAll();
    const entries = await new Promise<Array<{ order?: { invoiceToken?: string } }>>(
      (resolve) =>
        (all.onsuccess = () => resolve(all.result as Array<{ order?: { invoiceToken?: string } }>)),
    );
    return entries.find((entry) => entry.order?.invoiceToken)?.order?.invoiceToken ?? "";
  });
  expect(token).toMatch(/^[0-9a-f]{32}$/);

  const customer = await page.context().newPage();
  await customer.goto(`/receipt-invoice/${token}`);
  await expect(
    customer.getByText("This receipt has not reached the shop’s books yet. Try again in a few minutes."),
  ).toBeVisible();

  await page.unroute("**/api/pos/orders/sync");
  await page.getByRole("button", { name: "Menu" }).click();
  await page.getByRole("button", { name: "Reload products and settings" }).click();
  await expect
    .poll(
      async () =>
        ((await (await request.get(`${apiOrigin}/__test/pos/orders`)).json()) as { orders: unknown[] }).orders
          .length,
    )
    .toBe(1);

  await customer.reload();
  await expect(customer.getByLabel("Company or name")).toBeFocused();
  await customer.getByLabel("Company or name").fill("Muster GmbH");
  await customer.getByRole("button", { name: "Make my invoice" }).click();
  await expect(customer.getByText("Invoice INV-POS-0001 is ready.")).toBeVisible();
  await customer.reload();
  await expect(customer.getByText("Invoice INV-POS-0001 is ready.")).toBeVisible();
  const posted = (await (await request.get(`${apiOrigin}/__test/pos/receipt-invoice-posts`)).json()) as {
    posted: Array<{ name: string; website: string }>;
  };
  expect(posted.posted).toEqual([expect.objectContaining({ name: "Muster GmbH", website: "" })]);
});
