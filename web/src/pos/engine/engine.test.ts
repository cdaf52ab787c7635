import { describe, expect, it } from "vitest";
import type { CartLine } from "../arithmetic/cartLine";
import type { Pricing } from "../arithmetic/lineAmounts";
import {
  activeSale,
  joinStoredSales,
  newReturn,
  newSale,
  openSaleCount,
  removeOpenSale,
  startOpenSales,
  switchSale,
  type OpenSales,
} from "./openSales";
import { buildPosOrder, needsInvoiceToken, newInvoiceToken, type OrderInput } from "./posOrderBuilder";

const pricing: Pricing = { priceIncludesTax: true, lineDiscountScope: "perUnit" };
const line = (fields: Partial<CartLine> = {}): CartLine => ({
  productId: 1,
  name: "Sourdough loaf",
  ean: "4000",
  taxCodeId: 2,
  taxPercentage: 7,
  unitPrice: 4.2,
  quantity: 2,
  discountPercent: 0,
  ...fields,
});
const input = (fields: Partial<OrderInput> = {}): OrderInput => ({
  clientUuid: "u1",
  shiftId: 5,
  number: "R1-1-000001",
  cashierId: 1,
  soldOn: "2026-01-01T10:00:00.000Z",
  pricing,
  lines: [line()],
  payments: [{ method: "cash", amount: 8.4, tendered: 10 }],
  ...fields,
});

describe("the order record", () => {
  it("records a sale discount on the order and both discounts on each line", () => {
    const order = buildPosOrder(
      input({ lines: [line({ discountPercent: 10, saleDiscountPercent: 10, saleDiscountApproval: "tok" })] }),
    );
    expect(order).toMatchObject({ saleDiscountPercent: 10, saleDiscountApproval: "tok" });
    expect(order.lines[0]).toMatchObject({ discountPercent: 19, lineDiscountPercent: 10 });
    expect(buildPosOrder(input()).lines[0]).not.toHaveProperty("lineDiscountPercent");
  });

  it("records a refund of 2 pieces with negative quantity and amounts", () => {
    const order = buildPosOrder(
      input({
        lines: [line({ returnOfLineId: 31 })],
        refund: { of: { id: 9, number: "R1-1-000001" } },
        payments: [{ method: "cash", amount: -8.4 }],
      }),
    );
    expect(order).toMatchObject({
      subTotal: -7.85,
      taxAmount: -0.55,
      total: -8.4,
      returnOfOrderId: 9,
      returnOfNumber: "R1-1-000001",
    });
    expect(order.lines[0]).toMatchObject({
      quantity: -2,
      netAmount: -7.85,
      taxAmount: -0.55,
      grossAmount: -8.4,
      returnOfLineId: 31,
    });
    expect(order.payments[0]).toEqual({ method: "cash", amount: -8.4, tendered: null, changeGiven: null });
  });

  it("gives change on a tendered payment and leaves out keys that do not apply", () => {
    const order = buildPosOrder(input());
    expect(order.payments).toEqual([{ method: "cash", amount: 8.4, tendered: 10, changeGiven: 1.6 }]);
    for (const key of [
      "receiptEmail",
      "saleDiscountPercent",
      "returnOfOrderId",
      "returnApproval",
      "customer",
      "invoiceRequested",
      "invoiceToken",
    ])
      expect(order).not.toHaveProperty(key);
  });

  const customer = { id: 1, name: "Café Lindenhof" };
  it.each([
    ["a walk-in sale of 10", input(), true],
    [
      "a sale paid on account by a customer",
      input({ customer, payments: [{ method: "account", amount: 8.4 }] }),
      false,
    ],
    ["a sale invoiced to its customer", input({ customer, invoiceRequested: true }), false],
    ["a sale with a customer, not invoiced", input({ customer }), true],
    ["a return against a receipt", input({ refund: { of: { id: 9, number: "R1-1-000001" } } }), false],
    ["a sale of nothing", input({ lines: [] }), false],
  ])("%s gets an invoice token: %s", (_case, orderInput, needed) => {
    const order = buildPosOrder({ ...orderInput, invoiceToken: "a".repeat(32) });
    expect(order.invoiceToken !== undefined).toBe(needed);
    expect(needsInvoiceToken(order)).toBe(needed);
  });

  it("makes invoice tokens of 32 lower-case hexadecimal characters", () => {
    expect(newInvoiceToken()).toMatch(/^[0-9a-f]{32}$/);
    expect(newInvoiceToken()).not.toBe(newInvoiceToken());
  });
});

