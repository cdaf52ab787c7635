import { z } from "zod";
import { newId, pos, type PosDeviceRecord, type StoredOrder } from "./store.js";

export type SyncResult = {
  clientUuid: string;
  status: "accepted" | "duplicate" | "rejected";
  reason: string | null;
};

const amount = z.number().refine(Number.isFinite);
const orderShape = z.looseObject({
  clientUuid: z.string().min(1),
  shiftId: z.union([z.number(), z.string()]),
  number: z.string().min(1),
  cashierId: z.union([z.number(), z.string()]).nullish(),
  total: amount,
  lines: z.array(z.looseObject({ quantity: amount, taxPercentage: z.unknown() })),
  payments: z.array(z.looseObject({ method: z.string(), amount })),
  customer: z.looseObject({ id: z.unknown().optional(), name: z.string().nullish() }).nullish(),
});

const rejected = (clientUuid: string, reason: string): SyncResult => ({
  clientUuid,
  status: "rejected",
  reason,
});

/** Stores one order sent by a till, once per `clientUuid`, or says why it cannot. */
export function syncOrder(device: PosDeviceRecord, raw: unknown): SyncResult {
  const uuid = (raw as { clientUuid?: unknown } | null)?.clientUuid;
  const clientUuid = typeof uuid === "string" ? uuid : "";
  if (clientUuid === "") return rejected(clientUuid, "The order has no client id.");
  if (pos.orders.some((order) => order.clientUuid === clientUuid))
    return { clientUuid, status: "duplicate", reason: null };
  const parsed = orderShape.safeParse(raw);
  if (!parsed.success) return rejected(clientUuid, "The order is incomplete.");
  const order = parsed.data;
  if (order.lines.length === 0) return rejected(clientUuid, "The order has no lines.");
  const shift = pos.shifts.find(
    (entry) => entry.id === Number(order.shiftId) && entry.registerId === device.registerId,
  );
  if (!shift) return rejected(clientUuid, "The order's shift is not a shift of this register.");
  if (pos.orders.some((entry) => entry.registerId === device.registerId && entry.number === order.number))
    return rejected(clientUuid, `Another order already has the number ${order.number}.`);

  const cashier = pos.cashiers.find((entry) => entry.id === Number(order.cashierId));
  const customer = order.customer;
  if (customer && customer.id == null && customer.name) {
    const field = (key: string) => {
      const value = (customer as Record<string, unknown>)[key];
      return typeof value === "string" && value.trim() !== "" ? value.trim() : null;
    };
    pos.customers.push({
      id: newId(),
      name: customer.name,
      email: field("email"),
      taxNumber: field("taxNumber"),
      accountNumber: null,
      street: field("street"),
      postalCode: field("postalCode"),
      city: field("city"),
    });
  }
  const stored: StoredOrder = {
    ...order,
    id: newId(),
    clientUuid,
    shiftId: shift.id,
    registerId: device.registerId,
    deviceSecret: device.secret,
    cashierName: cashier?.name ?? null,
    lines: order.lines.map((line) => ({ ...line, id: newId() })),
    payments: order.payments,
  };
  pos.orders.push(stored);
  return { clientUuid, status: "accepted", reason: null };
}
