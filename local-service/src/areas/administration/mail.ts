import { randomBytes } from "node:crypto";
import { z } from "zod";
import { fieldsBody, readBody, textField } from "../../http/body.js";
import { answerList, readListQuery, type ListShape } from "../../http/listQuery.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { Route } from "../../http/types.js";
import { addSenderToken, isSenderTokenPending, webOrigin } from "../auth/store.js";
import { sendMail } from "../users/store.js";
import { adminSession, companySession } from "../users/store.js";

type Sender = {
  id: number;
  companyId: number;
  senderFrom: string;
  senderName: string;
  senderReplyTo: string | null;
  isDefault: boolean;
  confirmed: boolean;
  token: string | null;
};

type MailServer = Record<string, unknown> & { mailServerPassword: string };

let senders: Sender[] = [];
let nextSenderId = 1;
const servers = new Map<number, MailServer>();
const copies = new Map<string, Record<string, unknown>>();
const notificationSettings = new Map<string, Record<string, unknown>>();
const mailingSettings = new Map<string, Record<string, unknown>>();

/** Addresses at this domain cannot be reached, so their confirmation is never sent. */
const undeliverableDomain = "@undeliverable.test";

function seedSenders(): void {
  nextSenderId = 1;
  senders = [
    {
      companyId: 1,
      senderFrom: "billing@demo-trading.test",
      senderName: "Demo Trading billing",
      senderReplyTo: "accounts@demo-trading.test",
      isDefault: true,
      confirmed: true,
    },
    {
      companyId: 1,
      senderFrom: "sales@demo-trading.test",
      senderName: "Demo Trading sales",
      senderReplyTo: null,
      isDefault: false,
      confirmed: true,
    },
    {
      companyId: 1,
      senderFrom: "new@demo-trading.test",
      senderName: "New team",
      senderReplyTo: null,
      isDefault: false,
      confirmed: false,
    },
  ].map((sender) => ({ ...sender, id: nextSenderId++, token: null }));
}

const copyDocTypes = {
  invoice: "Invoice",
  quote: "Quote",
  orderConfirmation: "Order confirmation",
  creditNote: "Credit note",
  packingNote: "Packing note",
  proformaInvoice: "Proforma invoice",
  paymentReminder: "Payment reminder",
  paymentNotification: "Payment notification",
  purchaseOrder: "Purchase order",
  consignment: "Consignment",
};

function seedNotifications(): Record<string, unknown> {
  return {
    emailDelivered: true,
    emailOpened: false,
    invoiceExpiry: true,
    invoiceExpiryCalendar: false,
    invoiceExpiryDays: 3,
    quoteExpiry: true,
    quoteExpiryCalendar: false,
    quoteExpiryDays: 5,
    quotePreExpiry: false,
    quotePreExpiryCalendar: false,
    quotePreExpiryDays: 2,
    orderConfirmationDelivery: false,
    orderConfirmationDeliveryCalendar: true,
    orderConfirmationDeliveryDays: 1,
    packingNoteDelivery: false,
    packingNoteDeliveryCalendar: false,
    packingNoteDeliveryDays: 0,
    paymentReminderExpiry: true,
    paymentReminderExpiryCalendar: false,
    paymentReminderExpiryDays: 7,
  };
}

function seedMailing(): Record<string, unknown> {
  // `weekly` is left out, as the service does for kinds the user never chose.
  return {
    invoices: true,
    invoiceExpired: true,
    invoiceDateExpired: false,
    quotes: true,
    quoteExpired: false,
    quoteDateExpired: false,
    receipts: true,
    payments: true,
    projects: false,
    projectDateExpired: false,
    projectDeadlineWarning: true,
    projectBudgetLimitWarning: true,
    projectBudgetUpdateReport: false,
    projectPlanningUpdateReport: false,
    timesheets: false,
    products: true,
    productMinimalStockWarning: true,
    emailDelivered: true,
    emailOpened: false,
    general: true,
    accounting: true,
    payroll: false,
    announcements: true,
    deals: false,
    personal: true,
    restored: false,
    newsUpdate: false,
    tipsTricks: true,
  };
}

export function resetMail(): void {
  seedSenders();
  servers.clear();
  copies.clear();
  notificationSettings.clear();
  mailingSettings.clear();
}
resetMail();

function serverOf(companyId: number): MailServer {
  let server = servers.get(companyId);
  if (!server) {
    server = {
      mailServerProvider: "custom",
      mailServerIsEnabled: true,
      mailServerHost: "smtp.demo-trading.test",
      mailServerPort: "587",
      mailServerUsername: "mailer@demo-trading.test",
      mailServerPassword: "seeded-smtp-secret",
      mailServerEncryption: "starttls",
      mailServerAuthMode: "",
      mailServerTransport: "smtp",
      senderUseOwnAddress: false,
      senderUseMultipleSenders: false,
    };
    servers.set(companyId, server);
  }
  return server;
}

