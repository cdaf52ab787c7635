import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { Handler, RequestContext, Route, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { kindOf, registerKinds, settingDefaults } from "./registerKinds.js";
import type { PosRegister } from "./seed.js";
import { addDevice, issuePairingCodeFor, newId, newSecret, openShiftOf, pos, registerOf } from "./store.js";

const base = "/api/v1/pos";
const asForm = { status: 422 } as const;

const signedIn =
  (handler: Handler): Handler =>
  async (context: RequestContext) => {
    if (requireUser(context) !== null) await handler(context);
  };

const idParam = (context: RequestContext) => {
  const text = context.params.id ?? "";
  return /^\d+$/.test(text) ? Number(text) : Number.NaN;
};

/** The live register of the path, or null once the 404 is answered. */
function registerAt(context: RequestContext): PosRegister | null {
  const register = registerOf(idParam(context));
  if (register && !register.archived) return register;
  sendError(context.response, 404, "This register does not exist.");
  return null;
}

const name = z
  .string({ error: "Give the register a name." })
  .trim()
  .min(1, "Give the register a name.")
  .max(60, "Keep the name to 60 characters.");
const code = z
  .string({ error: "Give the register a code." })
  .trim()
  .transform((value) => value.toUpperCase())
  .refine((value) => /^[A-Z0-9]{1,10}$/.test(value), "The code is 1 to 10 letters or digits.");
const createBody = z.object({
  name,
  code,
  kind: z
    .string({ error: "Choose what the register sells." })
    .refine((value) => kindOf(value) !== undefined, "Choose what the register sells."),
});
const renameBody = z.object({ name, code });
const deviceBody = z.object({ label: z.string().trim().max(60).nullish() });

const cashierName = z
  .string({ error: "Give the cashier a name." })
  .trim()
  .min(1, "Give the cashier a name.")
  .max(60, "Keep the name to 60 characters.");
const pin = z.string().regex(/^\d{4,6}$/, "The PIN is 4 to 6 digits.");
const cashierFields = {
  name: cashierName,
  active: z.boolean().default(true),
  canApprove: z.boolean().default(false),
};
const newCashierBody = z.object({
  ...cashierFields,
  pin: z.string({ error: "Give the cashier a PIN." }).pipe(pin),
});
const cashierBody = z.object({ ...cashierFields, pin: pin.optional() });

const amount = z.number().min(0, "Amounts cannot be below zero.").nullable();
const prefixes = z.array(z.string().regex(/^\d{2}$/, "A label prefix is two digits, like 21."));
const optionalId = z.union([z.number(), z.string()]).nullable();
const settingsBody = z
  .object({
    kind: z.string().nullable(),
    categoryIds: z.array(z.union([z.number(), z.string()])),
    paymentMethods: z.array(z.enum(["cash", "creditcard"])),
    quickTenders: z.array(z.number().positive("Quick cash buttons are amounts above zero.")),
    defaultOpeningFloat: amount,
    maxCashDifference: amount,
    maxCashMovement: amount,
    maxLineDiscountPercent: z
      .number()
      .min(0, "The largest line discount is between 0 and 100 %.")
      .max(100, "The largest line discount is between 0 and 100 %."),
    cashRoundingIncrement: z.number().positive().nullable(),
    cashRoundingMode: z.enum(["nearest", "down"]),
    autoPrint: z.boolean(),
    showTaxBreakdown: z.boolean(),
    allowPriceOverride: z.boolean(),
    allowPayOnAccount: z.boolean(),
    showProductImages: z.boolean(),
    emailReceipts: z.boolean(),
    invoiceQr: z.boolean(),
    embeddedBarcodes: z.boolean(),
    upcPriceCheckDigit: z.boolean(),
    scaleEnabled: z.boolean(),
    cashDrawer: z.boolean(),
    weightBarcodePrefixes: prefixes,
    priceBarcodePrefixes: prefixes,
    scaleBaudRate: z.number().int().positive(),
    scaleRequest: z.string().max(10, "The scale's command is at most 10 characters.").nullable(),
    receiptPrinter: z.enum(["browser", "usb", "serial", "network"]),
    printerBaudRate: z.number().int().positive(),
    printerColumns: z.number().int().positive(),
    cardTerminal: z.object({ extensionId: z.string(), terminalId: z.string(), label: z.string() }).nullable(),
    priceListId: optionalId,
    warehouseId: optionalId,
    catalogId: optionalId,
    receiptHeader: z.string().max(500, "Keep the receipt header to 500 characters.").nullable(),
    receiptFooter: z.string().max(500, "Keep the receipt footer to 500 characters.").nullable(),
  })
  .partial();

const terminalsByExtension: Record<string, Array<{ id: string; label: string; status: string | null }>> = {
  stripe_terminal: [
    { id: "tmr_counter", label: "Counter reader", status: "online" },
    { id: "tmr_mobile", label: "Mobile reader", status: "offline" },
  ],
};

const settingsOptions = () => ({
  kinds: registerKinds,
  priceLists: [
    { value: "7", label: "Trade prices", currency: "EUR" },
    { value: "8", label: "Staff prices", currency: null },
  ],
  warehouses: [
    { value: "1", label: "Main warehouse" },
    { value: "2", label: "Shop floor" },
  ],
  catalogs: [{ value: "1", label: "Café menu" }],
  categories: pos.categories.map((category) => ({ value: String(category.id), label: category.name })),
  inventoryEnabled: true,
  cardTerminalExtensions: [{ value: "stripe_terminal", label: "Stripe Terminal" }],
});

function settingsAnswer(register: PosRegister) {
  return {
    register: { id: register.id, name: register.name, code: register.code, kind: register.kind },
    settings: {
      ...structuredClone(settingDefaults),
      ...structuredClone(register.settings),
      receiptHeader: register.receiptHeader,
      receiptFooter: register.receiptFooter,
    },
    options: settingsOptions(),
  };
}

const cents = (value: number) => Math.round(value * 100) / 100;

function registerRow(register: PosRegister) {
  const shift = openShiftOf(register.id);
  const orders = shift ? pos.orders.filter((order) => order.shiftId === shift.id) : [];
  const signedIn = new Set<string>();
  for (const session of pos.sessions.values()) {
    const cashier = pos.cashiers.find((entry) => entry.id === session.cashierId);
    if (session.registerId === register.id && cashier) signedIn.add(cashier.name);
  }
  return {
    id: register.id,
    name: register.name,
    code: register.code,
    kind: register.kind,
    deviceCount: pos.devices.filter(
      (device) => device.registerId === register.id && !device.pending && !device.revoked,
    ).length,
    hasOpenShift: shift !== undefined,
    openShift: shift
      ? {
          openedOn: shift.openedOn,
          openingFloat: shift.openingFloat,
          total: cents(orders.reduce((sum, order) => sum + order.total, 0)),
          receipts: orders.length,
          signedIn: [...signedIn],
          currency: "EUR",
        }
      : null,
  };
}

function codeTaken(code: string, except: number | null): boolean {
  return pos.registers.some(
    (register) => !register.archived && register.code === code && register.id !== except,
  );
}

const deviceRow = (device: (typeof pos.devices)[number]) => ({
  id: device.id,
  label: device.label,
  deviceNumber: device.number,
  pending: device.pending,
  pairingCodeExpiresOn: device.pending ? device.pairingCodeExpiresOn : null,
  lastSeenOn: device.lastSeenOn,
  revokedOn: device.revokedOn,
});

const cashierRow = ({ pin: _pin, ...cashier }: (typeof pos.cashiers)[number]) => cashier;

function revoke(device: (typeof pos.devices)[number]): void {
  if (device.revoked) return;
  Object.assign(device, { revoked: true, revokedOn: new Date().toISOString(), pairingCode: null });
}

const routes: Array<[Route["method"], string, Handler]> = [
  [
    "GET",
    "/registers",
    ({ response }) =>
      sendJson(response, 200, {
        registers: pos.registers.filter((register) => !register.archived).map(registerRow),
        kinds: registerKinds,
      }),
  ],
  [
    "POST",
    "/registers",
    async ({ request, response }) => {
      const body = await readBody(request, createBody, asForm);
      if (codeTaken(body.code, null))
        return sendError(response, 422, `Another register already uses the code ${body.code}.`);
      const register: PosRegister = {
        id: newId(),
        code: body.code,
        name: body.name,
        kind: body.kind,
        archived: false,
        settings: structuredClone(kindOf(body.kind)?.defaults ?? {}),
        receiptHeader: null,
        receiptFooter: null,
        receiptInvoiceUrl: null,
      };
      pos.registers.push(register);
      sendJson(response, 201, registerRow(register));
    },
  ],
  [
    "PUT",
    "/registers/:id",
    async (context) => {
      const register = registerAt(context);
      if (!register) return;
      const body = await readBody(context.request, renameBody, asForm);
      if (codeTaken(body.code, register.id))
        return sendError(context.response, 422, `Another register already uses the code ${body.code}.`);
      Object.assign(register, { name: body.name, code: body.code });
      sendJson(context.response, 200, registerRow(register));
    },
  ],
  [
    "DELETE",
    "/registers/:id",
    (context) => {
      const register = registerAt(context);
      if (!register) return;
      register.archived = true;
      pos.devices.filter((device) => device.registerId === register.id).forEach(revoke);
      sendJson(context.response, 200, { archived: true });
    },
  ],
  [
    "GET",
    "/registers/:id/devices",
    (context) => {
      const register = registerAt(context);
      if (register)
        sendJson(context.response, 200, {
          devices: pos.devices.filter((device) => device.registerId === register.id).map(deviceRow),
        });
    },
  ],
  [
    "POST",
    "/registers/:id/devices",
    async (context) => {
      const register = registerAt(context);
      if (!register) return;
      const body = await readBody(context.request, deviceBody, asForm);
      const device = addDevice(register.id, {
        secret: newSecret(),
        label: body.label ?? null,
        lastSeenOn: new Date().toISOString(),
      });
      sendJson(context.response, 201, {
        secret: device.secret,
        registerCode: register.code,
        device: { number: device.number, label: device.label },
      });
    },
  ],
  [
    "POST",
    "/registers/:id/pairing-codes",
    (context) => {
      const register = registerAt(context);
      if (!register) return;
      const device = issuePairingCodeFor(register.id);
      sendJson(context.response, 201, { code: device.pairingCode, expiresOn: device.pairingCodeExpiresOn });
    },
  ],
  [
    "POST",
    "/devices/:id/revoke",
    (context) => {
      const device = pos.devices.find((entry) => entry.id === idParam(context));
      if (!device) return sendError(context.response, 404, "This device does not exist.");
      revoke(device);
      sendJson(context.response, 200, deviceRow(device));
    },
  ],
  [
    "GET",
    "/registers/:id/settings",
    (context) => {
      const register = registerAt(context);
      if (register) sendJson(context.response, 200, settingsAnswer(register));
    },
  ],
  [
    "PUT",
    "/registers/:id/settings",
    async (context) => {
      const register = registerAt(context);
      if (!register) return;
      const { kind, receiptHeader, receiptFooter, ...settings } = await readBody(
        context.request,
        settingsBody,
        asForm,
      );
      if (kind !== undefined) {
        if (kind !== null && !kindOf(kind))
          return sendError(context.response, 422, "Choose what the register sells.");
        register.kind = kind;
      }
      if (receiptHeader !== undefined) register.receiptHeader = receiptHeader?.trim() || null;
      if (receiptFooter !== undefined) register.receiptFooter = receiptFooter?.trim() || null;
      register.settings = { ...register.settings, ...settings };
      sendJson(context.response, 200, settingsAnswer(register));
    },
  ],
  [
    "GET",
    "/card-terminals/:extensionId",
    (context) => {
      const terminals = terminalsByExtension[context.params.extensionId ?? ""];
      if (terminals) sendJson(context.response, 200, { terminals });
      else sendError(context.response, 404, "This card terminal extension is not switched on.");
    },
  ],
  ["GET", "/cashiers", ({ response }) => sendJson(response, 200, { cashiers: pos.cashiers.map(cashierRow) })],
  [
    "POST",
    "/cashiers",
    async ({ request, response }) => {
      const body = await readBody(request, newCashierBody, asForm);
      const cashier = { id: newId(), ...body, locked: false };
      pos.cashiers.push(cashier);
      sendJson(response, 201, cashierRow(cashier));
    },
  ],
  [
    "PUT",
    "/cashiers/:id",
    async (context) => {
      const cashier = pos.cashiers.find((entry) => entry.id === idParam(context));
      if (!cashier) return sendError(context.response, 404, "This cashier does not exist.");
      const { pin: newPin, ...fields } = await readBody(context.request, cashierBody, asForm);
      Object.assign(cashier, fields, newPin === undefined ? {} : { pin: newPin, locked: false });
      sendJson(context.response, 200, cashierRow(cashier));
    },
  ],
  [
    "DELETE",
    "/cashiers/:id",
    (context) => {
      const index = pos.cashiers.findIndex((entry) => entry.id === idParam(context));
      if (index < 0) return sendError(context.response, 404, "This cashier does not exist.");
      pos.cashiers.splice(index, 1);
      sendJson(context.response, 200, { removed: true });
    },
  ],
];

/** The point of sale's back office: registers, their devices and settings, and the cashiers. */
export const posBackOffice: RouteModule = {
  name: "pos-back-office",
  routes: routes.map(([method, path, handler]) => ({
    method,
    path: `${base}${path}`,
    handler: signedIn(handler),
  })),
};
