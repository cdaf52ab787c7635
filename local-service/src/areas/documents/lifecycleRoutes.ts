import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { findAccount } from "../accounts/store.js";
import { recordDocumentEvent } from "./activity.js";
import type { StoredDocument } from "./seed.js";
import { queueReminder, reminderQueueRoutes, reminderWaiting } from "./reminderQueue.js";
import { documentById, paymentsOf } from "./store.js";

// What changes an issued document's life: its recurring schedule, payment reminders (queued
// for review) and the reset to draft.

let sentLevels = new Map<number, { sent: number; lastSentOn: string | null }>();

export function resetLifecycle(): void {
  sentLevels = new Map([[3002, { sent: 1, lastSentOn: "2026-11-12T09:30:00" }]]);
}
resetLifecycle();

/** Marks a reminder level as sent on its invoice. */
export function markReminderSent(invoiceId: number, at: string): void {
  const before = sentLevels.get(invoiceId)?.sent ?? 0;
  sentLevels.set(invoiceId, { sent: before + 1, lastSentOn: at });
}

/** The three levels of the demo company's invoice reminder terms. */
const reminderLevels = 3;

const issuedInvoice = (document: StoredDocument | undefined): document is StoredDocument =>
  document !== undefined && document.type === "invoice" && document.status === 2;

function reminderCheck(document: StoredDocument) {
  const state = sentLevels.get(document.id) ?? { sent: 0, lastSentOn: null };
  return {
    sent: state.sent,
    lastSentOn: state.lastSentOn,
    // Bharat Traders' invoices fall under no reminder terms.
    termsName: findAccount(document.accountId)?.id === 2 && document.id !== 3002 ? "" : "Standard reminders",
    nextLevel: state.sent >= reminderLevels ? null : state.sent + 1,
    waiting: reminderWaiting(document.id),
  };
}

function documentOr404(context: RequestContext): StoredDocument | null {
  const document = documentById(Number(context.params.id));
  const type = context.url.searchParams.get("documentType");
  if (!document || (type !== null && document.type !== type)) {
    sendError(context.response, 404, "We couldn’t find this document.");
    return null;
  }
  return document;
}

const dateOrNull = z
  .string()
  .regex(/^\d{4}-\d{2}-\d{2}$/, "Enter dates as YYYY-MM-DD.")
  .nullable();
const recurringSchema = z.object({
  recurringCycle: z.number().int().min(0),
  recurringSendFrom: dateOrNull,
  recurringSendTo: dateOrNull,
  useLatestCustomerInfo: z.boolean(),
  useLatestProductInfo: z.boolean(),
});

const route = (
  method: Route["method"],
  path: string,
  answer: (context: RequestContext, document: StoredDocument) => Promise<void> | void,
): Route => ({
  method,
  path,
  handler: async (context) => {
    if (requireUser(context) === null) return;
    const document = documentOr404(context);
    if (document) await answer(context, document);
  },
});

export const documentLifecycle: RouteModule = {
  name: "documentLifecycle",
  reset: resetLifecycle,
  routes: [
    route("PUT", "/api/v1/documents/:id/recurring", async (context, document) => {
      const schedule = await readBody(context.request, recurringSchema, { status: 422 });
      if (schedule.recurringCycle > 0 && schedule.recurringSendFrom === null) {
        return sendJson(context.response, 422, {
          message: "Choose the date the first recurring document is generated.",
          errors: { recurringSendFrom: "Required." },
        });
      }
      document.fields = { ...document.fields, ...schedule };
      sendJson(context.response, 200, schedule);
    }),
    route("GET", "/api/v1/invoices/:id/reminder-check", (context, document) => {
      if (!issuedInvoice(document))
        return sendError(context.response, 422, "Only an issued invoice can be reminded of.");
      sendJson(context.response, 200, reminderCheck(document));
    }),
    route("POST", "/api/v1/invoices/:id/reminder", (context, document) => {
      if (!issuedInvoice(document))
        return sendError(context.response, 422, "Only an issued invoice can be reminded of.");
      const check = reminderCheck(document);
      if (check.waiting)
        return sendError(context.response, 409, "A reminder for this invoice is already waiting.");
      if (check.nextLevel === null)
        return sendError(context.response, 422, "Every reminder level has been sent.");
      queueReminder(document, check.nextLevel);
      recordDocumentEvent("invoice", document.id, "payment_reminder_created");
      sendJson(context.response, 201, { msg: `Reminder for ${document.documentNumber} added to the queue.` });
    }),
    route("GET", "/api/v1/documents/:id/reset-approval", (context, document) => {
      sendJson(context.response, 200, {
        journalLines: paymentsOf(document.id).flatMap((payment) => [
          {
            ledgerAccountId: "1100",
            ledgerAccountDescription: "Bank",
            date: payment.datePayment,
            amountDcDebit: payment.amountPayment,
            amountDcCredit: 0,
          },
          {
            ledgerAccountId: "1300",
            ledgerAccountDescription: "Accounts receivable",
            date: payment.datePayment,
            amountDcDebit: 0,
            amountDcCredit: payment.amountPayment,
          },
        ]),
      });
    }),
    route("POST", "/api/v1/documents/:id/reset", (context, document) => {
      if (document.status !== 2) return sendError(context.response, 422, "This document is already a draft.");
      document.status = 1;
      recordDocumentEvent(document.type, document.id, "reset_to_draft");
      sendJson(context.response, 200, { id: String(document.id), status: 1 });
    }),
  ],
};

/** The payment-reminder queue, telling each invoice's levels what went out. */
export const paymentReminderQueue: RouteModule = reminderQueueRoutes(markReminderSent);
