import type { CartLine } from "../arithmetic/cartLine";
import { buildPosOrder } from "../engine/posOrderBuilder";
import type { PosOrder } from "../protocol/posOrder";
import { bootstrapSchema, type PosBootstrap } from "../protocol/tillSchemas";
import { roundMoney } from "../../foundation/format/money";

/** The start-up record of a bakery till that prints tax rows, rounds cash and prints the invoice code. */
export function fixtureBootstrap(settings: Record<string, unknown> = {}): PosBootstrap {
  return bootstrapSchema.parse({
    register: {
      id: 1,
      code: "R1",
      name: "Front counter",
      settings: { showTaxBreakdown: true, cashRoundingIncrement: 0.05, ...settings },
      receiptHeader: "Market Street 4\nHaarlem",
      receiptFooter: "Thank you — see you soon!",
      receiptInvoiceUrl: "https://till.kestrane.test/receipt-invoice/",
    },
    company: { name: "Bakkerij Zoet", taxNumber: "NL001234567B01" },
    pricing: { priceIncludesTax: true, lineDiscountScope: "perUnit" },
    currency: "EUR",
    deviceNumber: 2,
    lastSequence: 0,
    openShift: { id: 7 },
    cashiers: [{ id: 3, name: "Ann", canApprove: false }],
  });
}

const line = (fields: Partial<CartLine>): CartLine => ({
  productId: 1,
  name: "Sourdough loaf",
  ean: null,
  taxCodeId: 1,
  taxPercentage: 9,
  unitPrice: 4.2,
  quantity: 1,
  discountPercent: 0,
  ...fields,
});

/** A sale with a weighed line, a line discount under a sale discount, two tax rates and cash rounding. */
export function fixtureSale(): PosOrder {
  const lines = [
    line({ quantity: 2, saleDiscountPercent: 5 }),
    line({
      productId: 2,
      name: "Gouda, young",
      unitPrice: 12.9,
      quantity: 0.346,
      weighed: true,
      unit: "kg",
      discountPercent: 10,
      saleDiscountPercent: 5,
    }),
    line({ productId: 3, name: "Tote bag", taxPercentage: 21, unitPrice: 2.5, saleDiscountPercent: 5 }),
  ];
  const draft = buildPosOrder({
    clientUuid: "c0ffee00-0000-4000-8000-000000000001",
    shiftId: 7,
    number: "R1-2-000042",
    cashierId: 3,
    // Half past eleven on the clock of whatever zone the receipt is printed in.
    soldOn: new Date(2026, 2, 14, 11, 30).toISOString(),
    pricing: { priceIncludesTax: true, lineDiscountScope: "perUnit" },
    lines,
    payments: [],
    invoiceToken: "inv-7f3a9c",
  });
  const paid = Math.round(draft.total * 20) / 20;
  return {
    ...draft,
    cashRounding: roundMoney(paid - draft.total),
    payments: [{ method: "cash", amount: paid, tendered: 20, changeGiven: roundMoney(20 - paid) }],
    invoiceToken: "inv-7f3a9c",
  };
}
