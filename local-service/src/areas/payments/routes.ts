import { fieldsBody, readBody } from "../../http/body.js";
import type { IncomingMessage } from "node:http";
import { RequestBodyError, sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { findAccount, takeCredit } from "../accounts/store.js";
import {
  addPayment,
  documentsOfAccount,
  findDocument,
  findPayment,
  paidStatus,
  resetDocuments,
} from "../documents/store.js";
import type { StoredDocument } from "../documents/store.js";

type Kind = StoredDocument["type"];
type Body = Record<string, unknown>;

const paymentMethods = [
  { value: "bankTransfer", label: "Bank transfer" },
  { value: "cash", label: "Cash" },
  { value: "creditCard", label: "Credit card" },
  { value: "check", label: "Check" },
  { value: "ach", label: "ACH" },
];
const currencySymbols: Record<string, string> = { EUR: "€", GBP: "£", USD: "$", INR: "₹" };
const isoDate = /^\d{4}-\d{2}-\d{2}$/;
const MAX_PROOF_BYTES = 10 * 1024 * 1024;

const text = (value: unknown): string | null =>
  typeof value === "string" && value.trim() !== "" ? value.trim() : null;

function documentOr404(context: RequestContext, kind: Kind): StoredDocument | null {
  const document = findDocument(kind, Number(context.params.id));
  if (!document || document.status !== 2) {
    sendError(context.response, 404, "We couldn’t find this document.");
    return null;
  }
  return document;
}

function context(document: StoredDocument, kind: Kind) {
  const account = findAccount(document.accountId);
  const { paidAmount, unpaidAmount } = paidStatus(document);
  const siblings = documentsOfAccount(kind, document.accountId).filter(
    (other) => other.status === 2 && (other.id === document.id || paidStatus(other).unpaidAmount > 0),
  );
  return {
    documentNumber: document.documentNumber,
    accountName: account?.companyName ?? "",
    amountTotal: document.amountTotal,
    paidAmount,
    unpaidAmount,
    currency: document.currency,
    currencySymbol: currencySymbols[document.currency] ?? "",
    defaultPaymentMethod: "bankTransfer",
    paymentMethods,
    documents: siblings.map((other) => ({ value: String(other.id), label: other.documentNumber })),
    ...(kind === "invoice"
      ? {
          email: {
            subject: `Payment received for ${document.documentNumber}`,
            toEmail: account?.email ?? "",
            fromEmail: "billing@demo-trading.example",
            message: `<p>Thank you, we have received your payment for ${document.documentNumber}.</p>`,
            senderChoices: [
              { value: "billing@demo-trading.example", label: "Demo Trading billing" },
              { value: "demo@kestrane.test", label: "Demo User" },
            ],
          },
        }
      : {}),
  };
}

function creditOf(document: StoredDocument, kind: Kind) {
  const availableCredit = kind === "invoice" ? (findAccount(document.accountId)?.credit ?? 0) : 0;
  return { availableCredit, applicable: Math.min(availableCredit, paidStatus(document).unpaidAmount) };
}

/** The problems of a payment body, by field. */
function paymentErrors(body: Body): Record<string, string> {
  const errors: Record<string, string> = {};
  const amount = body.amountPayment;
  if (typeof amount !== "number" || !Number.isFinite(amount) || amount <= 0) {
    errors.amountPayment = "Enter an amount above 0.";
  }
  if (typeof body.datePayment !== "string" || !isoDate.test(body.datePayment)) {
    errors.datePayment = "Enter the payment date.";
  }
  if (typeof body.description === "string" && body.description.length > 255) {
    errors.description = "A note has at most 255 characters.";
  }
  if (body.sendEmail === true && text(body.toEmail) === null)
    errors.toEmail = "Enter the address to send to.";
  return errors;
}

async function readBytes(request: IncomingMessage, limit: number): Promise<Buffer> {
  const chunks: Buffer[] = [];
  let size = 0;
  for await (const chunk of request) {
    size += (chunk as Buffer).length;
    if (size > limit) throw new RequestBodyError(413, "The file is too large.");
    chunks.push(chunk as Buffer);
  }
  return Buffer.concat(chunks);
}

/** A stored file name: the document, a counter and the sent name reduced to safe characters. */
let proofCount = 0;
function proofName(documentId: number, sent: string): string {
  const safe =
    sent
      .replace(/[^A-Za-z0-9._-]+/g, "_")
      .replace(/^[._]+/, "")
      .slice(-80) || "proof";
  proofCount += 1;
  return `payment-proof-${documentId}-${proofCount}-${safe}`;
}

function routesOf(kind: Kind): Route[] {
  const base = `/api/v1/${kind}-payments`;
  return [
    {
      method: "GET",
      path: `${base}/register-context/:id`,
      handler: (ctx) => {
        if (requireUser(ctx) === null) return;
        const document = documentOr404(ctx, kind);
        if (document) sendJson(ctx.response, 200, context(document, kind));
      },
    },
    {
      method: "GET",
      path: `${base}/available-credit/:id`,
      handler: (ctx) => {
        if (requireUser(ctx) === null) return;
        const document = documentOr404(ctx, kind);
        if (document) sendJson(ctx.response, 200, creditOf(document, kind));
      },
    },
    {
      method: "POST",
      path: `${base}/register/:id/proof`,
      handler: async (ctx) => {
        if (requireUser(ctx) === null) return;
        const document = documentOr404(ctx, kind);
        if (!document) return;
        const bytes = await readBytes(ctx.request, MAX_PROOF_BYTES);
        let file: ReturnType<FormData["get"]> = null;
        try {
          const form = await new Request(ctx.url.href, {
            method: "POST",
            headers: { "Content-Type": ctx.request.headers["content-type"] ?? "" },
            body: bytes,
          }).formData();
          file = form.get("file");
        } catch {
          file = null;
        }
        if (file === null || typeof file === "string" || file.size === 0) {
          sendJson(ctx.response, 422, { errors: { file: "Choose a file to attach." } });
          return;
        }
        sendJson(ctx.response, 201, { imageFileName: proofName(document.id, file.name) });
      },
    },
    {
      method: "POST",
      path: `${base}/register/:id`,
      handler: async (ctx) => {
        if (requireUser(ctx) === null) return;
        const document = documentOr404(ctx, kind);
        if (!document) return;
        const body: Body = await readBody(ctx.request, fieldsBody);
        const errors = paymentErrors(body);
        if (Object.keys(errors).length > 0) {
          sendJson(ctx.response, 422, { errors });
          return;
        }
        const override = text(body.matchOverrideReason);
        if (document.matchBlockReasons.length > 0 && override === null) {
          sendJson(ctx.response, 409, {
            error: "The three-way match does not allow paying this invoice yet.",
            matchBlocked: true,
            reasons: document.matchBlockReasons,
          });
          return;
        }
        const sendEmail = kind === "invoice" && body.sendEmail === true;
        const payment = addPayment({
          documentId: document.id,
          amountPayment: body.amountPayment as number,
          datePayment: body.datePayment as string,
          paymentMethod: text(body.paymentMethod),
          description: text(body.description),
          imageFileName: text(body.imageFileName),
          matchOverrideReason: override,
          email: sendEmail
            ? { toEmail: text(body.toEmail), cc: text(body.cc), subject: text(body.subject) }
            : null,
        });
        sendJson(ctx.response, 201, { id: payment.id, ...paidStatus(document) });
      },
    },
    {
      method: "PUT",
      path: `${base}/payment/:id`,
      handler: async (ctx) => {
        if (requireUser(ctx) === null) return;
        const payment = findPayment(Number(ctx.params.id));
        const document = payment ? findDocument(kind, payment.documentId) : undefined;
        if (!payment || !document) {
          sendError(ctx.response, 404, "We couldn’t find this payment.");
          return;
        }
        const body: Body = await readBody(ctx.request, fieldsBody);
        const errors = paymentErrors(body);
        if (Object.keys(errors).length > 0) {
          sendJson(ctx.response, 422, { errors });
          return;
        }
        payment.amountPayment = body.amountPayment as number;
        payment.datePayment = body.datePayment as string;
        payment.paymentMethod = text(body.paymentMethod);
        payment.description = text(body.description);
        sendJson(ctx.response, 200, { id: payment.id, ...paidStatus(document) });
      },
    },
    {
      method: "POST",
      path: `${base}/apply-credit/:id`,
      handler: (ctx) => {
        if (requireUser(ctx) === null) return;
        const document = documentOr404(ctx, kind);
        if (!document) return;
        const { applicable } = creditOf(document, kind);
        if (applicable <= 0) {
          sendError(ctx.response, 422, "There is no on-account credit to apply to this document.");
          return;
        }
        const taken = takeCredit(document.accountId, applicable);
        addPayment({
          documentId: document.id,
          amountPayment: taken,
          datePayment: new Date().toISOString().slice(0, 10),
          paymentMethod: "credit",
          description: "On-account credit applied",
          imageFileName: null,
          matchOverrideReason: null,
          email: null,
        });
        sendJson(ctx.response, 200, { applied: taken, ...paidStatus(document) });
      },
    },
  ];
}

/** Payments registered on sales invoices and purchase invoices. */
export const payments: RouteModule = {
  name: "payments",
  reset: resetDocuments,
  routes: [...routesOf("invoice"), ...routesOf("purchase")],
};
