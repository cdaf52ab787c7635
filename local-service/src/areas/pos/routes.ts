import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendJson } from "../../http/respond.js";
import type { Handler, RequestContext, Route, RouteModule } from "../../http/types.js";
import {
  cancelCardPayment,
  cardPaymentAnswer,
  findCardPayment,
  pollCardPayment,
  resetCardPayments,
  startCardPayment,
} from "./cardPayments.js";
import { partialKeep, resetFaults, withFaults } from "./faults.js";
import { posCompany } from "./seed.js";
import { syncOrder } from "./sync.js";
import {
  grantApproval,
  lastSequenceOf,
  newId,
  newSecret,
  openShiftOf,
  pair,
  pos,
  registerOf,
  resetPos,
  shiftReport,
  spendApproval,
  type PosDeviceRecord,
  type PosShift,
} from "./store.js";

const base = "/api/pos";
const RECENT_CUSTOMERS = 5;
const cardBody = z.object({ clientPaymentId: z.string().min(1), amount: z.number().positive() });
const asError = { answer: "error" } as const;

function refuse(context: RequestContext, status: number, error: string, extra: object = {}): void {
  sendJson(context.response, status, { error, ...extra });
}

/** The paired device of the request, or null once the refusal is answered. */
function deviceOf(context: RequestContext): PosDeviceRecord | null {
  const secret = context.request.headers["x-pos-device"];
  const device = pos.devices.find(
    (entry) => !entry.pending && !entry.revoked && entry.secret !== "" && entry.secret === secret,
  );
  if (!device) {
    refuse(context, 401, "This device is no longer paired to a register.", { code: "device" });
    return null;
  }
  if (!pos.moduleEnabled) {
    refuse(context, 401, "The point of sale is switched off for this company.", { code: "module" });
    return null;
  }
  device.lastSeenOn = new Date().toISOString();
  return device;
}

type Caller = { device: PosDeviceRecord; cashierId: number };

/** The device and the signed-in cashier of the request, or null once the refusal is answered. */
function cashierOf(context: RequestContext): Caller | null {
  const device = deviceOf(context);
  if (!device) return null;
  const token = context.request.headers["x-pos-session"];
  const session = typeof token === "string" ? pos.sessions.get(token) : undefined;
  if (!session || session.registerId !== device.registerId) {
    refuse(context, 401, "Your session has ended. Sign in again.", { code: "session" });
    return null;
  }
  return { device, cashierId: session.cashierId };
}

/** The register's shift named by the path, or null once the refusal is answered. */
function shiftOf(context: RequestContext, caller: Caller, open = true): PosShift | null {
  const shift = pos.shifts.find(
    (entry) => entry.id === Number(context.params.id) && entry.registerId === caller.device.registerId,
  );
  if (!shift) refuse(context, 404, "This shift does not exist.");
  else if (open && shift.status !== "open") refuse(context, 409, "This shift is already closed.");
  else return shift;
  return null;
}

const money = z.coerce.number({ error: "Give the amount as a number." }).refine(Number.isFinite, {
  error: "Give the amount as a number.",
});
const cents = (amount: number) => Math.round(amount * 100) / 100;
const text = (amount: number) => cents(amount).toFixed(2);

const pairBody = z.object({ code: z.string({ error: "Type the pairing code." }).min(1) });
const signInBody = z.object({ cashierId: z.union([z.number(), z.string()]), pin: z.string() });
const openBody = z.object({ openingFloat: money.optional() });
const approveBody = z.object({
  cashierId: z.union([z.number(), z.string()]),
  pin: z.string(),
  action: z.string(),
  subject: z.union([z.string(), z.number()]).transform(String),
});
const movementBody = z.object({
  kind: z.enum(["in", "out", "expense"], { error: "Choose cash in, cash out or paid out." }),
  amount: money.refine((amount) => amount > 0, { error: "The amount must be above zero." }),
  reason: z.string().trim().min(1, { error: "Say what the cash is for." }).max(255),
  approval: z.string().nullish(),
});
const closeBody = z.object({
  countedCash: money,
  unsyncedOrders: z.number().int().min(0).optional(),
  approval: z.string().nullish(),
  closingNote: z.string().max(500).nullish(),
});
const syncBody = z.object({ orders: z.array(z.unknown(), { error: "Send the orders as a list." }) });
const customerBody = z.object({
  name: z.string().trim().min(1, { error: "The customer needs a name." }),
  email: z.string().nullish(),
  taxNumber: z.string().nullish(),
  accountNumber: z.string().nullish(),
  street: z.string().nullish(),
  postalCode: z.string().nullish(),
  city: z.string().nullish(),
});

