import { randomBytes } from "node:crypto";
import {
  cashierSeed,
  categorySeed,
  customerPriceLists,
  customerSeed,
  openShiftSeed,
  productSeed,
  registerSeed,
  type PosCashier,
  type PosRegister,
} from "./seed.js";
export { cashierSeed, productSeed } from "./seed.js";

export type PosDeviceRecord = {
  id: number;
  /** Empty while a pairing code waits to be typed. */
  secret: string;
  registerId: number;
  number: number;
  label: string | null;
  revoked: boolean;
  revokedOn: string | null;
  pending: boolean;
  pairingCode: string | null;
  pairingCodeExpiresOn: string | null;
  lastSeenOn: string | null;
};

/** How long a pairing code can be typed. */
export const PAIRING_CODE_MINUTES = 15;

export type CashMovement = {
  id: number;
  kind: "in" | "out" | "expense";
  amount: number;
  reason: string;
  approvedBy: string | null;
};

export type PosShift = {
  id: number;
  registerId: number;
  status: "open" | "closed";
  openedOn: string;
  closedOn: string | null;
  openingFloat: number;
  movements: CashMovement[];
  counted: number | null;
  differenceApprovedBy: string | null;
  closingNote: string | null;
  unsyncedAtClose: number;
};

/** A synced order as the device sent it, with the service's ids. */
export type StoredOrder = Record<string, unknown> & {
  id: number;
  clientUuid: string;
  number: string;
  shiftId: number;
  registerId: number;
  deviceSecret: string;
  cashierName: string | null;
  total: number;
  lines: Array<Record<string, unknown> & { id: number }>;
  payments: Array<{ method: string; amount: number }>;
};

export type Approval = { token: string; action: string; subject: string; approver: string; used: boolean };

type State = {
  registers: PosRegister[];
  cashiers: PosCashier[];
  products: ReturnType<typeof productSeed>;
  categories: ReturnType<typeof categorySeed>;
  customers: ReturnType<typeof customerSeed>;
  priceLists: ReturnType<typeof customerPriceLists>;
  devices: PosDeviceRecord[];
  sessions: Map<string, { cashierId: number; registerId: number }>;
  shifts: PosShift[];
  orders: StoredOrder[];
  approvals: Approval[];
  moduleEnabled: boolean;
  nextId: number;
};

function seedState(): State {
  const shift = openShiftSeed();
  return {
    registers: registerSeed(),
    cashiers: cashierSeed(),
    products: productSeed(),
    categories: categorySeed(),
    customers: customerSeed(),
    priceLists: customerPriceLists(),
    devices: [],
    sessions: new Map([[newSecret(), { cashierId: shift.signedInCashierId, registerId: shift.registerId }]]),
    shifts: [
      {
        id: 1,
        registerId: shift.registerId,
        status: "open",
        openedOn: shift.openedOn,
        closedOn: null,
        openingFloat: shift.openingFloat,
        movements: [],
        counted: null,
        differenceApprovedBy: null,
        closingNote: null,
        unsyncedAtClose: 0,
      },
    ],
    orders: [],
    approvals: [],
    moduleEnabled: true,
    nextId: 100,
  };
}

export const newSecret = () => randomBytes(24).toString("hex");

export let pos = seedState();

export function resetPos(): void {
  pos = seedState();
}

export const newId = () => ++pos.nextId;

export function registerOf(id: number): PosRegister | undefined {
  return pos.registers.find((register) => register.id === id);
}

export function registerByCode(code: string): PosRegister | undefined {
  return pos.registers.find((register) => !register.archived && register.code === code.toUpperCase());
}

/** A device record of the register, numbered after the ones it already has. */
export function addDevice(registerId: number, fields: Partial<PosDeviceRecord>): PosDeviceRecord {
  const number = pos.devices.filter((device) => device.registerId === registerId).length + 1;
  const device: PosDeviceRecord = {
    id: newId(),
    secret: "",
    registerId,
    number,
    label: null,
    revoked: false,
    revokedOn: null,
    pending: false,
    pairingCode: null,
    pairingCodeExpiresOn: null,
    lastSeenOn: null,
    ...fields,
  };
  pos.devices.push(device);
  return device;
}

/** A one-time code that pairs a device to the register: a pending device until it is typed. */
export function issuePairingCodeFor(registerId: number, now: Date = new Date()): PosDeviceRecord {
  const expires = new Date(now.getTime() + PAIRING_CODE_MINUTES * 60_000);
  return addDevice(registerId, {
    pending: true,
    pairingCode: randomBytes(4).toString("hex").toUpperCase(),
    pairingCodeExpiresOn: expires.toISOString(),
  });
}

export function issuePairingCode(registerId: number): string {
  return issuePairingCodeFor(registerId).pairingCode ?? "";
}

