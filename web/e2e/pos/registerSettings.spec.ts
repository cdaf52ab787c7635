import { expect, test } from "../support/test";
import { asDesktopApp, backOfficeFresh, nextBody, shellCalls } from "./backOffice";

test.beforeEach(async ({ page, request }) => backOfficeFresh(page, request));

test("grocery switches its settings on, the print dialog turns the drawer off, and the texts save converted", async ({
  page,
}) => {
  await page.goto("/pos/settings/2");
  await expect(page.getByRole("heading", { name: "Settings — Back counter (R2)" })).toBeVisible();
  await expect(page.getByRole("tab")).toHaveCount(5);
  await expect(page.getByRole("button", { name: "Save" })).toBeDisabled();
  await expect(page.getByLabel("Show every setting, whatever it sells")).toBeDisabled();

  // A switch that is on keeps its section, whatever the kind.
  await page.getByRole("tab", { name: "Discounts and approval" }).click();
  await page.getByLabel("A manager may change a price at the POS, with their PIN").check();
  await page.getByRole("tab", { name: "Selling" }).click();
  await page.getByLabel("What it sells").selectOption({ label: "Grocery or supermarket" });
  await expect(
    page.getByText(
      "Set for Grocery or supermarket: Show product pictures on the POS, Read weight and price labels. Save to keep them, or change any of them.",
    ),
  ).toBeVisible();
  await expect(page.getByLabel("Show product pictures on the POS")).toBeChecked();
  await expect(page.getByRole("tab", { name: "Discounts and approval" })).toBeVisible();
  await page.getByRole("tab", { name: "Discounts and approval" }).click();
  // Switching it off hides its section at once.
  await page.getByLabel("A manager may change a price at the POS, with their PIN").click();
  await expect(page.getByRole("tab", { name: "Discounts and approval" })).toHaveCount(0);
  await expect(page.getByRole("tab", { name: "Selling" })).toHaveAttribute("aria-selected", "true");
  await expect(
    page.getByText("Hidden, because this register does not need it: Discounts and approval."),
  ).toBeVisible();

  await page.getByRole("tab", { name: "Receipt" }).click();
  await page.getByLabel("Straight to a USB receipt printer").check();
  await page.getByLabel("Open the cash drawer when cash changes hands").check();
  await page.getByLabel("Through the print dialog").check();
  await expect(page.getByLabel("Open the cash drawer when cash changes hands")).toHaveCount(0);
  await expect(page.getByText("Open this page in the desktop app", { exact: false })).toHaveCount(0);

  await page.getByRole("tab", { name: "Payment and cash" }).click();
  await page.getByLabel("Quick cash buttons").fill("10; 20 ,50");
  const saved = nextBody(page, "PUT", /\/api\/v1\/pos\/registers\/2\/settings$/);
  await page.getByRole("button", { name: "Save" }).click();
  expect(await saved).toMatchObject({
    kind: "grocery",
    quickTenders: [10, 20, 50],
    maxLineDiscountPercent: 0,
    defaultOpeningFloat: null,
    receiptPrinter: "browser",
    cashDrawer: false,
    showProductImages: true,
    embeddedBarcodes: true,
    allowPriceOverride: false,
  });
  await expect(
    page.getByText(
      "Settings saved. The POS picks them up the next time it refreshes, or when it is reloaded.",
    ),
  ).toBeVisible();
  await expect(page.getByRole("button", { name: "Save" })).toBeDisabled();
  await expect(page.getByLabel("Quick cash buttons")).toHaveValue("10, 20, 50");
});

test("a stored card terminal the provider no longer lists stays chosen until cleared", async ({ page }) => {
  await page.goto("/pos/settings/3");
  await page.getByRole("tab", { name: "Payment and cash" }).click();
  const terminal = page.getByLabel("Card terminal", { exact: true });
  await expect(terminal.locator("option:checked")).toHaveText("Old counter reader");
  await expect(terminal.locator("option")).toContainText([
    "Counter reader (online)",
    "Mobile reader (offline)",
  ]);
  await terminal.selectOption({ label: "Counter reader (online)" });
  await expect(terminal.locator("option", { hasText: "Old counter reader" })).toHaveCount(0);
  await page.getByRole("button", { name: "Discard changes" }).click();
  await expect(terminal.locator("option:checked")).toHaveText("Old counter reader");
  await terminal.selectOption({ label: "None — taken on a separate machine" });
  const saved = nextBody(page, "PUT", /\/api\/v1\/pos\/registers\/3\/settings$/);
  await page.getByRole("button", { name: "Save" }).click();
  expect(await saved).toMatchObject({ cardTerminal: null });
});

test("a number field that holds no number is named and nothing is sent", async ({ page }) => {
  await page.goto("/pos/settings/1");
  await page.getByRole("tab", { name: "Payment and cash" }).click();
  await page.getByLabel("Usual opening float").fill("a hundred");
  let sent = false;
  page.on("request", (request) => {
    if (request.method() === "PUT") sent = true;
  });
  await page.getByLabel("Usual opening float").press("Tab");
  await expect(page.getByText(/^Enter a number, for example/)).toBeVisible();
  await expect(page.getByLabel("Usual opening float")).toHaveValue("a hundred");
  await expect(page.getByRole("button", { name: "Save" })).toBeDisabled();
  expect(sent).toBe(false);
});

test("in the desktop app the printer block finds, tests and keeps this computer's network printer", async ({
  page,
}) => {
  await asDesktopApp(page);
  await page.goto("/pos/settings/1");
  await page.getByRole("tab", { name: "Receipt" }).click();
  await page.getByLabel("Straight to a network receipt printer (desktop app)").check();
  await expect(page.getByText("No network printer connected on this computer yet.")).toBeVisible();
  await page.getByRole("button", { name: "Find and connect a printer" }).click();
  const dialog = page.getByRole("dialog");
  await dialog.getByRole("button", { name: "10.0.0.21" }).click();
  await dialog.getByRole("button", { name: "Print a test" }).click();
  await dialog.getByRole("button", { name: "Use this printer" }).click();
  await expect(page.getByText("The receipt printer is connected.")).toBeVisible();
  await expect(page.getByText("This computer prints to Kestrel Print KP-80 II (10.0.0.21)")).toBeVisible();
  expect(await shellCalls(page)).toEqual(
    expect.arrayContaining(["pos_printer_discover", "pos_printer_identify", "pos_printer_send"]),
  );
  const stored = await page.evaluate(() => JSON.parse(window.localStorage.getItem("pos.printer") ?? "null"));
  expect(stored).toMatchObject({ connection: "network", host: "10.0.0.21", port: 9100 });
});
