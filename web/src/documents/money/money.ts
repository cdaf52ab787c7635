// The document money arithmetic: line amounts, the GST split and document
// totals, over the foundation's money rounding and reading. Pure functions,
// shared by the document editor, the till and the free tools.

import { readAmount, roundMoney, type Amount } from "../../foundation/format/money";

export type LineDiscountScope = "perUnit" | "perRow";

export type LineOptions = {
  lineDiscountScope: LineDiscountScope;
};

export const defaultLineOptions: LineOptions = { lineDiscountScope: "perUnit" };

export type MoneyLine = {
  lineType?: number;
  quantity?: Amount;
  priceUnit?: Amount;
  discount?: Amount;
  discountType?: string | null;
  taxPercentage?: number;
  taxReverse?: boolean;
};

export type LineAmount = {
  net: number;
  tax: number;
  taxPercentage: number;
};

export type GstCategory = "CGST" | "SGST" | "IGST";

export type GstComponent = {
  category: GstCategory;
  rate: number;
  amount: number;
};

export type MoneyDocument = {
  lines: MoneyLine[];
  priceIncludesVat?: boolean;
  globalDiscountType?: string | null;
  globalDiscountValue?: number | null;
  adjustmentAmount?: number;
  amountShipping?: Amount;
  amountDeposit?: Amount;
  amountSecurityDeposit?: Amount;
  amountAdvancePaymentTotal?: Amount;
  documentSettings?: { showAdvancePayment?: unknown } | null;
};

export type DocumentTotals = {
  subtotal: number;
  discountAmount: number;
  taxAmount: number;
  total: number;
  totalCharged: number;
};

/** How the totals read a line's amounts (a cache of them, say); by default they are worked out. */
export type LineAmountOf = (line: MoneyLine, pricesIncludeTax: boolean) => LineAmount;

const PRODUCT_LINE = 1;
/** Net and tax of one product line, each rounded to cents. */
export function computeLineAmount(
  line: MoneyLine,
  pricesIncludeTax = false,
  options: LineOptions = defaultLineOptions,
): LineAmount {
  const quantity = readAmount(line.quantity);
  const price = readAmount(line.priceUnit);
  const discount = readAmount(line.discount);
  const rate = line.taxPercentage ?? 0;
  const isPercentage = line.discountType === "percentage";

  const unitDiscount =
    options.lineDiscountScope === "perRow" && !isPercentage && quantity !== 0
      ? discount / quantity
      : discount;
  const discounted = unitDiscount > 0;
  // An amount discount brings a negative (credit) price towards zero, as it
  // brings a positive price down.
  const signedAmountDiscount = price < 0 ? -unitDiscount : unitDiscount;

  if (!pricesIncludeTax) {
    let net = roundMoney(quantity * price);
    if (discounted && isPercentage) {
      net = roundMoney(net - roundMoney((net * unitDiscount) / 100));
    } else if (discounted) {
      net = roundMoney((price - signedAmountDiscount) * quantity);
    }
    return { net, tax: roundMoney((net * rate) / 100), taxPercentage: rate };
  }

  let unitDiscountMoney = 0;
  if (discounted) {
    unitDiscountMoney = isPercentage
      ? roundMoney((price * unitDiscount) / 100)
      : roundMoney(signedAmountDiscount);
  }
  const unitNet = (price - unitDiscountMoney) / (1 + rate / 100);
  return {
    net: roundMoney(unitNet * quantity),
    tax: roundMoney(((unitNet * rate) / 100) * quantity),
    taxPercentage: rate,
  };
}

/**
 * The GST components of a tax amount: IGST for an inter-state supply, else
 * CGST and SGST at half the rate each. SGST takes the rounded half and CGST the
 * rest, so the two always add up to the tax.
 */
export function splitGst(tax: number, rate: number, intraState: boolean): GstComponent[] {
  if (!intraState) return [{ category: "IGST", rate, amount: tax }];
  const sgst = roundMoney(tax / 2);
  return [
    { category: "CGST", rate: rate / 2, amount: roundMoney(tax - sgst) },
    { category: "SGST", rate: rate / 2, amount: sgst },
  ];
}

/**
 * The totals of a document. Only line nets are rounded; the results are plain
 * sums for whoever shows or sends them to round.
 *
 * A negative subtotal (a credit note) is treated as the mirror image of a
 * positive one: its tax is spread by rate share and a global discount, by
 * percentage or by amount, reduces its size, so a credit note's totals are the
 * exact negation of the same invoice's.
 */
export function computeDocumentTotals(
  document: MoneyDocument,
  options: LineOptions = defaultLineOptions,
  amountOf: LineAmountOf = (line, pricesIncludeTax) => computeLineAmount(line, pricesIncludeTax, options),
): DocumentTotals {
  let subtotal = 0;
  const netByRate = new Map<number, number>();
  const reverseNetByRate = new Map<number, number>();
  for (const line of document.lines) {
    if (line.lineType !== PRODUCT_LINE) continue;
    const { net, taxPercentage } = amountOf(line, document.priceIncludesVat === true);
    subtotal += net;
    netByRate.set(taxPercentage, (netByRate.get(taxPercentage) ?? 0) + net);
    if (line.taxReverse === true) {
      reverseNetByRate.set(taxPercentage, (reverseNetByRate.get(taxPercentage) ?? 0) + net);
    }
  }

  const discountValue = document.globalDiscountValue ?? 0;
  let discountAmount: number;
  if (document.globalDiscountType === "percentage") {
    discountAmount = discountValue > 0 ? (subtotal * discountValue) / 100 : 0;
  } else {
    discountAmount = discountValue > 0 ? discountValue : 0;
    if (subtotal < 0 && discountAmount > 0) discountAmount = -discountAmount;
  }

  const net = subtotal - discountAmount;

  let tax = 0;
  let reverseTax = 0;
  if (subtotal !== 0) {
    for (const [rate, rateNet] of netByRate) tax += (net * (rateNet / subtotal) * rate) / 100;
    for (const [rate, rateNet] of reverseNetByRate) reverseTax += (net * (rateNet / subtotal) * rate) / 100;
  }

  const adjustment = document.adjustmentAmount ?? 0;
  const shipping = readAmount(document.amountShipping);
  const deposit = readAmount(document.amountDeposit);
  const securityDeposit = readAmount(document.amountSecurityDeposit);
  const advance = readAmount(document.amountAdvancePaymentTotal);

  let advancePart = 0;
  if (document.documentSettings?.showAdvancePayment === true && advance > 0 && net > 0) {
    advancePart =
      document.priceIncludesVat === true && net + tax > 0 ? (net / (net + tax)) * advance : advance;
    advancePart = Math.min(advancePart, net);
    const factor = 1 - advancePart / net;
    tax *= factor;
    reverseTax *= factor;
  }

  const totalCharged = net - advancePart + tax - reverseTax + adjustment + shipping;
  return {
    subtotal,
    discountAmount,
    taxAmount: tax,
    total: totalCharged - deposit + securityDeposit,
    totalCharged,
  };
}
