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

const cents = (amount) => Math.round(Number(amount) * 100);

/**
 * @typedef {{ number: string, amount: number }} ShownSale
 *   a sale the page showed complete ("Sale R1-2-000007 complete.") with the amount it was paid for
 * @typedef {{ amount: number, cartOpen: boolean }} Interrupted
 *   a payment killed before the page showed it complete, as found after the restart: its cart
 *   still open (then paid again, and that sale is shown) or gone (then its order must arrive)
 * @typedef {{ clientUuid: string, number: string, total: number, shiftId: number }} StoredSale
 * @typedef {{ shiftId: number, orderCount: number }} Closing
 *   a shift closed with the Z report the service answered
 * @typedef {{ shown: ShownSale[], interrupted: Interrupted[], service: StoredSale[],
 *   waiting: number, closings: Closing[] }} PageSales
 */

/**
 * What must hold of the sales made through the till page however often it was killed, once
 * the page has come back and synced (the problems, none when all hold, and the counts a run prints):
 * - every sale shown complete is at the service exactly once, for the amount it was paid for;
 * - an order never shown complete is the order of an interrupted payment whose cart was gone,
 *   for that cart's amount, and each such payment has exactly one order;
 * - no order is at the service twice, no number is used twice, nothing waits on the device;
 * - a closed shift holds exactly the receipts its Z report counted: none arrived after the close.
 * @param {PageSales} sales
 */
export function checkShownSales({ shown, interrupted, service, waiting, closings }) {
  const problems = [];
  for (const [uuid, count] of countBy(service, (order) => order.clientUuid))
    if (count > 1) problems.push(`the order ${uuid} is at the service ${count} times`);
  const byNumber = countBy(service, (order) => order.number);
  for (const [number, count] of byNumber)
    if (count > 1) problems.push(`the number ${number} is used by ${count} orders at the service`);

  const shownNumbers = new Set(shown.map((sale) => sale.number));
  for (const sale of shown) {
    const stored = service.find((order) => order.number === sale.number);
    if (!stored) problems.push(`the sale ${sale.number} was shown complete and is not at the service`);
    else if (cents(stored.total) !== cents(sale.amount))
      problems.push(
        `the sale ${sale.number} was paid ${sale.amount} and is at the service for ${stored.total}`,
      );
  }

  // Each order never shown takes the interrupted payment of its amount whose cart was gone.
  const unclaimed = interrupted.filter((entry) => !entry.cartOpen).map((entry) => cents(entry.amount));
  const unshown = service.filter((order) => !shownNumbers.has(order.number));
  for (const order of unshown) {
    const match = unclaimed.indexOf(cents(order.total));
    if (match === -1)
      problems.push(
        `the order ${order.number} (${order.total}) was never shown complete and is no interrupted payment's`,
      );
    else unclaimed.splice(match, 1);
  }
  for (const amount of unclaimed)
    problems.push(
      `an interrupted payment of ${amount / 100} left no open cart and never reached the service`,
    );

  if (waiting > 0) problems.push(`${waiting} orders still wait on the device after the sync`);
  for (const { shiftId, orderCount } of closings) {
    const held = service.filter((order) => order.shiftId === shiftId).length;
    if (held !== orderCount)
      problems.push(
        `the shift ${shiftId} closed with ${orderCount} receipts in its Z report and holds ${held}`,
      );
  }
  return {
    problems,
    counts: {
      shown: shown.length,
      interrupted: interrupted.length,
      landed: interrupted.filter((entry) => !entry.cartOpen).length,
      atService: service.length,
    },
  };
}