/** Turns the pending device of a valid code into a paired one; null for an unknown, used or expired code. */
export function pair(code: string, now: Date = new Date()): PosDeviceRecord | null {
  const typed = code.trim().toUpperCase();
  const device = pos.devices.find(
    (entry) => entry.pending && !entry.revoked && entry.pairingCode === typed && typed !== "",
  );
  if (!device || (device.pairingCodeExpiresOn !== null && device.pairingCodeExpiresOn <= now.toISOString()))
    return null;
  if (registerOf(device.registerId)?.archived) return null;
  Object.assign(device, {
    secret: newSecret(),
    pending: false,
    pairingCode: null,
    label: device.label ?? `Till ${device.number}`,
    lastSeenOn: now.toISOString(),
  });
  return device;
}

export function openShiftOf(registerId: number): PosShift | undefined {
  return pos.shifts.find((shift) => shift.registerId === registerId && shift.status === "open");
}

/** The trailing sequence of an order number ("R1-1-000042" is 42). */
export function sequenceOf(number: string): number {
  const found = /-(\d+)$/.exec(number);
  return found ? Number(found[1]) : 0;
}

export function lastSequenceOf(secret: string): number {
  return pos.orders
    .filter((order) => order.deviceSecret === secret)
    .reduce((highest, order) => Math.max(highest, sequenceOf(order.number)), 0);
}

/** Issues an approval for one action on one subject; spent by its first use. */
export function grantApproval(action: string, subject: string, approver: string): Approval {
  const approval = { token: newSecret(), action, subject, approver, used: false };
  pos.approvals.push(approval);
  return approval;
}

export function spendApproval(token: unknown, action: string, subject: string): Approval | null {
  const approval = pos.approvals.find(
    (entry) => entry.token === token && !entry.used && entry.action === action && entry.subject === subject,
  );
  if (!approval) return null;
  approval.used = true;
  return approval;
}

const cents = (amount: number) => Math.round(amount * 100) / 100;

/** The shift's figures as reports, movements and the close answer them. */
export function shiftReport(shift: PosShift) {
  const register = registerOf(shift.registerId);
  const orders = pos.orders.filter((order) => order.shiftId === shift.id);
  const byRate = new Map<number, { rate: number; net: number; tax: number }>();
  for (const order of orders) {
    for (const line of order.lines) {
      const rate = Number(line.taxPercentage ?? 0);
      const entry = byRate.get(rate) ?? { rate, net: 0, tax: 0 };
      entry.net = cents(entry.net + Number(line.netAmount ?? 0));
      entry.tax = cents(entry.tax + Number(line.taxAmount ?? 0));
      byRate.set(rate, entry);
    }
  }
  const byPaymentMethod: Record<string, number> = {};
  for (const order of orders) {
    for (const payment of order.payments) {
      byPaymentMethod[payment.method] = cents((byPaymentMethod[payment.method] ?? 0) + payment.amount);
    }
  }
  const returns = orders.filter((order) => order.total < 0);
  const taken = byPaymentMethod.cash ?? 0;
  const moved = shift.movements.reduce(
    (sum, movement) => sum + (movement.kind === "in" ? movement.amount : -movement.amount),
    0,
  );
  const expected = cents(shift.openingFloat + taken + moved);
  const sorted = [...orders].sort((a, b) => sequenceOf(a.number) - sequenceOf(b.number));
  return {
    shift: { id: shift.id, status: shift.status, openedOn: shift.openedOn, closedOn: shift.closedOn },
    register: { code: register?.code ?? "", name: register?.name ?? "" },
    orderCount: orders.length,
    firstNumber: sorted[0]?.number ?? null,
    lastNumber: sorted.at(-1)?.number ?? null,
    byTaxRate: [...byRate.values()].sort((a, b) => a.rate - b.rate),
    gross: cents(orders.reduce((sum, order) => sum + order.total, 0)),
    returns: { count: returns.length, total: cents(returns.reduce((sum, order) => sum + order.total, 0)) },
    byPaymentMethod,
    cashRounding: cents(orders.reduce((sum, order) => sum + Number(order.cashRounding ?? 0), 0)),
    cash: {
      openingFloat: shift.openingFloat,
      taken,
      movements: shift.movements,
      expected,
      counted: shift.counted,
      difference: shift.counted === null ? null : cents(shift.counted - expected),
      differenceApprovedBy: shift.differenceApprovedBy,
      closingNote: shift.closingNote,
    },
    approvals: [],
    invoicedApart: [],
    summaryInvoice: null,
    issues:
      shift.unsyncedAtClose > 0
        ? [`${shift.unsyncedAtClose} receipt(s) had not reached the server when the register closed.`]
        : [],
  };
}

export type ShiftReport = ReturnType<typeof shiftReport>;
