import { describe, expect, it } from "vitest";
import type { CartLine } from "../arithmetic/cartLine";
import { cartDisplayMessage, readDisplayMessage } from "./displayMessage";

const pricing = { priceIncludesTax: true, lineDiscountScope: "perUnit" } as const;
const line = (fields: Partial<CartLine>): CartLine => ({
  productId: 1,
  name: "Sourdough loaf",
  ean: null,
  taxCodeId: 1,
  taxPercentage: 7,
  unitPrice: 4.2,
  quantity: 1,
  discountPercent: 0,
  ...fields,
});

describe("cartDisplayMessage", () => {
  it.each([
    ["an empty sale", [], { kind: "idle", shop: "Demo Retail GmbH" }],
    [
      "two loaves with 10 % on the line and 10 % on the sale",
      [line({ quantity: 2, discountPercent: 10, saleDiscountPercent: 10 })],
      {
        kind: "cart",
        shop: "Demo Retail GmbH",
        currency: "EUR",
        lines: [{ name: "Sourdough loaf", quantity: 2, gross: 6.8, discountPercent: 19 }],
        total: 6.8,
      },
    ],
    [
      "a weighed line keeps its unit",
      [line({ name: "Apples", unitPrice: 2, quantity: 1.25, weighed: true, unit: "kg" }), line({})],
      {
        kind: "cart",
        lines: [
          { name: "Apples", quantity: 1.25, unit: "kg", gross: 2.5, discountPercent: 0 },
          { name: "Sourdough loaf", quantity: 1, gross: 4.2, discountPercent: 0 },
        ],
        total: 6.7,
      },
    ],
  ])("%s", (_name, lines, expected) => {
    expect(cartDisplayMessage("Demo Retail GmbH", "EUR", lines, pricing)).toMatchObject(expected);
  });

  it.each([
    [{ kind: "hello" }, true],
    [{ kind: "done", total: 1 }, true],
    [{ kind: "other" }, false],
    ["cart", false],
    [null, false],
  ])("reads %j off the channel: %s", (data, accepted) => {
    expect(readDisplayMessage(data) !== null).toBe(accepted);
  });
});