function copiesOf(companyId: number, kind: "bcc" | "cc"): Record<string, unknown> {
  const key = `${String(companyId)}:${kind}`;
  let values = copies.get(key);
  if (!values) {
    values =
      kind === "bcc"
        ? {
            invoice: "archive@demo-trading.test",
            invoiceHasBcc: "1",
            quote: "",
            quoteHasBcc: false,
            paymentNotification: 42,
          }
        : { invoice: "", invoiceHasCc: false, creditNote: "boss@demo-trading.test", creditNoteHasCc: 1 };
    copies.set(key, values);
  }
  return values;
}

const senderShape: ListShape = {
  fields: { senderFrom: "text", senderName: "text", senderReplyTo: "text" },
  searchable: ["senderFrom", "senderName", "senderReplyTo"],
  defaultSort: "senderFrom",
};

const email = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;
const newSenderBody = z.object({
  senderFrom: textField,
  senderName: textField,
  senderReplyTo: textField,
  isDefault: z.boolean().optional(),
});
const copiesBody = z.object({
  values: z.record(z.string(), z.unknown(), { error: "Send the values as an object." }),
});

function senderAnswer({ id, senderFrom, senderName, senderReplyTo, isDefault, token, confirmed }: Sender) {
  return {
    id,
    senderFrom,
    senderName,
    senderReplyTo,
    isDefault,
    isConfirmed: confirmed || (token !== null && !isSenderTokenPending(token)),
  };
}

function sendConfirmation(sender: Sender, origin: string): boolean {
  if (sender.senderFrom.toLowerCase().endsWith(undeliverableDomain)) return false;
  sender.token = randomBytes(18).toString("base64url");
  addSenderToken(sender.token, sender.senderFrom);
  sendMail({
    to: sender.senderFrom,
    kind: "sender_confirmation",
    link: `${origin}/auth/confirm-sender?token=${sender.token}`,
  });
  return true;
}

function personalRoutes(
  path: string,
  store: Map<string, Record<string, unknown>>,
  seed: () => Record<string, unknown>,
): Route[] {
  const of = (email: string) => {
    let record = store.get(email);
    if (!record) {
      record = seed();
      store.set(email, record);
    }
    return record;
  };
  return [
    {
      method: "GET",
      path,
      handler: (context) => {
        const session = companySession(context);
        if (session) sendJson(context.response, 200, { settings: of(session.user.email) });
      },
    },
    {
      method: "PUT",
      path,
      handler: async (context) => {
        const session = companySession(context);
        if (!session) return;
        const body = await readBody(context.request, fieldsBody, { status: 422 });
        const wrong = Object.entries(body).find(([key, value]) =>
          key.endsWith("Days")
            ? !(Number.isInteger(value) && (value as number) >= 0)
            : typeof value !== "boolean",
        );
        if (wrong) return sendError(context.response, 422, `The value of ${wrong[0]} is not valid.`);
        store.set(session.user.email, { ...of(session.user.email), ...body });
        sendJson(context.response, 200, { settings: of(session.user.email) });
      },
    },
  ];
}

