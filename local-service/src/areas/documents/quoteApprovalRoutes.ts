import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { findAccount } from "../accounts/store.js";
import { sendMail } from "../users/store.js";
import { demoUser } from "../users/store.js";
import type { StoredDocument } from "./seed.js";
import { documentById } from "./store.js";

// The customer's approval of an issued quote: its status, a reset, and a reminder e-mail.

type Approval = { approved: boolean; approverName: string | null; approvalDate: string | null };

const statusChoices = [
  { value: "13", label: "Agreed" },
  { value: "14", label: "Not agreed" },
  { value: "15", label: "Discussion" },
  { value: "16", label: "Negotiation" },
  { value: "17", label: "Partially agreed" },
];

function quoteOr404(context: RequestContext): StoredDocument | null {
  const document = documentById(Number(context.params.id));
  if (!document || document.type !== "quote" || document.status !== 2) {
    sendJson(context.response, 404, { error: "We couldn’t find this issued quote." });
    return null;
  }
  return document;
}

const approvalOf = (document: StoredDocument): Approval =>
  (document.fields.approval as Approval | undefined) ?? {
    approved: false,
    approverName: null,
    approvalDate: null,
  };

function statusAnswer(document: StoredDocument) {
  const approval = approvalOf(document);
  const account = findAccount(document.accountId);
  return {
    documentNumber: document.documentNumber,
    accountName: account?.companyName ?? null,
    approvalStatus: approval.approved,
    approverName: approval.approverName,
    approvalDate: approval.approvalDate,
    documentStatusAccount:
      document.fields.documentStatusAction == null ? "" : String(document.fields.documentStatusAction),
    statusChoices,
    canSendReminder: !approval.approved && account?.email != null,
    approvalPageUrl: `https://approve.kestrane.test/quote/${document.id}`,
  };
}

const statusSchema = z.object({ status: z.number().int(), description: z.string().default("") });
const reminderSchema = z.object({
  to: z.string().trim().min(1, "Enter an address."),
  cc: z.string().default(""),
  sender: z.string(),
  senderName: z.string(),
  subject: z.string().trim().min(1, "Enter a subject."),
  message: z.string(),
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
    const document = quoteOr404(context);
    if (document) await answer(context, document);
  },
});

export const quoteApproval: RouteModule = {
  name: "quoteApproval",
  routes: [
    route("GET", "/api/v1/quotes/:id/approval-status", (context, document) => {
      sendJson(context.response, 200, statusAnswer(document));
    }),
    route("POST", "/api/v1/quotes/:id/approval-status", async (context, document) => {
      const body = await readBody(context.request, statusSchema, { status: 422 });
      if (!statusChoices.some((choice) => choice.value === String(body.status))) {
        return sendJson(context.response, 422, { error: "Choose one of the offered statuses." });
      }
      const approved = body.status === 13;
      document.fields = {
        ...document.fields,
        documentStatusAction: body.status,
        approval: approved
          ? { approved: true, approverName: demoUser.email, approvalDate: new Date().toISOString() }
          : approvalOf(document),
      };
      sendJson(context.response, 200, statusAnswer(document));
    }),
    route("POST", "/api/v1/quotes/:id/reset-approval", (context, document) => {
      if (!approvalOf(document).approved)
        return sendError(context.response, 422, "This quote is not approved.");
      document.fields = {
        ...document.fields,
        documentStatusAction: null,
        approval: { approved: false, approverName: null, approvalDate: null },
      };
      sendJson(context.response, 200, statusAnswer(document));
    }),
    route("GET", "/api/v1/quotes/:id/reminder-context", (context, document) => {
      sendJson(context.response, 200, {
        to: findAccount(document.accountId)?.email ?? "",
        cc: "",
        subject: `Reminder: quote ${document.documentNumber}`,
        message: `<p>Could you have a look at quote ${document.documentNumber}?</p>`,
        senderName: "Demo Company",
        senderChoices: [{ value: demoUser.email, label: demoUser.email }],
        senderEmail: demoUser.email,
      });
    }),
    route("POST", "/api/v1/quotes/:id/reminder", async (context, document) => {
      const body = await readBody(context.request, reminderSchema, { status: 422 });
      sendMail({ to: body.to, kind: `quote reminder ${document.documentNumber}: ${body.subject}` });
      sendJson(context.response, 200, { sent: true });
    }),
  ],
};
