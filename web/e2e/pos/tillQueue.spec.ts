import { fileURLToPath } from "node:url";
import { expect, test, type APIRequestContext, type Page } from "../support/test";
import { loadHarness } from "../support/clientHarness";
import { apiOrigin } from "../support/environment";

const tillEngine = fileURLToPath(new URL("../harness/tillEngine.ts", import.meta.url));

async function pairingCode(request: APIRequestContext): Promise<string> {
  const answer = await request.post(`${apiOrigin}/__test/pos/pairing-code`, { data: { registerCode: "R1" } });
  return ((await answer.json()) as { code: string }).code;
}

async function openTill(page: Page): Promise<void> {
  // The sign-in page: the address "/" would send a paired device on to the till.
  await page.goto("/auth/login");
  await page.getByRole("heading", { name: "Sign in" }).waitFor();
  await loadHarness(page, tillEngine);
}

async function ordersAtService(request: APIRequestContext, clientUuid: string) {
  const answer = await request.get(`${apiOrigin}/__test/pos/orders`);
  const { orders } = (await answer.json()) as { orders: Array<{ clientUuid: string; number: string }> };
  return orders.filter((order) => order.clientUuid === clientUuid);
}

test("a sale completed without a connection is kept on the device and reaches the service once", async ({
  page,
  request,
}) => {
  await openTill(page);
  const code = await pairingCode(request);
  expect(await page.evaluate((value) => window.kestraneTill.pair(value), code)).toBe("R1");
  await page.evaluate(() => window.kestraneTill.bootstrap());
  expect(typeof (await page.evaluate(() => window.kestraneTill.signInAndOpen("1234")))).not.toBe("object");
  await page.evaluate(() => window.kestraneTill.fillCart(["Sourdough loaf", "Pretzel"]));

  // The connection drops: the sale completes anyway, and its sync finds no server.
  await page.route("**/api/pos/orders/sync", (route) => route.abort("internetdisconnected"));
  const sale = await page.evaluate(() => window.kestraneTill.complete());
  expect(sale).toMatchObject({ total: 5.15, number: expect.stringMatching(/^R1-\d+-000001$/) });
  const { clientUuid, number } = sale as { clientUuid: string; number: string };
  expect(await page.evaluate(() => window.kestraneTill.sync())).toMatchObject({ online: false, pending: 1 });
  await page.unroute("**/api/pos/orders/sync");

  // The order outlives the page; the paid cart does not come back.
  await openTill(page);
  expect(await page.evaluate(() => window.kestraneTill.queued())).toEqual([{ number, state: "pending" }]);
  expect(await page.evaluate(() => window.kestraneTill.openSaleLines())).toBe(0);

  // The service stores the order but its answer is lost: sending it again is answered as a duplicate
  // (the browser may send it again at once on the dropped connection, or the next sync does).
  await request.post(`${apiOrigin}/__test/pos/fault`, {
    data: { kind: "lost", path: "/api/pos/orders/sync" },
  });
  await page.evaluate(() => window.kestraneTill.sync());
  expect(await page.evaluate(() => window.kestraneTill.sync())).toMatchObject({ online: true, pending: 0 });
  expect(await ordersAtService(request, clientUuid)).toHaveLength(1);
});

test("a device the service no longer knows is refused with the device code, before and after pairing", async ({
  page,
  request,
}) => {
  await openTill(page);
  expect(await page.evaluate(() => window.kestraneTill.bootstrap())).toMatchObject({
    error: "TillAuthError",
    code: "device",
    message: "This device is not paired to a register.",
  });
  expect(await page.evaluate(() => window.kestraneTill.pair("NOPE1234"))).toMatchObject({
    error: "TillHttpError",
    message: "This pairing code is not valid. Make a new one on the registers page.",
  });
  const code = await pairingCode(request);
  await page.evaluate((value) => window.kestraneTill.pair(value), code);
  const secret = await page.evaluate(
    () => JSON.parse(localStorage.getItem("pos.device") ?? "{}").secret as string,
  );
  await request.post(`${apiOrigin}/__test/pos/revoke`, { data: { secret } });
  expect(await page.evaluate(() => window.kestraneTill.bootstrap())).toMatchObject({
    error: "TillAuthError",
    code: "device",
    message: "This device is no longer paired to a register.",
  });
});