export const mailRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/email-senders",
    handler: (context) => {
      const session = companySession(context);
      if (!session) return;
      const own = senders.filter((sender) => sender.companyId === session.company.id).map(senderAnswer);
      sendJson(context.response, 200, answerList(own, readListQuery(context.url, senderShape), senderShape));
    },
  },
  {
    method: "POST",
    path: "/api/v1/email-senders",
    handler: async (context) => {
      const session = adminSession(context);
      if (!session) return;
      const body = await readBody(context.request, newSenderBody, { status: 422, answer: "fieldLists" });
      const errors: Record<string, string[]> = {};
      const from = body.senderFrom.trim();
      if (!email.test(from)) errors.senderFrom = ["Enter a valid email address."];
      else if (
        senders.some(
          (sender) =>
            sender.companyId === session.company.id && sender.senderFrom.toLowerCase() === from.toLowerCase(),
        )
      )
        errors.senderFrom = ["This address is already a sender."];
      if (body.senderName.trim() === "") errors.senderName = ["Enter the sender name."];
      if (body.senderReplyTo !== "" && !email.test(body.senderReplyTo.trim()))
        errors.senderReplyTo = ["Enter a valid email address."];
      if (Object.keys(errors).length > 0) return sendJson(context.response, 422, { errors });
      const own = senders.filter((sender) => sender.companyId === session.company.id);
      const sender: Sender = {
        id: nextSenderId++,
        companyId: session.company.id,
        senderFrom: from,
        senderName: body.senderName.trim(),
        senderReplyTo: body.senderReplyTo.trim() || null,
        isDefault: body.isDefault === true || own.length === 0,
        confirmed: false,
        token: null,
      };
      if (sender.isDefault) for (const other of own) other.isDefault = false;
      senders.push(sender);
      sendJson(context.response, 201, {
        confirmationSent: sendConfirmation(sender, webOrigin(context.request)),
      });
    },
  },
  {
    method: "POST",
    path: "/api/v1/email-senders/provision-default",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      const own = senders.filter((sender) => sender.companyId === session.company.id);
      const senderFrom = `company${String(session.company.id)}@mailbox.kestrane.test`;
      if (!own.some((sender) => sender.senderFrom === senderFrom)) {
        for (const other of own) other.isDefault = false;
        senders.push({
          id: nextSenderId++,
          companyId: session.company.id,
          senderFrom,
          senderName: session.company.name,
          senderReplyTo: null,
          isDefault: true,
          confirmed: true,
          token: null,
        });
      }
      sendJson(context.response, 200, { senderFrom });
    },
  },
  {
    method: "DELETE",
    path: "/api/v1/email-senders/:id",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      const sender = senders.find(
        (entry) => entry.id === Number(context.params.id) && entry.companyId === session.company.id,
      );
      if (!sender) return sendError(context.response, 404, "Sender not found.");
      if (sender.isDefault) return sendError(context.response, 409, "The default sender cannot be removed.");
      senders = senders.filter((entry) => entry !== sender);
      sendJson(context.response, 200, { deleted: true });
    },
  },
  {
    method: "POST",
    path: "/api/v1/email-senders/:id/set-default",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      const sender = senders.find(
        (entry) => entry.id === Number(context.params.id) && entry.companyId === session.company.id,
      );
      if (!sender) return sendError(context.response, 404, "Sender not found.");
      if (!senderAnswer(sender).isConfirmed)
        return sendError(context.response, 409, "Confirm the address before making it the default.");
      for (const other of senders)
        if (other.companyId === session.company.id) other.isDefault = other === sender;
      sendJson(context.response, 200, senderAnswer(sender));
    },
  },
  {
    method: "POST",
    path: "/api/v1/email-senders/:id/resend",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      const sender = senders.find(
        (entry) => entry.id === Number(context.params.id) && entry.companyId === session.company.id,
      );
      if (!sender) return sendError(context.response, 404, "Sender not found.");
      if (senderAnswer(sender).isConfirmed)
        return sendError(context.response, 409, "This address is already confirmed.");
      if (!sendConfirmation(sender, webOrigin(context.request)))
        return sendError(
          context.response,
          502,
          "The confirmation email could not be delivered to this address.",
        );
      sendJson(context.response, 200, { confirmationSent: true });
    },
  },
  {
    method: "GET",
    path: "/api/v1/email-server",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      const { mailServerPassword, ...server } = serverOf(session.company.id);
      sendJson(context.response, 200, {
        server: { ...server, mailServerPassword: "" },
        hasPassword: mailServerPassword !== "",
        mailboxEmail: `company${String(session.company.id)}@mailbox.kestrane.test`,
      });
    },
  },
  {
    method: "PUT",
    path: "/api/v1/email-server",
    handler: async (context) => {
      const session = adminSession(context);
      if (!session) return;
      const body = await readBody(context.request, fieldsBody, { status: 422 });
      const port = body.mailServerPort;
      if (port !== undefined && port !== "" && !/^\d{1,5}$/.test(String(port)))
        return sendError(context.response, 422, "The port must be a number.");
      const before = serverOf(session.company.id);
      const password = typeof body.mailServerPassword === "string" ? body.mailServerPassword : "";
      servers.set(session.company.id, {
        ...before,
        ...body,
        mailServerPassword: password === "" ? before.mailServerPassword : password,
      });
      sendJson(context.response, 200, { saved: true });
    },
  },
  ...(["bcc", "cc"] as const).flatMap((kind): Route[] => [
    {
      method: "GET",
      path: `/api/v1/email-preferences/${kind}`,
      handler: (context) => {
        const session = adminSession(context);
        if (session)
          sendJson(context.response, 200, {
            docTypes: copyDocTypes,
            values: copiesOf(session.company.id, kind),
          });
      },
    },
    {
      method: "PUT",
      path: `/api/v1/email-preferences/${kind}`,
      handler: async (context) => {
        const session = adminSession(context);
        if (!session) return;
        const body = await readBody(context.request, copiesBody, { status: 422 });
        const wrong = Object.keys(copyDocTypes).find((type) => {
          const address = body.values[type];
          return typeof address === "string" && address.trim() !== "" && !email.test(address.trim());
        });
        if (wrong)
          return sendError(
            context.response,
            422,
            `The ${kind.toUpperCase()} address for ${wrong} is not valid.`,
          );
        copies.set(`${String(session.company.id)}:${kind}`, body.values);
        sendJson(context.response, 200, { values: body.values });
      },
    },
  ]),
  ...personalRoutes("/api/v1/notification-settings", notificationSettings, seedNotifications),
  ...personalRoutes("/api/v1/mailing-settings", mailingSettings, seedMailing),
];

/** Test control: the stored mail-server password, which the service never answers. */
export function storedMailPassword(companyId: number): string {
  return serverOf(companyId).mailServerPassword;
}

/** Test control: the stored copy preferences as they were written. */
export function storedCopies(companyId: number, kind: "bcc" | "cc"): Record<string, unknown> {
  return copiesOf(companyId, kind);
}
