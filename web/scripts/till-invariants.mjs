// What must hold of a till's orders however often the till was killed: the check that the
// till's crash suite (shell/tests/window/till-crash-suite.mjs) runs against the service's
// order store and the device's queue after each restart and sync. Pure: it only reads its input.
//
// Every order and queue entry names the cart (the open sale) it was made from.

/**
 * @typedef {{ clientUuid: string, number: string, cart: string }} Sale
 *   a sale the cashier saw complete
 * @typedef {{ cart: string, landed: boolean, cartOpen: boolean }} Crash
 *   a checkout killed before it reported, as found after the restart: its order on the device
 *   or at the service (`landed`), its cart still open (`cartOpen`)
 * @typedef {{ clientUuid: string, number: string, cart: string }} ServiceOrder
 * @typedef {{ clientUuid: string, number: string, cart: string, state: string, reason: string | null }} QueueEntry
 * @typedef {{ sales: Sale[], crashes: Crash[], service: ServiceOrder[], queue: QueueEntry[] }} TillOrders
 */

const countBy = (items, key) => {
  const counts = new Map();
  for (const item of items) counts.set(key(item), (counts.get(key(item)) ?? 0) + 1);
  return counts;
};

/**
 * The problems found (none when every invariant holds) and the counts a run prints:
 * - every sale reported complete is at the service exactly once, or kept refused with a reason;
 * - a crashed checkout is on the device or at the service with its cart gone, or nowhere with
 *   its cart still open; either way its cart's sale is at the service exactly once in the end;
 * - no order is at the service twice, and no cart is sold twice;
 * - no order number is used by two orders;
 * - after the final sync nothing waits on the device, and every refusal kept has its reason.
 * @param {TillOrders} orders
 */
export function checkTillOrders({ sales, crashes, service, queue }) {
  const problems = [];
  const served = countBy(service, (order) => order.clientUuid);
  const servedCarts = countBy(service, (order) => order.cart);
  const refused = queue.filter((entry) => entry.state === "rejected");
  const refusedUuids = new Set(refused.map((entry) => entry.clientUuid));

  for (const [uuid, count] of served)
    if (count > 1) problems.push(`the order ${uuid} is at the service ${count} times`);
  for (const [cart, count] of servedCarts)
    if (count > 1) problems.push(`the cart ${cart} was sold ${count} times`);

  let lost = 0;
  for (const sale of sales) {
    if (served.has(sale.clientUuid) || refusedUuids.has(sale.clientUuid)) continue;
    lost += 1;
    problems.push(
      `the sale ${sale.number} (${sale.clientUuid}) was reported complete and is not at the service`,
    );
  }
  for (const crash of crashes) {
    if (crash.landed && crash.cartOpen)
      problems.push(`the crashed checkout of the cart ${crash.cart} landed and its cart is still open`);
    else if (!crash.landed && !crash.cartOpen) {
      lost += 1;
      problems.push(`the crashed checkout of the cart ${crash.cart} is nowhere and its cart is gone`);
    } else if (!servedCarts.has(crash.cart) && !refused.some((entry) => entry.cart === crash.cart)) {
      lost += 1;
      problems.push(`the cart ${crash.cart} of a crashed checkout never reached the service`);
    }
  }

  const byUuid = new Map([...service, ...queue].map((order) => [order.clientUuid, order]));
  for (const [number, count] of countBy([...byUuid.values()], (order) => order.number))
    if (count > 1) problems.push(`the number ${number} is used by ${count} orders`);

  const waiting = queue.filter((entry) => entry.state === "pending").length;
  if (waiting > 0) problems.push(`${waiting} orders still wait on the device after the final sync`);
  for (const entry of refused)
    if (!entry.reason) problems.push(`the refused order ${entry.number} is kept without its reason`);

  // An order stored twice is also its cart sold twice: each extra sale counts once.
  const duplicated = [...servedCarts.values()].reduce((sum, count) => sum + count - 1, 0);
  return {
    problems,
    counts: {
      completed: sales.length,
      crashed: crashes.length,
      crashedLanded: crashes.filter((crash) => crash.landed).length,
      atService: service.length,
      refused: refused.length,
      lost,
      duplicated,
    },
  };
}
