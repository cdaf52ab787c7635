import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendJson } from "../../http/respond.js";
import type { Route, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { findAccount } from "../accounts/store.js";
import { sendMail } from "../users/store.js";
import type { StoredDocument } from "./seed.js";
import { documentById, paidStatus } from "./store.js";

// Payment reminders prepared by the reminder terms or queued by hand, waiting for review,
// going out next, or done. Sending records the e-mail in the test outbox; nothing leaves.

export type ReminderStatus = "review" | "queued" | "sent" | "skipped" | "discarded";

export type Reminder = {
  id: number;
  documentId: number;
  /** Where the reminder goes; the invoice's account address unless the terms name another. */
  recipient: string;
  level: number;
  status: ReminderStatus;
  statusMessage: string;
  sentOn: string | null;
  createdOn: string;
};

const termsName = "Standard reminders";
// A bookkeeping office that receives the reminders of two customers.
const sharedBooks = "ap@ledgerhouse.example";

function seedReminders(): Reminder[] {
  const reminder = (
    id: number,
    documentId: number,
    level: number,
    status: ReminderStatus,
    extra: Partial<Reminder> = {},
  ): Reminder => ({
    id,
    documentId,
    recipient: sharedBooks,
    level,
    status,
    statusMessage: "",
    sentOn: null,
    createdOn: "2026-12-01T08:00:00",
    ...extra,
  });
  return [
    reminder(1, 3006, 1, "review"),
    reminder(2, 3008, 2, "review", { statusMessage: "The second reminder adds a late fee." }),
    reminder(3, 3001, 1, "review"),
    reminder(4, 3010, 1, "queued", { recipient: "finance@bharat.example" }),
    reminder(5, 3003, 1, "sent", { sentOn: "2026-10-20T09:00:00" }),
    reminder(6, 3009, 1, "skipped", { statusMessage: "Paid before the reminder went out." }),
  ];
}

let reminders: Reminder[] = seedReminders();
let nextId = 100;

export function resetReminderQueue(): void {
  reminders = seedReminders();
  nextId = 100;
}

const open = (reminder: Reminder) => reminder.status === "review" || reminder.status === "queued";

/** Whether a reminder of the invoice waits for review or to go out. */
export function reminderWaiting(invoiceId: number): boolean {
  return reminders.some((reminder) => reminder.documentId === invoiceId && open(reminder));
}

/** Adds a reminder of the invoice for review, to the account's address. */
export function queueReminder(document: StoredDocument, level: number): Reminder {
  const reminder: Reminder = {
    id: nextId++,
    documentId: document.id,
    recipient: findAccount(document.accountId)?.email ?? "",
    level,
    status: "review",
    statusMessage: "",
    sentOn: null,
    createdOn: new Date().toISOString(),
  };
  reminders.push(reminder);
  return reminder;
}

function item(reminder: Reminder) {
  const document = documentById(reminder.documentId);
  const account = document ? findAccount(document.accountId) : undefined;
  const number = document?.documentNumber ?? "";
  const dueOn = document?.fields.dateExpiry;
  return {
    id: reminder.id,
    documentId: reminder.documentId,
    documentNumber: number,
    accountId: account?.id ?? null,
    accountName: account?.companyName ?? "",
    recipient: reminder.recipient,
    level: reminder.level,
    dueOn: typeof dueOn === "string" ? dueOn : "",
    amountTotal: document?.amountTotal ?? 0,
    currency: document?.currency ?? "EUR",
    subject: `Reminder ${reminder.level}: invoice ${number}`,
    body: `Dear customer,\n\nInvoice ${number} is overdue. Please pay the open amount.\n\nKind regards`,
    workflowName: termsName,
    statusMessage: reminder.statusMessage,
    status: reminder.status,
    sentOn: reminder.sentOn,
    createdOn: reminder.createdOn,
  };
}

const inReview = (reminder: Reminder) => reminder.status === "review";
const inQueue = (reminder: Reminder) => reminder.status === "queued";
const views: Record<string, (reminder: Reminder) => boolean> = {
  review: inReview,
  queued: inQueue,
  history: (reminder) => !open(reminder),
};

const idsSchema = z.object({ ids: z.array(z.number().int()).min(1, "Choose at least one reminder.") });

/** Sends one reminder: a paid invoice or a missing address is not sent, and says why. */
function send(reminder: Reminder, onSent: (invoiceId: number, at: string) => void) {
  const document = documentById(reminder.documentId);
  const number = document?.documentNumber ?? String(reminder.documentId);
  const at = new Date().toISOString();
  if (!document || paidStatus(document).unpaidAmount === 0) {
    Object.assign(reminder, {
      status: "skipped",
      statusMessage: "Paid before the reminder went out.",
      sentOn: at,
    });
    return { outcome: "skipped", message: `${number} is paid; no reminder was sent.` };
  }
  if (reminder.recipient === "") {
    Object.assign(reminder, { status: "skipped", statusMessage: "No e-mail address.", sentOn: at });
    return { outcome: "failed", message: `${number}: the customer has no e-mail address.` };
  }
  sendMail({ to: reminder.recipient, kind: `payment reminder ${number}` });
  Object.assign(reminder, { status: "sent", sentOn: at });
  onSent(document.id, at);
  return { outcome: "sent", message: `Reminder for ${number} sent to ${reminder.recipient}.` };
}

/** The queue's routes; `onSent` tells the invoice's reminder levels what went out. */
export function reminderQueueRoutes(onSent: (invoiceId: number, at: string) => void): RouteModule {
  const route = (method: Route["method"], path: string, handler: Route["handler"]): Route => ({
    method,
    path,
    handler: async (context) => {
      if (requireUser(context) !== null) await handler(context);
    },
  });
  const chosen = (ids: number[]) =>
    reminders.filter((reminder) => ids.includes(reminder.id) && open(reminder));
  return {
    name: "reminderQueue",
    reset: resetReminderQueue,
    routes: [
      route("GET", "/api/v1/payment-reminders", (context) => {
        const view = views[context.url.searchParams.get("view") ?? "review"] ?? inReview;
        sendJson(context.response, 200, {
          counts: {
            review: reminders.filter(inReview).length,
            queued: reminders.filter(inQueue).length,
          },
          items: reminders.filter(view).map(item),
        });
      }),
      route("POST", "/api/v1/payment-reminders/send", async (context) => {
        const { ids } = await readBody(context.request, idsSchema, { status: 422 });
        sendJson(context.response, 200, { results: chosen(ids).map((reminder) => send(reminder, onSent)) });
      }),
      route("POST", "/api/v1/payment-reminders/discard", async (context) => {
        const { ids } = await readBody(context.request, idsSchema, { status: 422 });
        const discarded = chosen(ids);
        for (const reminder of discarded) Object.assign(reminder, { status: "discarded", sentOn: null });
        sendJson(context.response, 200, { discarded: discarded.length });
      }),
    ],
  };
}
