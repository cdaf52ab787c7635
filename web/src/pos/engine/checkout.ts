import type { CartLine } from "../arithmetic/cartLine";
import { formatOrderNumber, nextOrderSequence } from "../protocol/registerSettings";
import type { PosOrder } from "../protocol/posOrder";
import type { PosBootstrap, TillCustomer } from "../protocol/tillSchemas";
import { commitCompletedSale, highestLocalSequence } from "../queue/orderQueue";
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
  // The number must never repeat, even after a crash between the queue and pos.sequence.
  const stored = Math.max(getPosSequence(), await highestLocalSequence(prefix));
  const sequence = nextOrderSequence(stored, bootstrap.lastSequence);
  const order = buildPosOrder({
    ...sale,
    clientUuid: newId(),
    shiftId: shift.id,
    number: formatOrderNumber(bootstrap.register.code, bootstrap.deviceNumber, sequence),
    cashierId: context.cashierId,
    soldOn: now(),
    pricing: bootstrap.pricing,
    invoiceToken: bootstrap.register.receiptInvoiceUrl ? newInvoiceToken() : null,
  });
  const paid = activeSale(context.openSales);
  const openSales = sale.leavesOpenSales
    ? context.openSales
    : removeOpenSale(context.openSales, paid.id, {
        id: newId(),
        now: now(),
        cashierName: context.cashierName,
      });
  await commitCompletedSale({
    order,
    device: getPosDevice(),
    openSales,
    sequence: { prefix, value: sequence },
  });
  setPosSequence(Math.max(getPosSequence(), sequence));
  return { order, openSales };
}
