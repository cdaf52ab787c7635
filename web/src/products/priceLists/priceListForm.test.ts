import { describe, expect, it } from "vitest";
import { emptyPriceListForm, priceListFormToBody, priceListToForm } from "./priceListForm";

describe("price list form", () => {
  it.each([
    [
      "empty texts and dates are null",
      {},
      {
        description: null,
        currency: null,
        discount: null,
        dateStart: null,
        dateEnd: null,
        priceListOrder: null,
      },
    ],
    ["the order is a number", { priceListOrder: "3" }, { priceListOrder: 3 }],
    ["0 stays an order", { priceListOrder: "0" }, { priceListOrder: 0 }],
    ["blank texts are null", { description: "  ", name: " Retail " }, { description: null, name: "Retail" }],
    ["the discount is sent as typed", { discount: "12.5" }, { discount: "12.5" }],
  ])("%s", (_name, patch, expected) => {
    expect(priceListFormToBody({ ...emptyPriceListForm, ...patch })).toMatchObject(expected);
  });

  it("shows null texts and a null order as empty", () => {
    const form = priceListToForm({
      name: "Retail",
      description: null,
      currency: null,
      discount: null,
      discountType: true,
      isActive: false,
      isDefault: true,
      isExecuteTriggerIgnorePrice: false,
      showAlways: false,
      priceListOrder: null,
      dateStart: null,
      dateEnd: "2026-06-30",
    });
    expect(form).toMatchObject({
      description: "",
      currency: "",
      discount: "",
      priceListOrder: "",
      dateEnd: "2026-06-30",
    });
  });
});
