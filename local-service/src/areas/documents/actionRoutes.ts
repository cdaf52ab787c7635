import ExcelJS from "exceljs";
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
import { lineNet } from "./totals.js";

// What is done with an issued document: e-mail (kept in the test outbox, never sent), the
// WhatsApp link, the UBL file, the Excel export and the Peppol send.

const templates = [
  {
    id: "1",
    name: "Standard",
    subject: "Your document [documentNumber]",
    body: "<p>Dear customer,</p><p>Please find attached [documentNumber].</p>",
  },
  {
    id: "2",
    name: "Friendly",
    subject: "Here is [documentNumber]",
    body: "<p>Hi [customerContactFirstName],</p><p>Here you go.</p>",
  },
];

/** Documents whose company may only send to its own address (a trial), by id. */
const restricted = new Set([3008]);
/** Accounts whose Peppol recipient refuses documents. */
const peppolRefusing = new Set([2]);

function documentOf(context: RequestContext): StoredDocument | null {
  const document = documentById(Number(context.params.id));
  const type = context.url.searchParams.get("documentType") ?? context.params.type;
  if (!document || (type && document.type !== type)) {
    sendError(context.response, 404, "We couldn’t find this document.");
    return null;
  }
  return document;
}

const fill = (text: string, document: StoredDocument) =>
  text.replaceAll("[documentNumber]", document.documentNumber || "draft");

function emailContext(context: RequestContext, document: StoredDocument) {
  const params = context.url.searchParams;
  const template = templates.find((entry) => entry.id === params.get("templateId")) ?? templates[0];
  const approval = params.get("approval") === "1";
  const account = findAccount(document.accountId);
  const approvalAvailable = document.type === "quote";
  return {
    to: account?.email ?? "",
    cc: "",
    bcc: "",
    senderEmail: demoUser.email,
    senderName: "Demo Company",
    replyToEmail: "",
    subject: fill(template?.subject ?? "", document),
    body:
      fill(template?.body ?? "", document) +
      (approval ? "<p>Approve it here: [documentApprovalUrl]</p>" : ""),
    emailTemplateId: template?.id ?? null,
    pdfName: document.documentNumber || "document",
    ublFilename: document.documentNumber || "document",
    ownAddress: demoUser.email,
    documentNumber: document.documentNumber || null,
    sendRestriction: restricted.has(document.id)
      ? "Your trial can only send documents to your own address."
      : null,
    templates: templates.map(({ id, name }) => ({ id, name })),
    senderChoices: [
      { value: demoUser.email, label: demoUser.email },
      { value: "billing@kestrane.test", label: "billing@kestrane.test" },
    ],
    approvalAvailable,
    approvalRequested: document.fields.approvalRequested === true,
    pdfUrl: `/api/v1/documents/${document.type}/${document.id}/print`,
    ublAvailable: document.type === "invoice" && document.status === 2,
  };
}

const emailSchema = z.object({
  to: z.string().trim().min(1, "Enter at least one address."),
  cc: z.string().nullable(),
  bcc: z.string().nullable(),
  sendCopy: z.boolean(),
  subject: z.string().trim().min(1, "Enter a subject."),
  body: z.string(),
  attachPdf: z.boolean(),
  attachUbl: z.boolean(),
  requestApproval: z.boolean(),
});

const get = (
  path: string,
  answer: (context: RequestContext, document: StoredDocument) => Promise<void> | void,
): Route => ({
  method: "GET",
  path,
  handler: async (context) => {
    if (requireUser(context) === null) return;
    const document = documentOf(context);
    if (document) await answer(context, document);
  },
});

const post = (
  path: string,
  answer: (context: RequestContext, document: StoredDocument) => Promise<void> | void,
): Route => ({
  method: "POST",
  path,
  handler: async (context) => {
    if (requireUser(context) === null) return;
    const document = documentOf(context);
    if (document) await answer(context, document);
  },
});

