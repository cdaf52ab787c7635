import { roundMoney } from "../../foundation/format/money";
import type { PosOrder, PosOrderLine } from "../protocol/posOrder";

export type TaxBreakdownRow = { rate: number; net: number; tax: number };

/** Net and tax per tax percentage, in the order in which the rates first occur on the lines. */
export function taxBreakdown(lines: PosOrderLine[]): TaxBreakdownRow[] {
  const rows = new Map<number, TaxBreakdownRow>();
  for (const line of lines) {
    const row = rows.get(line.taxPercentage) ?? { rate: line.taxPercentage, net: 0, tax: 0 };
    row.net = roundMoney(row.net + line.netAmount);
    row.tax = roundMoney(row.tax + line.taxAmount);
    rows.set(line.taxPercentage, row);
  }
  return [...rows.values()];
}

/** The line's own discount: the one typed on the line when the sale also had one. */
export function ownLineDiscount(line: PosOrderLine): number {
  return line.lineDiscountPercent ?? line.discountPercent;
}

/** What the customer paid or got back once cash rounding is applied. */
export function amountAfterRounding(order: Pick<PosOrder, "total" | "cashRounding">): number {
  return roundMoney(order.total + order.cashRounding);
}

export function changeGiven(order: Pick<PosOrder, "payments">): number {
  return roundMoney(order.payments.reduce((sum, payment) => sum + (payment.changeGiven ?? 0), 0));
}

/** The receipt-invoice address for the code on the receipt, or null when there is none to print. */
export function receiptInvoiceLink(
  baseUrl: string | null | undefined,
  token: string | undefined,
): string | null {
  if (!baseUrl || !token) return null;
  return `${baseUrl.replace(/\/+$/, "")}/${token}`;
}

/** The sale was invoiced to its customer, or put on their account: the invoice is the tax document. */
export function invoicedToCustomer(
  order: Pick<PosOrder, "customer" | "invoiceRequested" | "payments">,
): boolean {
  if (!order.customer) return false;
  return order.invoiceRequested === true || order.payments.some((payment) => payment.method === "account");
}
