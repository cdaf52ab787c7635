import type { TillCustomer } from "./tillSchemas";

export type PaymentMethod = "cash" | "creditcard" | "account";

export type PosPayment = {
  method: PaymentMethod;
  amount: number;
  tendered: number | null;
  changeGiven: number | null;
  terminalPaymentId?: string;
};

export type PosOrderLine = {
  /** The service's id, on orders read back from it. */
  id?: string | number;
  productId: string | number | null;
  name: string;
  ean: string | null;
  quantity: number;
  returnOfLineId?: string | number;
  unitPrice: number;
  discountPercent: number;
  lineDiscountPercent?: number;
  taxCodeId: string | number | null;
  taxPercentage: number;
  netAmount: number;
  taxAmount: number;
  grossAmount: number;
  originalUnitPrice?: number;
  discountApproval?: string;
  priceApproval?: string;
  unit?: string;
};

/** One completed sale or refund: queued on the device, synced once, printed, read back. */
export type PosOrder = {
  clientUuid: string;
  shiftId: string | number;
  number: string;
  cashierId: string | number | null;
  soldOn: string;
  subTotal: number;
  taxAmount: number;
  total: number;
  lines: PosOrderLine[];
  payments: PosPayment[];
  cashRounding: number;
  receiptEmail?: string;
  saleDiscountPercent?: number;
  saleDiscountApproval?: string;
  returnOfOrderId?: string | number;
  returnOfNumber?: string;
  returnApproval?: string;
  customer?: TillCustomer;
  invoiceRequested?: boolean;
  invoiceToken?: string;
  /** On orders read back from the service. */
  id?: string | number;
  cashierName?: string | null;
};

/** A refund: made against a sold order, or with a total below zero. */
export function isRefundOrder(order: Pick<PosOrder, "returnOfOrderId" | "total">): boolean {
  return (order.returnOfOrderId !== undefined && order.returnOfOrderId !== null) || order.total < 0;
}
