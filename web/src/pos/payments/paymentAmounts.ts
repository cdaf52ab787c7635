import { roundMoney } from "../../foundation/format/money";
import { changeDue, roundCash, type CashRounding } from "../arithmetic/cash";
import type { PaymentInput } from "../engine/posOrderBuilder";

export type PayMethod = "cash" | "creditcard" | "account" | "split";

/** The methods the payment dialog offers, the first chosen at the start. */
export function offeredMethods(
  registerMethods: string[],
  hasCustomer: boolean,
  payOnAccount: boolean,
): string[] {
  const methods = registerMethods.filter((method) => method !== "account");
  if (methods.length > 1) methods.push("split");
  if (hasCustomer && payOnAccount) methods.push("account");
  return methods;
}

/** A typed amount with a comma or a point; 0 when empty or unreadable. */
export function readTypedMoney(text: string): number {
  const value = Number(text.trim().replace(",", "."));
  return text.trim() === "" || !Number.isFinite(value) ? 0 : value;
}

export type PaymentInputs = {
  total: number;
  method: string;
  tenderedText: string;
  cardText: string;
  rounding: CashRounding;
};

export type PaymentFigures = {
  tendered: number;
  cardPart: number;
  beforeRounding: number;
  cashDue: number;
  cashRounding: number;
  change: number | null;
  terminalAmount: number;
};

export function paymentFigures({
  total,
  method,
  tenderedText,
  cardText,
  rounding,
}: PaymentInputs): PaymentFigures {
  const tendered = readTypedMoney(tenderedText);
  const cardPart = roundMoney(readTypedMoney(cardText));
  const beforeRounding = method === "split" ? roundMoney(total - cardPart) : total;
  const noCash = method === "creditcard" || method === "account";
  const cashDue = noCash ? 0 : roundCash(beforeRounding, rounding);
  const cashRounding = noCash ? 0 : roundMoney(cashDue - beforeRounding);
  const terminalAmount = method === "creditcard" ? total : method === "split" ? cardPart : 0;
  return {
    tendered,
    cardPart,
    beforeRounding,
    cashDue,
    cashRounding,
    change: changeDue(cashDue, tendered),
    terminalAmount,
  };
}

const emailPattern = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

/** An empty receipt address, or one that looks like an e-mail address. */
export function isReceiptEmail(text: string): boolean {
  const trimmed = text.trim();
  return trimmed === "" || emailPattern.test(trimmed);
}

/** Whether the sale can be completed with these figures, once the card is settled. */
export function canComplete(
  method: string,
  figures: PaymentFigures,
  total: number,
  cardSettled: boolean,
): boolean {
  if (!cardSettled) return false;
  const cashCovered = figures.cashDue === 0 || figures.change !== null;
  if (method === "creditcard" || method === "account") return true;
  if (method === "cash") return cashCovered;
  if (method === "split") return figures.cardPart > 0 && figures.cardPart <= total && cashCovered;
  return false;
}

/** The quick cash amounts after "Exact": the configured ones, else the next 5, 10, 20, 50 and 100. */
export function quickCashAmounts(cashDue: number, configured: number[]): number[] {
  const candidates =
    configured.length > 0
      ? configured
      : [5, 10, 20, 50, 100].map((step) => Math.ceil(Math.round(cashDue * 100) / (step * 100)) * step);
  const shown: number[] = [];
  for (const amount of candidates) {
    if (amount < cashDue || shown.includes(amount)) continue;
    shown.push(amount);
  }
  return shown.slice(0, configured.length > 0 ? 6 : 4);
}

/** The payments handed to the completed sale. */
export function paymentsFor(
  method: string,
  total: number,
  figures: PaymentFigures,
  terminalPaymentId: string | null,
): PaymentInput[] {
  const card = (amount: number): PaymentInput => ({
    method: "creditcard",
    amount,
    tendered: null,
    ...(terminalPaymentId ? { terminalPaymentId } : {}),
  });
  const cash = (): PaymentInput[] =>
    figures.cashDue > 0 ? [{ method: "cash", amount: figures.cashDue, tendered: figures.tendered }] : [];
  if (method === "creditcard") return [card(total)];
  if (method === "account") return [{ method: "account", amount: total, tendered: null }];
  if (method === "split") return [...(figures.cardPart > 0 ? [card(figures.cardPart)] : []), ...cash()];
  return cash();
}

/** "Visa •••• 4242": the brand with a capital and the last four digits, each when known. */
export function cardDescription(brand?: string | null, last4?: string | null): string | null {
  const parts = [
    brand ? brand.charAt(0).toUpperCase() + brand.slice(1) : null,
    last4 ? `•••• ${last4}` : null,
  ].filter((part): part is string => part !== null);
  return parts.length > 0 ? parts.join(" ") : null;
}

/** "+0.03" or "−0.02": a cash rounding as the dialog shows it. */
export function signedAdjustment(amount: number, format: (value: number) => string): string {
  return `${amount < 0 ? "−" : "+"}${format(Math.abs(amount))}`;
}

/** The refund's methods: those the sale was paid with, then the register's, without repeats. */
export function refundMethods(registerMethods: string[], paidWith: string[] | null): string[] {
  const methods: string[] = [];
  for (const method of [...(paidWith ?? []), ...registerMethods])
    if (!methods.includes(method)) methods.push(method);
  return methods.length > 0 ? methods : ["cash"];
}
