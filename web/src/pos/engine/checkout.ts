import type { CartLine } from "../arithmetic/cartLine";
import { formatOrderNumber } from "../protocol/registerSettings";
import type { PosOrder } from "../protocol/posOrder";
import type { PosBootstrap, TillCustomer } from "../protocol/tillSchemas";
import { commitCompletedSale } from "../queue/orderQueue";
import { getPosDevice, getPosSequence, setPosSequence } from "../till/tillDevice";
import { activeSale, removeOpenSale, type OpenSales } from "./openSales";
import { buildPosOrder, newInvoiceToken, type PaymentInput, type RefundInput } from "./posOrderBuilder";

export const NOT_OPEN = "The register is not open.";

export type SaleToComplete = {
  lines: CartLine[];
  payments: PaymentInput[];
  cashRounding?: number;
  receiptEmail?: string | null;
  refund?: RefundInput | null;
  customer?: TillCustomer | null;
  invoiceRequested?: boolean;
  /** The open sale being paid, as the cashier saw it; the active one when not given. */
  saleId?: string;
  /** A return made from the receipt, not from an open sale: the open sales stay as they are. */
  leavesOpenSales?: boolean;
};

export type CheckoutContext = {
  bootstrap: PosBootstrap | null;
  openSales: OpenSales;
  cashierId: string | number | null;
  cashierName: string | null;
  newId?: () => string;
  now?: () => string;
};

const sequenceOf = (number: string) => Number(/-(\d+)$/.exec(number)?.[1] ?? 0);

export type CheckoutResult = { order: PosOrder; openSales: OpenSales };

/**
 * Completes the active sale: numbers it, builds the order and records it durably (queue entry,
 * open sales without it, sequence) in one transaction. Resolves only once the order is on the
 * device; a storage failure rejects and nothing is recorded.
 */
export async function checkoutSale(sale: SaleToComplete, context: CheckoutContext): Promise<CheckoutResult> {
  const { bootstrap } = context;
  const shift = bootstrap?.openShift;
  if (!bootstrap || !shift) throw new Error(NOT_OPEN);
  const newId = context.newId ?? (() => crypto.randomUUID());
  const now = context.now ?? (() => new Date().toISOString());
  const prefix = `${bootstrap.register.code.toUpperCase()}-${bootstrap.deviceNumber}`;
  const soldOn = now();
  const clientUuid = newId();
  const invoiceToken = bootstrap.register.receiptInvoiceUrl ? newInvoiceToken() : null;
  const paidId = sale.saleId ?? activeSale(context.openSales).id;
  const openSales = sale.leavesOpenSales
    ? context.openSales
    : removeOpenSale(context.openSales, paidId, {
        id: newId(),
        now: soldOn,
        cashierName: context.cashierName,
      });
  // The number is taken in the transaction that records the order: two pages of one register
  // never give the same number, and a crash can neither reuse one nor sell the cart twice.
  const order = await commitCompletedSale({
    build: (sequence) =>
      buildPosOrder({
        ...sale,
        clientUuid,
        shiftId: shift.id,
        number: formatOrderNumber(bootstrap.register.code, bootstrap.deviceNumber, sequence),
        cashierId: context.cashierId,
        soldOn,
        pricing: bootstrap.pricing,
        invoiceToken,
      }),
    device: getPosDevice(),
    sequence: { prefix, floor: Math.max(getPosSequence(), bootstrap.lastSequence) },
    paidSaleId: sale.leavesOpenSales || paidId === "" ? null : paidId,
    openSales: sale.leavesOpenSales ? null : openSales,
  });
  setPosSequence(Math.max(getPosSequence(), sequenceOf(order.number)));
  return { order, openSales };
}