describe("open sales", () => {
  let count = 0;
  const origin = () => ({ id: `s${++count}`, now: "2026-01-01T10:00:00.000Z", cashierName: "Mia" });
  const withLines = (state: OpenSales, label: number): OpenSales => ({
    ...state,
    sales: state.sales.map((sale) => (sale.label === label ? { ...sale, lines: [line()] } : sale)),
  });
  const labels = (state: OpenSales) => state.sales.map((sale) => sale.label);

  it("starts with one empty sale and opens no second one while it is empty", () => {
    const start = startOpenSales(origin());
    expect(labels(start)).toEqual([1]);
    expect(newSale(start, origin())).toBe(start);
    expect(openSaleCount(start)).toBe(0);
  });

  it("gives a new sale the smallest free label and drops empty ones", () => {
    let state = withLines(startOpenSales(origin()), 1);
    state = withLines(newSale(state, origin()), 2);
    state = newSale(state, origin());
    expect(labels(state)).toEqual([1, 2, 3]);
    state = withLines(state, 3);
    state = removeOpenSale(state, state.sales[1]?.id ?? "", origin());
    expect(labels(state)).toEqual([1, 3]);
    state = newSale(state, origin());
    expect(labels(state)).toEqual([1, 3, 2]);
    expect(activeSale(state).label).toBe(2);
    state = switchSale(state, state.sales[0]?.id ?? "");
    expect(labels(state)).toEqual([1, 3]);
    expect(openSaleCount(state)).toBe(2);
  });

  it("opens a return even from an empty sale, and starts afresh when the last sale goes", () => {
    const start = startOpenSales(origin());
    const returning = newReturn(start, origin());
    expect(returning.sales.map((sale) => [sale.label, sale.isReturn ?? false])).toEqual([[1, true]]);
    const fresh = removeOpenSale(returning, returning.activeId ?? "", origin());
    expect(fresh.sales.map((sale) => [sale.label, sale.lines.length, sale.isReturn ?? false])).toEqual([
      [1, 0, false],
    ]);
  });

  // Sales as "id:label"; an id starting with "empty" has no lines. The active sale is marked "*".
  it.each([
    ["a page that rang up nothing takes the stored sales", "a:1 b:2*", "empty:1*", "a:1 b:2*"],
    ["a sale rung up meanwhile follows them and stays active", "a:1*", "new:1*", "a:1 new:2*"],
    ["a sale known to both is kept once", "a:1*", "a:3* new:1", "a:1* new:2"],
  ])("joins the stored open sales with the page's: %s", (_case, stored, mine, joined) => {
    const sales = (text: string): OpenSales => {
      const list = text.split(" ").map((entry) => {
        const [id = "", label = "0"] = entry.replace("*", "").split(":");
        const lines = id.startsWith("empty") ? [] : [line()];
        return { id, label: Number(label), startedAt: "", cashierName: null, lines };
      });
      const active =
        text
          .split(" ")
          .find((entry) => entry.endsWith("*"))
          ?.split(":")[0] ?? null;
      return { sales: list, activeId: active };
    };
    const shown = (state: OpenSales) =>
      state.sales.map((sale) => `${sale.id}:${sale.label}${sale.id === state.activeId ? "*" : ""}`).join(" ");
    expect(shown(joinStoredSales(sales(stored), sales(mine)))).toBe(joined);
  });
});
