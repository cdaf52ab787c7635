import { cashierSeed, productSeed } from "../pos/store.js";
import { pos, shiftReport } from "../pos/store.js";
import { inPeriod, type Period } from "./period.js";

// The point-of-sale report: the till's synced orders and shifts, after a year of closed days
// (made the same for every date, so that each period has its own figures).

export type TillReceipt = {
  registerId: number;
  cashierId: number | null;
  cashierName: string | null;
  /** ISO date and time. */
  soldOn: string;
  total: number;
  payments: Array<{ method: string; amount: number }>;
  lines: Array<{ productId: number | null; name: string; quantity: number; grossAmount: number }>;
};

export type TillShift = {
  id: number | string;
  registerId: number;
  openedOn: string;
  closedOn: string | null;
  openedBy: string | null;
  expectedCash: number | null;
  countedCash: number | null;
  difference: number | null;
};

export type TillRegister = { id: number; name: string };

const cents = (value: number) => Math.round(value * 100) / 100;
const day = 86_400_000;
/** How far back the closed days go. */
const historyDays = 400;
/** The registers that traded on the closed days. */
const historyRegisters = [1, 2];

/** A number from 0 to 2³² − 1 that only depends on the text. */
function hash(text: string): number {
  let value = 2166136261;
  for (let index = 0; index < text.length; index += 1) {
    value ^= text.charCodeAt(index);
    value = Math.imul(value, 16777619);
  }
  return value >>> 0;
}

/** The closed days' receipts and shifts from `period.from` up to yesterday. */
export function tillHistory(
  period: Period,
  now: Date = new Date(),
): { receipts: TillReceipt[]; shifts: TillShift[] } {
  const products = productSeed().filter((product) => product.salePrice !== null);
  const cashiers = cashierSeed();
  const receipts: TillReceipt[] = [];
  const shifts: TillShift[] = [];
  const today = Date.UTC(now.getUTCFullYear(), now.getUTCMonth(), now.getUTCDate());
  for (let back = historyDays; back >= 1; back -= 1) {
    const moment = new Date(today - back * day);
    const date = moment.toISOString().slice(0, 10);
    // Closed on Sundays.
    if (!inPeriod(date, period) || moment.getUTCDay() === 0) continue;
    for (const registerId of historyRegisters) {
      const seed = hash(`${date}/${registerId}`);
      const count = registerId === 1 ? 4 + (seed % 6) : 2 + (seed % 3);
      const cashier = cashiers[seed % 2] ?? null;
      // The back counter is often worked without signing in.
      const named = registerId === 1 || seed % 3 !== 0;
      let cash = 0;
      for (let index = 0; index < count; index += 1) {
        const pick = hash(`${date}/${registerId}/${index}`);
        const refund = pick % 11 === 0;
        const lines = Array.from({ length: 1 + (pick % 3) }, (_, line) => {
          const product = products[(pick >>> (line * 4)) % products.length] ?? products[0];
          const quantity = (1 + ((pick >>> (line * 3 + 8)) % 3)) * (refund ? -1 : 1);
          const price = product?.salePrice ?? 1;
          return {
            productId: product?.id ?? null,
            name: product?.name ?? "",
            quantity,
            grossAmount: cents(price * quantity),
          };
        });
        const total = cents(lines.reduce((sum, line) => sum + line.grossAmount, 0));
        const method =
          refund || pick % 5 < 2 ? "cash" : registerId === 2 && pick % 7 === 0 ? "account" : "creditcard";
        if (method === "cash") cash = cents(cash + total);
        receipts.push({
          registerId,
          cashierId: named ? (cashier?.id ?? null) : null,
          cashierName: named ? (cashier?.name ?? null) : null,
          soldOn: `${date}T${String(8 + index).padStart(2, "0")}:${String(pick % 60).padStart(2, "0")}:00Z`,
          total,
          payments: [{ method, amount: total }],
          lines,
        });
      }
      const expected = cents(150 + cash);
      const difference = [0, 0, 0, 0, -0.5, 1, -2.1, 0.2][seed % 8] ?? 0;
      shifts.push({
        id: `${date}-${registerId}`,
        registerId,
        openedOn: `${date}T07:30:00Z`,
        closedOn: `${date}T18:05:00Z`,
        openedBy: cashier?.name ?? null,
        expectedCash: expected,
        countedCash: cents(expected + difference),
        difference,
      });
    }
  }
  return { receipts, shifts };
}

/** The orders and shifts the tills sent, in the period. */
function liveTill(period: Period): { receipts: TillReceipt[]; shifts: TillShift[] } {
  const receipts = pos.orders
    .filter((order) => typeof order.soldOn === "string" && inPeriod(order.soldOn.slice(0, 10), period))
    .map((order) => ({
      registerId: order.registerId,
      cashierId: order.cashierId === null || order.cashierId === undefined ? null : Number(order.cashierId),
      cashierName: order.cashierName,
      soldOn: String(order.soldOn),
      total: order.total,
      payments: order.payments,
      lines: order.lines.map((line) => ({
        productId: line.productId === null || line.productId === undefined ? null : Number(line.productId),
        name: String(line.name ?? ""),
        quantity: Number(line.quantity ?? 0),
        grossAmount: Number(line.grossAmount ?? 0),
      })),
    }));
  const shifts = pos.shifts
    .filter((shift) => inPeriod(shift.openedOn.slice(0, 10), period))
    .map((shift) => {
      const cash = shiftReport(shift).cash;
      return {
        id: shift.id,
        registerId: shift.registerId,
        openedOn: shift.openedOn,
        closedOn: shift.closedOn,
        openedBy: null,
        expectedCash: cash.expected,
        countedCash: cash.counted,
        difference: cash.difference,
      };
    });
  return { receipts, shifts };
}

