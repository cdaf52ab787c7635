import { effectiveLineDiscount } from "../arithmetic/discounts";
import type { CartLine } from "../arithmetic/cartLine";
import {
  posCartTotals,
  posLineAmounts,
  returnLineAmounts,
  returnTotals,
  type Pricing,
} from "../arithmetic/lineAmounts";
import type { PaymentMethod, PosOrder, PosOrderLine, PosPayment } from "../protocol/posOrder";
import type { TillCustomer } from "../protocol/tillSchemas";
import { roundMoney } from "../../foundation/format/money";

export type PaymentInput = {
  method: PaymentMethod;
  amount: number;
  tendered?: number | null;
  terminalPaymentId?: string;
};

/** A return against a receipt names the sold order; one without a receipt carries the approval. */
export type RefundInput = { of: { id: string | number; number: string } } | { approval: string };

export type OrderInput = {
  clientUuid: string;
  shiftId: string | number;
  number: string;
  cashierId: string | number | null;
  soldOn: string;
  pricing: Pricing;
  lines: CartLine[];
  payments: PaymentInput[];
  cashRounding?: number;
  receiptEmail?: string | null;
  refund?: RefundInput | null;
  customer?: TillCustomer | null;
  invoiceRequested?: boolean;
  /** Set when the register prints an invoice code and the order needs one. */
  invoiceToken?: string | null;
};

/** 32 lower-case hexadecimal characters from 16 random bytes. */
export function newInvoiceToken(): string {
  const bytes = crypto.getRandomValues(new Uint8Array(16));
  return Array.from(bytes, (byte) => byte.toString(16).padStart(2, "0")).join("");
}

export function needsInvoiceToken(
  order: Pick<PosOrder, "returnOfOrderId" | "total" | "customer" | "invoiceRequested" | "payments">,
): boolean {
  if (order.returnOfOrderId !== undefined || order.total <= 0) return false;
  if (order.customer && (order.invoiceRequested || order.payments.some((p) => p.method === "account")))
    return false;
  return true;
}

const negate = (value: number) => (value === 0 ? 0 : -value);

function orderLine(line: CartLine, pricing: Pricing, refund: boolean): PosOrderLine {
  const amounts = refund ? returnLineAmounts(line, pricing) : posLineAmounts(line, pricing);
  const built: PosOrderLine = {
    productId: line.productId,
    name: line.name,
    ean: line.ean,
    quantity: refund ? negate(Math.abs(line.quantity)) : line.quantity,
    unitPrice: line.unitPrice,
    discountPercent: effectiveLineDiscount(line),
    taxCodeId: line.taxCodeId,
    taxPercentage: line.taxPercentage,
    netAmount: amounts.net,
    taxAmount: amounts.tax,
    grossAmount: amounts.gross,
  };
  if (line.returnOfLineId !== undefined) built.returnOfLineId = line.returnOfLineId;
  if ((line.saleDiscountPercent ?? 0) > 0) built.lineDiscountPercent = line.discountPercent;
  if (line.originalUnitPrice !== undefined) built.originalUnitPrice = line.originalUnitPrice;
  if (line.discountApproval !== undefined) built.discountApproval = line.discountApproval;
  if (line.priceApproval !== undefined) built.priceApproval = line.priceApproval;
  if (line.unit !== undefined) built.unit = line.unit;
  return built;
}

function payment(input: PaymentInput): PosPayment {
  const tendered = input.tendered ?? null;
  return {
    method: input.method,
    amount: input.amount,
    tendered,
    changeGiven: tendered === null ? null : roundMoney(tendered - input.amount),
    ...(input.terminalPaymentId ? { terminalPaymentId: input.terminalPaymentId } : {}),
  };
}

/** The order record of a paid cart, field by field; keys that do not apply are left out. */
export function buildPosOrder(input: OrderInput): PosOrder {
  const refund = input.refund ?? null;
  const isRefund = refund !== null;
  const totals = isRefund
    ? returnTotals(input.lines, input.pricing)
    : posCartTotals(input.lines, input.pricing);
  const order: PosOrder = {
    clientUuid: input.clientUuid,
    shiftId: input.shiftId,
    number: input.number,
    cashierId: input.cashierId,
    soldOn: input.soldOn,
    subTotal: totals.net,
    taxAmount: totals.tax,
    total: totals.gross,
    lines: input.lines.map((line) => orderLine(line, input.pricing, isRefund)),
    payments: input.payments.map(payment),
    cashRounding: input.cashRounding ?? 0,
  };
  if (input.receiptEmail) order.receiptEmail = input.receiptEmail;
  const first = input.lines[0];
  if (!isRefund && first && (first.saleDiscountPercent ?? 0) > 0) {
    order.saleDiscountPercent = first.saleDiscountPercent;
    if (first.saleDiscountApproval) order.saleDiscountApproval = first.saleDiscountApproval;
  }
  if (refund && "of" in refund) {
    order.returnOfOrderId = refund.of.id;
    order.returnOfNumber = refund.of.number;
  } else if (refund) order.returnApproval = refund.approval;
  if (input.customer) {
    order.customer = input.customer;
    order.invoiceRequested = input.invoiceRequested ?? false;
  }
  if (input.invoiceToken && needsInvoiceToken(order)) order.invoiceToken = input.invoiceToken;
  return order;
}