function approvalNeeded(context: RequestContext, action: string, subject: string, error: string): void {
  sendJson(context.response, 409, { code: "approval", action, subject, error });
}

const handlers: Array<[Route["method"], string, Handler]> = [
  [
    "POST",
    "/pair",
    async (context) => {
      const { code } = await readBody(context.request, pairBody, asError);
      const device = pair(code);
      const register = device ? registerOf(device.registerId) : undefined;
      if (!device || !register)
        refuse(context, 404, "This pairing code is not valid. Make a new one on the registers page.");
      else
        sendJson(context.response, 200, {
          secret: device.secret,
          registerCode: register.code,
          device: { number: device.number, label: device.label },
        });
    },
  ],
  [
    "GET",
    "/bootstrap",
    (context) => {
      const device = deviceOf(context);
      const register = device ? registerOf(device.registerId) : undefined;
      if (!device || !register) return;
      const shift = openShiftOf(register.id);
      sendJson(context.response, 200, {
        register,
        company: posCompany,
        pricing: { priceIncludesTax: true, lineDiscountScope: "perUnit" },
        currency: "EUR",
        deviceNumber: device.number,
        lastSequence: lastSequenceOf(device.secret),
        openShift: shift ? { id: shift.id, openedOn: shift.openedOn } : null,
        cashiers: pos.cashiers
          .filter((cashier) => cashier.active)
          .map(({ id, name, canApprove }) => ({ id, name, canApprove })),
      });
    },
  ],
  [
    "GET",
    "/catalog",
    (context) => {
      if (deviceOf(context))
        sendJson(context.response, 200, { products: pos.products, categories: pos.categories });
    },
  ],
  [
    "GET",
    "/products/:id/image",
    (context) => {
      if (!deviceOf(context)) return;
      const product = pos.products.find((entry) => entry.id === Number(context.params.id));
      if (!product?.image) {
        refuse(context, 404, "This product has no picture.");
        return;
      }
      const hue = (product.id * 47) % 360;
      const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96"><rect width="96" height="96" fill="hsl(${hue},60%,70%)"/><text x="48" y="60" font-size="40" text-anchor="middle" font-family="sans-serif">${(product.name ?? "?").slice(0, 1)}</text></svg>`;
      context.response.writeHead(200, { "Content-Type": "image/svg+xml", "Cache-Control": "no-store" });
      context.response.end(svg);
    },
  ],
  [
    "POST",
    "/sign-in",
    async (context) => {
      const device = deviceOf(context);
      if (!device) return;
      const { cashierId, pin } = await readBody(context.request, signInBody, asError);
      const cashier = pos.cashiers.find((entry) => entry.id === Number(cashierId));
      if (!cashier || !cashier.active || cashier.pin !== pin) {
        refuse(context, 403, "Wrong PIN.");
        return;
      }
      if (cashier.locked) {
        refuse(context, 403, "Too many wrong PINs. A manager sets a new PIN under Cashiers.");
        return;
      }
      const token = newSecret();
      pos.sessions.set(token, { cashierId: cashier.id, registerId: device.registerId });
      const expiresOn = new Date(Date.now() + 12 * 3600 * 1000).toISOString();
      sendJson(context.response, 200, { token, cashier: { id: cashier.id, name: cashier.name }, expiresOn });
    },
  ],
  [
    "POST",
    "/sign-out",
    (context) => {
      const token = context.request.headers["x-pos-session"];
      if (typeof token === "string") pos.sessions.delete(token);
      sendJson(context.response, 200, { signedOut: true });
    },
  ],
  [
    "POST",
    "/shifts/open",
    async (context) => {
      const caller = cashierOf(context);
      if (!caller) return;
      const { openingFloat } = await readBody(context.request, openBody, asError);
      const open = openShiftOf(caller.device.registerId);
      if (open) {
        sendJson(context.response, 200, { id: open.id, openedOn: open.openedOn });
        return;
      }
      const shift: PosShift = {
        id: newId(),
        registerId: caller.device.registerId,
        status: "open",
        openedOn: new Date().toISOString(),
        closedOn: null,
        openingFloat: cents(openingFloat ?? 0),
        movements: [],
        counted: null,
        differenceApprovedBy: null,
        closingNote: null,
        unsyncedAtClose: 0,
      };
      pos.shifts.push(shift);
      sendJson(context.response, 200, { id: shift.id, openedOn: shift.openedOn });
    },
  ],
  [
    "GET",
    "/shifts/:id/report",
    (context) => {
      const caller = cashierOf(context);
      const shift = caller && shiftOf(context, caller, false);
      if (shift) sendJson(context.response, 200, shiftReport(shift));
    },
  ],
  [
    "GET",
    "/shifts/:id/orders",
    (context) => {
      const caller = cashierOf(context);
      const shift = caller && shiftOf(context, caller, false);
      if (!shift) return;
      const orders = pos.orders.filter((order) => order.shiftId === shift.id);
      sendJson(context.response, 200, { orders: orders.map(publicOrder) });
    },
  ],
  [
    "POST",
    "/shifts/:id/cash-movements",
    async (context) => {
      const caller = cashierOf(context);
      const shift = caller && shiftOf(context, caller);
      if (!shift) return;
      const body = await readBody(context.request, movementBody, asError);
      const limit = registerOf(shift.registerId)?.settings.maxCashMovement;
      const amount = cents(body.amount);
      let approvedBy: string | null = null;
      if (typeof limit === "number" && amount > limit + 0.005) {
        const approval = spendApproval(body.approval, "cash-movement", text(amount));
        if (!approval) {
          approvalNeeded(
            context,
            "cash-movement",
            text(amount),
            `Cash in or out above ${text(limit)} needs a manager's approval.`,
          );
          return;
        }
        approvedBy = approval.approver;
      }
      shift.movements.push({ id: newId(), kind: body.kind, amount, reason: body.reason, approvedBy });
      sendJson(context.response, 200, { report: shiftReport(shift) });
    },
  ],
  [
    "POST",
    "/shifts/:id/close",
    async (context) => {
      const caller = cashierOf(context);
      const shift = caller && shiftOf(context, caller);
      if (!shift) return;
      const body = await readBody(context.request, closeBody, asError);
      const limit = registerOf(shift.registerId)?.settings.maxCashDifference;
      const counted = cents(body.countedCash);
      const difference = cents(counted - shiftReport(shift).cash.expected);
      let approvedBy: string | null = null;
      if (typeof limit === "number" && Math.abs(difference) > limit + 0.005) {
        const approval = spendApproval(body.approval, "cash-difference", text(difference));
        if (!approval) {
          approvalNeeded(
            context,
            "cash-difference",
            text(difference),
            `A difference above ${text(limit)} needs a manager's approval.`,
          );
          return;
        }
        approvedBy = approval.approver;
      }
      Object.assign(shift, {
        status: "closed",
        closedOn: new Date().toISOString(),
        counted,
        differenceApprovedBy: approvedBy,
        closingNote: body.closingNote?.trim() || null,
        unsyncedAtClose: body.unsyncedOrders ?? 0,
      });
      sendJson(context.response, 200, { report: shiftReport(shift) });
    },
  ],
  [
    "POST",
    "/approve",
    async (context) => {
      if (!cashierOf(context)) return;
      const body = await readBody(context.request, approveBody, asError);
      const approver = pos.cashiers.find((entry) => entry.id === Number(body.cashierId));
      if (!approver || approver.pin !== body.pin) refuse(context, 403, "Wrong PIN.");
      else if (!approver.canApprove) refuse(context, 403, `${approver.name} may not approve.`);
      else {
        const approval = grantApproval(body.action, body.subject, approver.name);
        sendJson(context.response, 200, { token: approval.token, approver: { name: approver.name } });
      }
    },
  ],
  [
    "POST",
    "/orders/sync",
    async (context) => {
      const device = deviceOf(context);
      if (!device) return;
      const { orders } = await readBody(context.request, syncBody, asError);
      const keep = partialKeep(context.url.pathname, device.secret);
      const taken = keep === null ? orders : orders.slice(0, keep);
      sendJson(context.response, 200, { results: taken.map((order) => syncOrder(device, order)) });
    },
  ],
  [
    "GET",
    "/orders/lookup",
    (context) => {
      const caller = cashierOf(context);
      if (!caller) return;
      const number = (context.url.searchParams.get("number") ?? "").trim().toUpperCase();
      const order = pos.orders.find(
        (entry) => entry.number === number && entry.registerId === caller.device.registerId,
      );
      if (!order) {
        refuse(context, 404, `No receipt ${number} on this register.`);
        return;
      }
      const returnable: Record<string, number> = {};
      for (const line of order.lines) {
        const returned = pos.orders
          .flatMap((entry) => entry.lines)
          .filter((entry) => entry.returnOfLineId === line.id)
          .reduce((sum, entry) => sum + Math.abs(Number(entry.quantity)), 0);
        returnable[line.id] = Math.max(0, Math.round((Number(line.quantity) - returned) * 1000) / 1000);
      }
      sendJson(context.response, 200, { order: publicOrder(order), returnable });
    },
  ],
  [
    "GET",
    "/customers",
    (context) => {
      if (!cashierOf(context)) return;
      const query = (context.url.searchParams.get("q") ?? "").trim().toLowerCase();
      // An empty query lists the most recent customers first.
      const customers =
        query === ""
          ? pos.customers.slice(-RECENT_CUSTOMERS).reverse()
          : pos.customers.filter((customer) =>
              [customer.name, customer.email, customer.accountNumber, customer.taxNumber].some((field) =>
                field?.toLowerCase().includes(query),
              ),
            );
      sendJson(context.response, 200, { customers });
    },
  ],
  [
    "GET",
    "/customers/:id",
    (context) => {
      if (!cashierOf(context)) return;
      const customer = pos.customers.find((entry) => entry.id === Number(context.params.id));
      if (customer) sendJson(context.response, 200, { customer });
      else refuse(context, 404, "This customer does not exist.");
    },
  ],
  [
    "PUT",
    "/customers/:id",
    async (context) => {
      if (!cashierOf(context)) return;
      const customer = pos.customers.find((entry) => entry.id === Number(context.params.id));
      if (!customer) {
        refuse(context, 404, "This customer does not exist.");
        return;
      }
      const body = await readBody(context.request, customerBody, asError);
      Object.assign(customer, {
        name: body.name,
        email: body.email ?? null,
        taxNumber: body.taxNumber ?? null,
        accountNumber: body.accountNumber ?? customer.accountNumber,
        street: body.street ?? null,
        postalCode: body.postalCode ?? null,
        city: body.city ?? null,
      });
      sendJson(context.response, 200, { customer });
    },
  ],
  [
    "POST",
    "/card-payments",
    async (context) => {
      const caller = cashierOf(context);
      if (!caller) return;
      const body = await readBody(context.request, cardBody, asError);
      if (!registerOf(caller.device.registerId)?.settings.cardTerminal) {
        refuse(context, 409, "This register has no card terminal.");
        return;
      }
      const payment = startCardPayment(caller.device.registerId, body.clientPaymentId, body.amount);
      sendJson(context.response, 200, cardPaymentAnswer(payment));
    },
  ],
  [
    "GET",
    "/card-payments/:id",
    (context) => {
      const caller = cashierOf(context);
      if (!caller) return;
      const payment = findCardPayment(caller.device.registerId, context.params.id ?? "");
      if (payment) sendJson(context.response, 200, cardPaymentAnswer(pollCardPayment(payment)));
      else refuse(context, 404, "This card payment does not exist.");
    },
  ],
  [
    "POST",
    "/card-payments/:id/cancel",
    (context) => {
      const caller = cashierOf(context);
      if (!caller) return;
      const payment = findCardPayment(caller.device.registerId, context.params.id ?? "");
      if (payment) sendJson(context.response, 200, cardPaymentAnswer(cancelCardPayment(payment)));
      else refuse(context, 404, "This card payment does not exist.");
    },
  ],
  [
    "GET",
    "/customers/:id/prices",
    (context) => {
      if (!cashierOf(context)) return;
      const list = pos.priceLists[Number(context.params.id)];
      sendJson(context.response, 200, {
        priceListId: list?.id ?? null,
        priceListName: list?.name ?? null,
        prices: list?.prices ?? {},
      });
    },
  ],
];

/** An order as the till reads it back: without the device credential it came with. */
function publicOrder(order: (typeof pos.orders)[number]) {
  const { deviceSecret: _secret, registerId: _register, ...rest } = order;
  return rest;
}

/** The till's own protocol: device secret plus cashier session, no user sign-in. */
export const posTill: RouteModule = {
  name: "pos",
  routes: handlers.map(([method, path, handler]) => ({
    method,
    path: `${base}${path}`,
    handler: withFaults(handler),
  })),
  reset: () => {
    resetFaults();
    resetPos();
    resetCardPayments();
  },
};