type Figures = { receipts: number; sales: number; returns: number; returnCount: number; net: number };

function figuresOf(receipts: readonly TillReceipt[]): Figures {
  const sales = cents(receipts.filter((receipt) => receipt.total >= 0).reduce((sum, r) => sum + r.total, 0));
  const refunds = receipts.filter((receipt) => receipt.total < 0);
  const returns = cents(refunds.reduce((sum, receipt) => sum + receipt.total, 0));
  return {
    receipts: receipts.length,
    sales,
    returns,
    returnCount: refunds.length,
    net: cents(sales + returns),
  };
}

function groupBy<Key>(receipts: readonly TillReceipt[], keyOf: (receipt: TillReceipt) => Key) {
  const groups = new Map<Key, TillReceipt[]>();
  for (const receipt of receipts) {
    const key = keyOf(receipt);
    const group = groups.get(key);
    if (group) group.push(receipt);
    else groups.set(key, [receipt]);
  }
  return groups;
}

/** The report's answer from the receipts and shifts of its period; `registerId` narrows both. */
export function tillSalesAnswer(
  all: { receipts: readonly TillReceipt[]; shifts: readonly TillShift[] },
  registers: readonly TillRegister[],
  registerId: number | null,
) {
  const receipts = all.receipts.filter((receipt) => registerId === null || receipt.registerId === registerId);
  const shifts = all.shifts.filter((shift) => registerId === null || shift.registerId === registerId);
  const totals = figuresOf(receipts);
  const registerName = (id: number) => registers.find((register) => register.id === id)?.name ?? `#${id}`;

  const perDay = new Map<string, number>();
  for (const receipt of receipts) {
    const date = receipt.soldOn.slice(0, 10);
    perDay.set(date, cents((perDay.get(date) ?? 0) + receipt.total));
  }
  const days = [...perDay.keys()].sort();

  const methods = new Map<string, number>();
  for (const payment of receipts.flatMap((receipt) => receipt.payments)) {
    methods.set(payment.method, cents((methods.get(payment.method) ?? 0) + payment.amount));
  }

  const sellers = new Map<
    string,
    { productId: number | null; name: string; quantity: number; gross: number }
  >();
  for (const line of receipts.flatMap((receipt) => receipt.lines)) {
    const key = line.productId === null ? `name:${line.name}` : `id:${line.productId}`;
    const entry = sellers.get(key) ?? { productId: line.productId, name: line.name, quantity: 0, gross: 0 };
    entry.quantity = Math.round((entry.quantity + line.quantity) * 1000) / 1000;
    entry.gross = cents(entry.gross + line.grossAmount);
    sellers.set(key, entry);
  }

  const closed = shifts.filter((shift) => shift.closedOn !== null && shift.difference !== null);
  return {
    tiles: {
      net: totals.net,
      sales: totals.sales,
      returns: totals.returns,
      receipts: totals.receipts,
      averageReceipt: totals.receipts === 0 ? 0 : cents(totals.net / totals.receipts),
      cashDifference: cents(closed.reduce((sum, shift) => sum + (shift.difference ?? 0), 0)),
    },
    chartData: { labels: days, values: days.map((date) => perDay.get(date) ?? 0) },
    byPaymentMethod: [...methods.entries()]
      .map(([method, amount]) => ({ method, amount }))
      .sort((a, b) => b.amount - a.amount),
    byRegister: [...groupBy(receipts, (receipt) => receipt.registerId).entries()]
      .map(([id, group]) => ({ registerId: id, name: registerName(id), ...figuresOf(group) }))
      .sort((a, b) => b.net - a.net),
    byCashier: [...groupBy(receipts, (receipt) => receipt.cashierId).entries()]
      .map(([id, group]) => ({
        cashierId: id,
        name: group.find((receipt) => receipt.cashierName)?.cashierName ?? null,
        ...figuresOf(group),
      }))
      .sort((a, b) => b.net - a.net),
    topSellers: [...sellers.values()].sort((a, b) => b.gross - a.gross).slice(0, 10),
    shifts: [...shifts]
      .sort((a, b) => b.openedOn.localeCompare(a.openedOn))
      .map((shift) => ({ ...shift, register: registerName(shift.registerId) })),
    registers: registers.map(({ id, name }) => ({ id, name })),
  };
}

export function tillSalesReport(period: Period, query: URLSearchParams, now: Date = new Date()) {
  const history = tillHistory(period, now);
  const live = liveTill(period);
  const registerId = Number(query.get("registerId")) || null;
  const registers = pos.registers
    .filter((register) => !register.archived)
    .map(({ id, name }) => ({ id, name }));
  return tillSalesAnswer(
    { receipts: [...history.receipts, ...live.receipts], shifts: [...history.shifts, ...live.shifts] },
    registers,
    registerId,
  );
}
