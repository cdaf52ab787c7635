import { expect, test, type Page } from "../support/test";
import { asDesktopApp, backOfficeFresh, nextBody, pairThroughTill, shellCalls } from "./backOffice";

test.beforeEach(async ({ page, request }) => backOfficeFresh(page, request));

const card = (page: Page, name: string) => page.getByRole("article", { name });

async function menuItem(page: Page, register: string, item: string) {
  await card(page, register).getByRole("button", { name: "More actions" }).click();
  await page
    .getByRole("menuitem", { name: item })
    .or(page.getByRole("button", { name: item }))
    .last()
    .click();
}

test("a new register needs a kind before it saves, and renaming sends no kind", async ({ page }) => {
  await page.goto("/pos/registers");
  await expect(card(page, "Café corner").getByText("To close")).toBeVisible();
  await expect(
    card(page, "Café corner").getByText("Open since an earlier day.", { exact: false }),
  ).toBeVisible();
  await expect(card(page, "Café corner").getByRole("img", { name: "Mia Cashier" })).toHaveText("MC");
  await expect(card(page, "Front counter").getByText("Closed")).toBeVisible();

  await page.getByRole("button", { name: "New register" }).click();
  const form = page.getByRole("dialog", { name: "New register" });
  await form.getByLabel("Name").fill("Kiosk");
  await form.getByLabel("Code").fill("k2");
  await expect(form.getByLabel("Code")).toHaveValue("K2");
  await expect(form.getByRole("button", { name: "Save" })).toBeDisabled();
  await form.getByLabel("What it sells").selectOption({ label: "Café, coffee bar or food stand" });
  await expect(
    form.getByText("Nothing has a barcode: products are tapped from their pictures.", { exact: false }),
  ).toBeVisible();
  const created = nextBody(page, "POST", /\/api\/v1\/pos\/registers$/);
  await form.getByRole("button", { name: "Save" }).click();
  expect(await created).toEqual({ name: "Kiosk", code: "K2", kind: "cafe" });
  await expect(page.getByText("Register saved.")).toBeVisible();
  await expect(card(page, "Kiosk").getByText("No device paired yet")).toBeVisible();

  await menuItem(page, "Kiosk", "Rename");
  const edit = page.getByRole("dialog", { name: "Edit register" });
  await expect(edit.getByLabel("What it sells")).toHaveCount(0);
  await edit.getByLabel("Name").fill("Kiosk by the door");
  const renamed = nextBody(page, "PUT", /\/api\/v1\/pos\/registers\/\d+$/);
  await edit.getByRole("button", { name: "Save" }).click();
  expect(await renamed).toEqual({ name: "Kiosk by the door", code: "K2" });
  await expect(card(page, "Kiosk by the door")).toBeVisible();
});

test("on a local run a pairing code points to this client's POS page, and the devices dialog cancels a code and revokes a device", async ({
  page,
  request,
}) => {
  await page.goto("/pos/registers");
  await menuItem(page, "Front counter", "Pair a device");
  const pairing = page.getByRole("dialog", { name: "Pair a device to Front counter" });
  await expect(pairing).toContainText("On the device, open the POS page of this app and type this code:");
  await expect(pairing.getByRole("link")).toHaveCount(0);
  await expect(pairing.getByText("It works once, until", { exact: false })).toBeVisible();
  const code = (await pairing.getByTestId("pairing-code").textContent())?.trim() ?? "";
  await pairing.getByRole("button", { name: "Close" }).last().click();
  await pairThroughTill(request, code);

  await menuItem(page, "Front counter", "Pair a device");
  await page
    .getByRole("dialog", { name: "Pair a device to Front counter" })
    .getByRole("button", { name: "Close" })
    .last()
    .click();

  await menuItem(page, "Front counter", "Devices");
  const devices = page.getByRole("dialog", { name: "Devices on Front counter" });
  const paired = devices.getByRole("listitem").filter({ hasText: "Till 1" });
  const waiting = devices.getByRole("listitem").filter({ hasText: "Waiting for a device to type its code" });
  await expect(paired.getByText("Last seen", { exact: false })).toBeVisible();
  await waiting.getByRole("button", { name: "Cancel the code" }).click();
  await expect(page.getByText("Device revoked. It can no longer sell.")).toBeVisible();
  await expect(devices.getByText("Revoked", { exact: false })).toHaveCount(1);

  await paired.getByRole("button", { name: "Revoke" }).click();
  const question = page.getByRole("dialog", { name: "Revoke this device?" });
  await expect(question).toContainText("check it shows nothing unsent first");
  await question.getByRole("button", { name: "Revoke" }).click();
  await expect(devices.getByRole("button", { name: "Revoke" })).toHaveCount(0);
  await devices.getByRole("button", { name: "Close" }).last().click();
  await expect(
    card(page, "Front counter").getByRole("button", { name: "No device paired yet" }),
  ).toBeVisible();

  // The local run's till is this client: "Open the POS" pairs this browser and opens it here.
  await card(page, "Front counter").getByRole("button", { name: "Open the POS" }).click();
  await expect(page).toHaveURL(/\/pos\/till$/);
});

