import { computeLineAmount, type LineDiscountScope } from "../../documents/public";
import { roundMoney } from "../../foundation/format/money";
import type { CartLine } from "./cartLine";
import { effectiveLineDiscount } from "./discounts";

export type Pricing = { priceIncludesTax: boolean; lineDiscountScope: LineDiscountScope };

export type Amounts = { net: number; tax: number; gross: number };

/** Net, tax and gross of a line, through the document arithmetic so a till sale and an invoice agree. */
export function posLineAmounts(line: CartLine, pricing: Pricing): Amounts {
  const { net, tax } = computeLineAmount(
    {
      quantity: String(line.quantity),
      priceUnit: String(line.unitPrice),
      discount: String(effectiveLineDiscount(line)),
      discountType: "percentage",
      taxPercentage: line.taxPercentage,
    },
    pricing.priceIncludesTax,
    { lineDiscountScope: pricing.lineDiscountScope },
  );
  return { net, tax, gross: roundMoney(net + tax) };
}

function sumTotals(amounts: Amounts[]): Amounts {
  let net = 0;
  let tax = 0;
  for (const amount of amounts) {
    net += amount.net;
    tax += amount.tax;
  }
  return { net: roundMoney(net), tax: roundMoney(tax), gross: roundMoney(net + tax) };
}

export function posCartTotals(lines: CartLine[], pricing: Pricing): Amounts {
  return sumTotals(lines.map((line) => posLineAmounts(line, pricing)));
}

const negate = (value: number) => (value === 0 ? 0 : -value);

/** The amounts of the same line with a positive quantity, negated. */
export function returnLineAmounts(line: CartLine, pricing: Pricing): Amounts {
  const amounts = posLineAmounts({ ...line, quantity: Math.abs(line.quantity) }, pricing);
  return { net: negate(amounts.net), tax: negate(amounts.tax), gross: negate(amounts.gross) };
}

export function returnTotals(lines: CartLine[], pricing: Pricing): Amounts {
  return sumTotals(lines.map((line) => returnLineAmounts(line, pricing)));
}