function ublXml(document: StoredDocument): string {
  const escape = (text: string) =>
    text.replaceAll("&", "&amp;").replaceAll("<", "&lt;").replaceAll(">", "&gt;").replaceAll('"', "&quot;");
  const lines = document.lines
    .map(
      (line, index) =>
        `  <cac:InvoiceLine><cbc:ID>${index + 1}</cbc:ID><cbc:Note>${escape(line.description)}</cbc:Note>` +
        `<cbc:LineExtensionAmount currencyID="${escape(document.currency)}">${lineNet(line).toFixed(2)}</cbc:LineExtensionAmount></cac:InvoiceLine>`,
    )
    .join("\n");
  return `<?xml version="1.0" encoding="UTF-8"?>
<Invoice xmlns="urn:oasis:names:specification:ubl:schema:xsd:Invoice-2" xmlns:cac="urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2" xmlns:cbc="urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2">
  <cbc:ID>${escape(document.documentNumber)}</cbc:ID>
  <cbc:IssueDate>${document.dateDocument}</cbc:IssueDate>
${lines}
</Invoice>
`;
}

export const documentActions: RouteModule = {
  name: "documentActions",
  routes: [
    get("/api/v1/documents/:id/email-context", (context, document) => {
      sendJson(context.response, 200, emailContext(context, document));
    }),
    {
      method: "POST",
      path: "/api/v1/documents/:id/email",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const document = documentOf(context);
        if (!document) return;
        const body = await readBody(context.request, emailSchema, { status: 422 });
        const addresses = body.to
          .split(";")
          .map((address) => address.trim())
          .filter(Boolean);
        if (restricted.has(document.id) && addresses.some((address) => address !== demoUser.email)) {
          return sendError(context.response, 403, "Your trial can only send documents to your own address.");
        }
        for (const to of addresses)
          sendMail({ to, kind: `document ${document.documentNumber}: ${body.subject}` });
        document.fields = {
          ...document.fields,
          documentStatusAction: 3,
          ...(body.requestApproval ? { approvalRequested: true } : {}),
        };
        sendJson(context.response, 200, { sent: addresses.length });
      },
    },
    post("/api/v1/documents/:id/whatsapp-share", (context, document) => {
      const text = `Your document ${document.documentNumber}: ${context.url.origin}/share/${document.id}`;
      sendJson(context.response, 200, { url: `https://wa.me/?text=${encodeURIComponent(text)}` });
    }),
    get("/api/v1/documents/:type/:id/ubl-xml", (context, document) => {
      const body = Buffer.from(ublXml(document));
      context.response.writeHead(200, {
        "Content-Type": "application/xml",
        "Content-Disposition": `attachment; filename="${document.documentNumber || "document"}.xml"`,
        "Content-Length": body.length,
      });
      context.response.end(body);
    }),
    get("/api/v1/documents/:type/:id/export-xls", async (context, document) => {
      const book = new ExcelJS.Workbook();
      const sheet = book.addWorksheet(document.documentNumber || "Document");
      sheet.addRow(["Description", "Quantity", "Unit price", "Net"]);
      for (const line of document.lines) {
        sheet.addRow([line.description, Number(line.quantity), Number(line.priceUnit), lineNet(line)]);
      }
      const body = Buffer.from(await book.xlsx.writeBuffer());
      context.response.writeHead(200, {
        "Content-Type": "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
        "Content-Disposition": `attachment; filename="${document.documentNumber || "document"}.xlsx"`,
        "Content-Length": body.length,
      });
      context.response.end(body);
    }),
    post("/api/v1/peppol-dashboard/send/:type/:id", (context, document) => {
      if (peppolRefusing.has(document.accountId)) {
        // The network answers with a success status and the refusal in the body.
        return sendJson(context.response, 200, {
          status: false,
          error: "The recipient is not registered on the Peppol network.",
          msg: null,
        });
      }
      sendJson(context.response, 200, {
        status: true,
        error: null,
        msg: `${document.documentNumber} queued for Peppol.`,
      });
    }),
  ],
};
