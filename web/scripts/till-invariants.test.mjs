import { describe, expect, it } from "vitest";
import { checkShownSales, checkTillOrders } from "./till-invariants.mjs";

const order = (n, cart = `cart-${n}`) => ({ clientUuid: `uuid-${n}`, number: `R1-1-00000${n}`, cart });
const entry = (n, state, reason = null) => ({ ...order(n), state, reason });

/** Two sales reported complete, and a crash that landed (3): all three at the service once. */
const clean = {
  sales: [order(1), order(2)],
  crashes: [{ cart: "cart-3", landed: true, cartOpen: false }],
  service: [order(1), order(2), order(3)],
  queue: [],
};

describe("checkTillOrders", () => {
  it.each([
    ["a clean store", clean, []],
    [
      "a crashed checkout that stayed a cart, completed after the restart",
      {
        sales: [order(1), order(4, "cart-3")],
        crashes: [{ cart: "cart-3", landed: false, cartOpen: true }],
        service: [order(1), order(4, "cart-3")],
        queue: [],
      },
      [],
    ],
    [
      "a sale refused by the service, kept with its reason",
      {
        ...clean,
        sales: [...clean.sales, order(4)],
        queue: [entry(4, "rejected", "The order has no lines.")],
      },
      [],
    ],
    [
      "an order stored twice",
      { ...clean, service: [...clean.service, order(2)] },
      ["the order uuid-2 is at the service 2 times", "the cart cart-2 was sold 2 times"],
    ],
    [
      "a crashed checkout present with its cart still open, then sold again",
      {
        sales: [order(1), order(2), order(4, "cart-3")],
        crashes: [{ cart: "cart-3", landed: true, cartOpen: true }],
        service: [order(1), order(2), order(3), order(4, "cart-3")],
        queue: [],
      },
      [
        "the cart cart-3 was sold 2 times",
        "the crashed checkout of the cart cart-3 landed and its cart is still open",
      ],
    ],
    [
      "a crashed checkout gone with its cart",
      {
        ...clean,
        crashes: [{ cart: "cart-3", landed: false, cartOpen: false }],
        service: [order(1), order(2)],
      },
      ["the crashed checkout of the cart cart-3 is nowhere and its cart is gone"],
    ],
    [
      "a crashed checkout that landed on the device and never reached the service",
      { ...clean, service: [order(1), order(2)] },
      ["the cart cart-3 of a crashed checkout never reached the service"],
    ],
    [
      "a completed sale lost",
      { ...clean, service: [order(2), order(3)] },
      ["the sale R1-1-000001 (uuid-1) was reported complete and is not at the service"],
    ],
    [
      "a number used twice, the second refused for it",
      {
        ...clean,
        sales: [...clean.sales, { ...order(4), number: "R1-1-000002" }],
        queue: [
          {
            ...entry(4, "rejected", "Another order already has the number R1-1-000002."),
            number: "R1-1-000002",
          },
        ],
      },
      ["the number R1-1-000002 is used by 2 orders"],
    ],
    [
      "an order still waiting after the final sync",
      { ...clean, sales: [...clean.sales, order(4)], queue: [entry(4, "pending")] },
      [
        "the sale R1-1-000004 (uuid-4) was reported complete and is not at the service",
        "1 orders still wait on the device after the final sync",
      ],
    ],
    [
      "a refusal kept without its reason",
      { ...clean, sales: [...clean.sales, order(4)], queue: [entry(4, "rejected")] },
      ["the refused order R1-1-000004 is kept without its reason"],
    ],
  ])("%s", (_name, orders, problems) => {
    expect(checkTillOrders(orders).problems).toEqual(problems);
  });

  it("counts what a run prints: 0 lost and 0 duplicated when clean", () => {
    expect(checkTillOrders(clean).counts).toEqual({
      completed: 2,
      crashed: 1,
      crashedLanded: 1,
      atService: 3,
      refused: 0,
      lost: 0,
      duplicated: 0,
    });
    const broken = checkTillOrders({ ...clean, service: [order(1), order(1), order(3)] }).counts;
    expect({ lost: broken.lost, duplicated: broken.duplicated }).toEqual({ lost: 1, duplicated: 1 });
  });
});

const stored = (n, total, shiftId = 1) => ({
  clientUuid: `uuid-${n}`,
  number: `R1-1-00000${n}`,
  total,
  shiftId,
});
const shownSale = (n, amount) => ({ number: `R1-1-00000${n}`, amount });

/** Two sales shown complete, one interrupted payment whose cart was gone (3), a close counting all three. */
const page = {
  shown: [shownSale(1, 3.5), shownSale(2, 1.2)],
  interrupted: [{ amount: 4.1, cartOpen: false }],
  service: [stored(1, 3.5), stored(2, 1.2), stored(3, 4.1)],
  waiting: 0,
  closings: [{ shiftId: 1, orderCount: 3 }],
};

describe("checkShownSales", () => {
  it.each([
    ["a clean run", page, []],
    [
      "an interrupted payment whose cart stayed open, paid again and shown",
      {
        ...page,
        shown: [...page.shown, shownSale(3, 4.1)],
        interrupted: [{ amount: 4.1, cartOpen: true }],
      },
      [],
    ],
    [
      "a shown sale lost, another at the service twice",
      { ...page, service: [stored(2, 1.2), stored(2, 1.2), stored(3, 4.1)] },
      [
        "the order uuid-2 is at the service 2 times",
        "the number R1-1-000002 is used by 2 orders at the service",
        "the sale R1-1-000001 was shown complete and is not at the service",
      ],
    ],
    [
      "a shown sale whose amount changed on the way",
      { ...page, service: [stored(1, 3.49), stored(2, 1.2), stored(3, 4.1)] },
      ["the sale R1-1-000001 was paid 3.5 and is at the service for 3.49"],
    ],
    [
      "an interrupted payment that landed although its cart stayed open",
      { ...page, interrupted: [{ amount: 4.1, cartOpen: true }] },
      ["the order R1-1-000003 (4.1) was never shown complete and is no interrupted payment's"],
    ],
    [
      "an interrupted payment whose cart is gone and whose order never arrived",
      { ...page, service: page.service.slice(0, 2), closings: [] },
      ["an interrupted payment of 4.1 left no open cart and never reached the service"],
    ],
    [
      "an order still waiting, and a sale that arrived in its shift after the close",
      { ...page, waiting: 1, closings: [{ shiftId: 1, orderCount: 2 }] },
      [
        "1 orders still wait on the device after the sync",
        "the shift 1 closed with 2 receipts in its Z report and holds 3",
      ],
    ],
  ])("%s", (_name, sales, problems) => {
    expect(checkShownSales(sales).problems).toEqual(problems);
  });
});
