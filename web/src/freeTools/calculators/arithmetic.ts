import { splitGst, type GstComponent } from "../../documents/public";
import { roundMoney } from "../../foundation/format/money";

/** Pricing of one sale. Percentages are null where their base is 0. */
export type PricingFigures = {
  cost: number;
  price: number;
  profit: number;
  marginPercent: number | null;
  markupPercent: number | null;
};

export type BreakEvenInput = {
  pricePerUnit: number;
  variableCostPerUnit: number;
  fixedCosts: number;
  targetProfit?: number;
};

export type BreakEvenResult = {
  contributionPerUnit: number;
  contributionMarginPercent: number;
  units: number;
  revenue: number;
};

export type LateFeeInput = {
  invoiceAmount: number;
  dueDate: string;
  paidDate: string;
  flatFee: number;
  percentOnce: number;
  monthlyInterestPercent: number;
};

export type LateFeeResult = {
  daysLate: number;
  flatFee: number;
  percentFee: number;
  interest: number;
  annualRatePercent: number;
  totalFee: number;
  totalDue: number;
};

export type TaxResult = { beforeTax: number; tax: number; total: number };
export type GstResult = TaxResult & { components: GstComponent[] };
export type GstDirection = "add" | "extract";

const decimalNumber = /^[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?$/;

/** A typed amount: commas and white space anywhere are dropped, then one leading "$". */
export function parseAmountInput(text: string): number | null {
  const cleaned = text.replace(/[,\s]/g, "").replace(/^\$/, "");
  if (cleaned === "" || !decimalNumber.test(cleaned)) return null;
  const value = Number(cleaned);
  return Number.isFinite(value) ? value : null;
}

export function pricingFigures(cost: number, price: number): PricingFigures {
  return {
    cost: roundMoney(cost),
    price: roundMoney(price),
    profit: roundMoney(price - cost),
    marginPercent: price === 0 ? null : ((price - cost) / price) * 100,
    markupPercent: cost === 0 ? null : ((price - cost) / cost) * 100,
  };
}

export function priceFromMargin(cost: number, marginPercent: number): PricingFigures | "margin-too-high" {
  if (marginPercent >= 100) return "margin-too-high";
  return pricingFigures(cost, roundMoney(cost / (1 - marginPercent / 100)));
}

export function priceFromMarkup(cost: number, markupPercent: number): PricingFigures {
  return pricingFigures(cost, roundMoney(cost * (1 + markupPercent / 100)));
}

/** Whole millionths of the currency, halves upward. */
export function toMicroUnits(amount: number): number {
  return Math.round(amount * 1_000_000);
}

/**
 * Whole sales that cover the fixed costs and the target profit. Counted in
 * millionths so 0.10 − 0.07 is exactly 3 cents and the division is exact.
 */
export function computeBreakEven(input: BreakEvenInput): BreakEvenResult | "no-contribution" {
  const priceMicro = toMicroUnits(input.pricePerUnit);
  const contribution = priceMicro - toMicroUnits(input.variableCostPerUnit);
  if (contribution <= 0) return "no-contribution";
  const needed = Math.max(0, toMicroUnits(input.fixedCosts) + toMicroUnits(input.targetProfit ?? 0));
  const c = BigInt(contribution);
  const units = needed === 0 ? 0 : Number((BigInt(needed) + c - 1n) / c);
  return {
    contributionPerUnit: roundMoney(contribution / 1_000_000),
    contributionMarginPercent: (contribution / priceMicro) * 100,
    units,
    revenue: roundMoney(units * input.pricePerUnit),
  };
}

const isoDate = /^(\d{4})-(\d{2})-(\d{2})$/;
const dayMs = 86_400_000;

/** Midnight UTC of a YYYY-MM-DD date that exists; null for any other text. */
function utcDay(text: string): number | null {
  const match = isoDate.exec(text);
  if (!match) return null;
  const [year, month, day] = [Number(match[1]), Number(match[2]), Number(match[3])];
  const time = Date.UTC(year, month - 1, day);
  const date = new Date(time);
  // A date that does not exist (30 February) would roll over into the next month.
  if (date.getUTCFullYear() !== year || date.getUTCMonth() !== month - 1 || date.getUTCDate() !== day) {
    return null;
  }
  return time;
}

/** Whole days from one YYYY-MM-DD date to another; null unless both exist. */
export function daysBetweenIsoDates(from: string, to: string): number | null {
  const start = utcDay(from);
  const end = utcDay(to);
  if (start === null || end === null) return null;
  return Math.round((end - start) / dayMs);
}

export function computeLateFee(input: LateFeeInput): LateFeeResult | null {
  const days = daysBetweenIsoDates(input.dueDate, input.paidDate);
  if (days === null) return null;
  const daysLate = Math.max(0, days);
  const late = daysLate > 0;
  const annualRatePercent = input.monthlyInterestPercent * 12;
  const flatFee = late ? roundMoney(input.flatFee) : 0;
  const percentFee = late ? roundMoney((input.invoiceAmount * input.percentOnce) / 100) : 0;
  const interest = late
    ? roundMoney((((input.invoiceAmount * annualRatePercent) / 100) * daysLate) / 365)
    : 0;
  const totalFee = roundMoney(flatFee + percentFee + interest);
  return {
    daysLate,
    flatFee,
    percentFee,
    interest,
    annualRatePercent,
    totalFee,
    totalDue: roundMoney(input.invoiceAmount + totalFee),
  };
}

export function addTax(amount: number, rate: number): TaxResult {
  const tax = roundMoney((amount * rate) / 100);
  return { beforeTax: roundMoney(amount), tax, total: roundMoney(amount + tax) };
}

export function extractTax(gross: number, rate: number): TaxResult {
  const beforeTax = roundMoney(gross / (1 + rate / 100));
  return { beforeTax, tax: roundMoney(gross - beforeTax), total: roundMoney(gross) };
}

export function computeGst(
  amount: number,
  rate: number,
  direction: GstDirection | string,
  intraState: boolean,
): GstResult {
  const result = direction === "add" ? addTax(amount, rate) : extractTax(amount, rate);
  return { ...result, components: splitGst(result.tax, rate, intraState) };
}
