import { expect, test, type Page } from "../support/test";
import { readFile } from "node:fs/promises";
import { apiOrigin } from "../support/environment";
import { signedInDocumentPage } from "./signedInDocuments";

test.beforeEach(async ({ page, request }) => {
  test.slow();
  await signedInDocumentPage(page, request);
  // The demo company files under GST for these flows.
  await page.route(`${apiOrigin}/api/v1/me`, async (route) => {
    const response = await route.fetch();
    await route.fulfill({
      response,
      json: { ...(await response.json()), taxRegime: "gst_in", taxTerm: "GST" },
    });
  });
  await page.goto("/documents/invoice");
  await expect(page.getByTestId("record-count")).toHaveText(/\d+ records?/, { timeout: 30_000 });
});

async function rowAction(page: Page, number: string, action: string) {
  const row = page.locator("table").first().locator("tbody tr").filter({ hasText: number });
  await row.getByRole("button", { name: "Actions" }).click();
  await page.getByRole("menu").getByRole("menuitem", { name: action, exact: true }).click();
}

test("a new trip becomes current, takes the portal's reply, feeds the download and can be removed", async ({
  page,
}) => {
  await rowAction(page, "INV-1004", "E-way bill");
  const dialog = page.getByRole("dialog", { name: "E-way bill — transport details" });
  await expect(dialog.getByText(/worth ₹11.800,00, not over ₹50.000, so it does not need/)).toBeVisible();
  const trips = dialog.getByTestId("e-way-bill-trip");
  await expect(trips).toHaveCount(2);
  await expect(trips.first()).toContainText("MH12AB1234 · 180 km · EWB 331001234567");
  await expect(trips.first()).toContainText("Expired");

  // A vehicle typed before the mode left road still goes with the trip.
  await dialog.getByRole("textbox", { name: "Vehicle number" }).fill("mh 04-cd 9876");
  await dialog.getByRole("combobox", { name: "Transport mode" }).selectOption({ label: "Rail" });
  await expect(dialog.getByRole("textbox", { name: "Vehicle number" })).toBeHidden();
  await dialog.getByRole("textbox", { name: "Distance (km)" }).fill("0");
  await dialog.getByRole("textbox", { name: "Transport document no." }).fill("RR-55");
  await dialog.getByRole("button", { name: "Save trip" }).click();
  await expect(page.getByText("Transport details saved.")).toBeVisible();
  await expect(trips).toHaveCount(3);
  await expect(trips.first()).toContainText("MH04CD9876 · 0 km");
  await expect(trips.first()).toContainText("Current");
  await expect(dialog.getByRole("textbox", { name: "Distance (km)" })).toHaveValue("");
  await expect(dialog.getByRole("textbox", { name: "Transport document no." })).toHaveValue("RR-55");

  const reply = dialog.getByRole("region", { name: "Portal reply for the current trip" });
  await reply.getByRole("textbox", { name: "E-way bill no." }).fill("331009999999");
  await reply.getByLabel("Valid until").fill("2099-01-01T10:00");
  await reply.getByRole("button", { name: "Save" }).click();
  await expect(page.getByText("E-way bill number saved.")).toBeVisible();
  await expect(trips.first()).toContainText("EWB 331009999999");
  await expect(trips.first()).toContainText("valid until");

  const download = page.waitForEvent("download");
  await dialog.getByRole("button", { name: "E-way bill JSON (EWB-01)" }).click();
  const file = await download;
  expect(file.suggestedFilename()).toBe("ewaybill-INV-1004.json");
  const bill = JSON.parse(await readFile(await file.path(), "utf8")) as {
    billLists: Array<Record<string, unknown>>;
  };
  expect(bill.billLists[0]).toMatchObject({ vehicleNo: "MH04CD9876", transMode: "2", transDistance: "0" });

  await trips.first().getByRole("button", { name: "Remove" }).click();
  await page.getByRole("dialog", { name: "Remove trip" }).getByRole("button", { name: "Remove" }).click();
  await expect(page.getByText("Trip removed.")).toBeVisible();
  await expect(trips).toHaveCount(2);
  await expect(trips.first()).toContainText("MH12AB1234");
});

test("the e-invoice JSON downloads under the name the service gives", async ({ page }) => {
  const download = page.waitForEvent("download");
  await rowAction(page, "INV-1004", "E-invoice JSON (INV-01)");
  expect((await download).suggestedFilename()).toBe("einvoice-INV-1004.json");
});

test("the editor opens the transport trips from More actions and as the follow-up of a finalize", async ({
  page,
}) => {
  const toolbar = page.locator("#document-form-toolbar");
  await page.goto("/documents/invoice/edit/1004");
  await toolbar.getByRole("button", { name: "More actions" }).click();
  await page.getByRole("menu").getByRole("menuitem", { name: "E-way bill", exact: true }).click();
  const dialog = page.getByRole("dialog", { name: "E-way bill — transport details" });
  await expect(dialog.getByTestId("e-way-bill-trip")).toHaveCount(2);
  await dialog.getByRole("button", { name: "Close" }).last().click();
  await expect(dialog).toBeHidden();

  await page.goto("/documents/invoice/edit/1004?then=eWayBillTransport");
  await expect(dialog.getByTestId("e-way-bill-trip")).toHaveCount(2, { timeout: 30_000 });
  await expect(page).toHaveURL(/\/documents\/invoice\/edit\/1004$/);
});
