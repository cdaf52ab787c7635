import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";
import { setTerminalScript, terminalScriptBody } from "./cardPayments.js";
import { addFault, heldCount, releaseHeld, type Fault } from "./faults.js";
import { issuePairingCode, pos, registerByCode } from "./store.js";

const pairingBody = z.object({ registerCode: z.string().default("R1") });
const revokeBody = z.object({ secret: z.string() });
const moduleBody = z.object({ enabled: z.boolean() });
const settingsBody = z.object({
  registerCode: z.string().default("R1"),
  settings: z.record(z.string(), z.unknown()),
  receiptInvoiceUrl: z.string().nullish(),
});
const releaseBody = z.object({ device: z.string().optional() });
const faultBody: z.ZodType<Fault> = z.object({
  kind: z.enum(["offline", "500", "delay", "hang", "lost", "hold", "stall", "partial"]),
  path: z.string().optional(),
  device: z.string().optional(),
  times: z.number().int().positive().optional(),
  delayMs: z.number().int().min(0).optional(),
  keep: z.number().int().min(0).optional(),
});

/** Test-only controls of the till's service (outside /api/). */
export const posTestControls: RouteModule = {
  name: "pos-test-controls",
  routes: [
    {
      method: "POST",
      path: "/__test/pos/pairing-code",
      handler: async ({ request, response }) => {
        const { registerCode } = await readBody(request, pairingBody);
        const register = registerByCode(registerCode);
        if (!register) sendError(response, 404, "No such register.");
        else sendJson(response, 200, { code: issuePairingCode(register.id) });
      },
    },
    {
      method: "POST",
      path: "/__test/pos/revoke",
      handler: async ({ request, response }) => {
        const { secret } = await readBody(request, revokeBody);
        const device = pos.devices.find((entry) => entry.secret === secret);
        if (device) device.revoked = true;
        sendJson(response, 200, { revoked: device !== undefined });
      },
    },
    {
      method: "POST",
      path: "/__test/pos/module",
      handler: async ({ request, response }) => {
        const { enabled } = await readBody(request, moduleBody);
        pos.moduleEnabled = enabled;
        sendJson(response, 200, { enabled });
      },
    },
    {
      method: "POST",
      path: "/__test/pos/register-settings",
      handler: async ({ request, response }) => {
        const body = await readBody(request, settingsBody);
        const register = registerByCode(body.registerCode);
        if (!register) {
          sendError(response, 404, "No such register.");
          return;
        }
        register.settings = { ...register.settings, ...body.settings };
        if (body.receiptInvoiceUrl !== undefined) register.receiptInvoiceUrl = body.receiptInvoiceUrl;
        sendJson(response, 200, { settings: register.settings });
      },
    },
    {
      method: "POST",
      path: "/__test/pos/fault",
      handler: async ({ request, response }) => {
        addFault(await readBody(request, faultBody));
        sendJson(response, 200, { armed: true });
      },
    },
    {
      method: "POST",
      path: "/__test/pos/card-terminal",
      handler: async ({ request, response }) => {
        const body = await readBody(request, terminalScriptBody);
        setTerminalScript({
          succeedAfter: body.succeedAfter,
          fail: body.fail ?? null,
          takeAmount: body.takeAmount ?? null,
          cancel: body.cancel,
        });
        sendJson(response, 200, { armed: true });
      },
    },
    {
      method: "POST",
      path: "/__test/pos/release",
      handler: async ({ request, response }) => {
        const { device } = await readBody(request, releaseBody);
        sendJson(response, 200, { released: releaseHeld(device) });
      },
    },
    {
      method: "GET",
      path: "/__test/pos/held",
      handler: ({ url, response }) =>
        sendJson(response, 200, { held: heldCount(url.searchParams.get("device") ?? undefined) }),
    },
    {
      method: "GET",
      path: "/__test/pos/orders",
      handler: ({ response }) =>
        sendJson(response, 200, {
          orders: pos.orders.map(({ deviceSecret: _secret, ...order }) => order),
        }),
    },
  ],
};
