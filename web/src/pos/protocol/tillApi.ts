import { SYNC_TIMEOUT_MS, tillRequest } from "./tillRequest";
import type { PosDevice } from "../till/tillDevice";
import type { PosOrder } from "./posOrder";
import {
  approvalSchema,
  bootstrapSchema,
  cardPaymentSchema,
  catalogSchema,
  customerPricesSchema,
  customerSchema,
  shiftRefSchema,
  shiftReportSchema,
  signInSchema,
  syncAnswerSchema,
  type TillCustomer,
} from "./tillSchemas";
import { z } from "zod";

const segment = (value: string | number) => encodeURIComponent(String(value));

/** The body without the keys whose value is absent. */
function present(body: Record<string, unknown>): Record<string, unknown> {
  return Object.fromEntries(Object.entries(body).filter(([, value]) => value !== undefined));
}

const post = (path: string, body: Record<string, unknown>, withSession = true) =>
  tillRequest(path, { method: "POST", body: present(body) }, withSession);

const reportAnswer = z.looseObject({ report: shiftReportSchema });
const lookupAnswer = z.looseObject({
  order: z.custom<PosOrder>((value) => typeof value === "object" && value !== null),
  returnable: z.record(z.string(), z.coerce.number()).catch({}),
});
const ordersAnswer = z.looseObject({
  orders: z.array(z.custom<PosOrder>((value) => typeof value === "object" && value !== null)).catch([]),
});

/** The till's protocol calls. */
export const tillApi = {
  bootstrap: async () => bootstrapSchema.parse(await tillRequest("/bootstrap", {}, false)),
  catalog: async () => catalogSchema.parse(await tillRequest("/catalog", {}, false)),
  signIn: async (cashierId: string | number, pin: string) =>
    signInSchema.parse(await post("/sign-in", { cashierId, pin }, false)),
  signOut: async () => {
    await post("/sign-out", {});
  },
  openShift: async (openingFloat: number) =>
    shiftRefSchema.parse(await post("/shifts/open", { openingFloat })),
  /** Sends orders under the pairing they were sold under (the current device by default). */
  syncOrders: async (orders: PosOrder[], device?: PosDevice) =>
    syncAnswerSchema.parse(
      await tillRequest(
        "/orders/sync",
        { method: "POST", body: { orders }, device, timeoutMs: SYNC_TIMEOUT_MS },
        false,
      ),
    ),
  closeShift: async (
    shiftId: string | number,
    countedCash: number,
    unsyncedOrders: number,
    approval?: string,
    closingNote?: string,
  ) =>
    reportAnswer.parse(
      await post(`/shifts/${segment(shiftId)}/close`, { countedCash, unsyncedOrders, approval, closingNote }),
    ),
  approve: async (cashierId: string | number, pin: string, action: string, subject: string) =>
    approvalSchema.parse(await post("/approve", { cashierId, pin, action, subject })),
  cashMovement: async (
    shiftId: string | number,
    kind: "in" | "out" | "expense",
    amount: number,
    reason: string,
    approval?: string,
  ) =>
    reportAnswer.parse(
      await post(`/shifts/${segment(shiftId)}/cash-movements`, { kind, amount, reason, approval }),
    ),
  shiftReport: async (shiftId: string | number) =>
    shiftReportSchema.parse(await tillRequest(`/shifts/${segment(shiftId)}/report`)),
  customers: async (query: string) =>
    z
      .looseObject({ customers: z.array(customerSchema).catch([]) })
      .parse(await tillRequest(`/customers?q=${encodeURIComponent(query.trim())}`)),
  customer: async (id: string | number) =>
    z.looseObject({ customer: customerSchema }).parse(await tillRequest(`/customers/${segment(id)}`)),
  updateCustomer: async (id: string | number, data: TillCustomer) =>
    z
      .looseObject({ customer: customerSchema })
      .parse(await tillRequest(`/customers/${segment(id)}`, { method: "PUT", body: data })),
  customerPrices: async (id: string | number) =>
    customerPricesSchema.parse(await tillRequest(`/customers/${segment(id)}/prices`)),
  lookupSale: async (number: string) =>
    lookupAnswer.parse(await tillRequest(`/orders/lookup?number=${encodeURIComponent(number.trim())}`)),
  shiftOrders: async (shiftId: string | number) =>
    ordersAnswer.parse(await tillRequest(`/shifts/${segment(shiftId)}/orders`)),
  startCardPayment: async (clientPaymentId: string, amount: number) =>
    cardPaymentSchema.parse(await post("/card-payments", { clientPaymentId, amount })),
  cardPayment: async (id: string) =>
    cardPaymentSchema.parse(await tillRequest(`/card-payments/${segment(id)}`)),
  cancelCardPayment: async (id: string) =>
    cardPaymentSchema.parse(await post(`/card-payments/${segment(id)}/cancel`, {})),
};