test.describe("in the desktop app", () => {
  test.beforeEach(async ({ page }) => asDesktopApp(page));

  test("a pairing code points to this app's POS page", async ({ page }) => {
    await page.goto("/pos/registers");
    await menuItem(page, "Back counter", "Pair a device");
    const pairing = page.getByRole("dialog", { name: "Pair a device to Back counter" });
    await expect(pairing).toContainText("On the device, open the POS page of this app and type this code:");
    await expect(pairing.getByRole("link")).toHaveCount(0);
  });

  test("Open the POS asks, with the unsent count, before re-pairing; on its own register it opens at once", async ({
    page,
  }) => {
    await page.addInitScript(() => {
      window.localStorage.setItem(
        "pos.device",
        JSON.stringify({ secret: "earlier-secret", registerCode: "R2", deviceLabel: null }),
      );
    });
    await page.goto("/pos/registers");
    // Two receipts of this device still wait in its queue.
    await page.evaluate(
      () =>
        new Promise<void>((resolve, reject) => {
          const opening = indexedDB.open("kestrane-pos", 1);
          opening.onupgradeneeded = () => {
            opening.result.createObjectStore("orders", { keyPath: "clientUuid" });
            opening.result.createObjectStore("cache");
          };
          opening.onsuccess = () => {
            const tx = opening.result.transaction("orders", "readwrite");
            for (const uuid of ["a", "b"])
              tx.objectStore("orders").put({
                clientUuid: uuid,
                order: { number: `R2-1-00000${uuid}` },
                state: "pending",
                reason: null,
                queuedAt: "2026-01-01T00:00:00Z",
              });
            tx.oncomplete = () => {
              opening.result.close();
              resolve();
            };
            tx.onerror = () => reject(tx.error);
          };
          opening.onerror = () => reject(opening.error);
        }),
    );

    await card(page, "Front counter").getByRole("button", { name: "Open the POS" }).click();
    const question = page.getByRole("dialog", { name: "This device is already paired to R2" });
    await expect(question).toContainText("Pair it to Front counter instead?");
    await expect(question).toContainText("Receipts on this device not sent yet: 2.");
    await question.getByRole("button", { name: "Cancel" }).click();
    expect(await shellCalls(page)).not.toContain("pos_open_till_window");

    await card(page, "Front counter").getByRole("button", { name: "Open the POS" }).click();
    const paired = page.waitForResponse((answer) => /\/registers\/1\/devices$/.test(answer.url()));
    await page
      .getByRole("dialog", { name: "This device is already paired to R2" })
      .getByRole("button", { name: "Pair to Front counter" })
      .click();
    await paired;
    await expect.poll(() => shellCalls(page)).toContain("pos_open_till_window");
    const stored = await page.evaluate(() => JSON.parse(window.localStorage.getItem("pos.device") ?? "null"));
    expect(stored).toMatchObject({ registerCode: "R1" });
    expect(stored.secret).not.toBe("earlier-secret");

    const before = (await shellCalls(page)).length;
    await card(page, "Front counter").getByRole("button", { name: "Open the POS" }).click();
    await expect.poll(async () => (await shellCalls(page)).slice(before)).toContain("pos_open_till_window");
    await expect(page.getByRole("dialog")).toHaveCount(0);
  });
});
