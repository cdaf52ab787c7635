import { randomBytes } from "node:crypto";
import { z } from "zod";
import { readBody, textField } from "../../http/body.js";
import { readFormFile, safeFileName } from "../../http/formFile.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { Route } from "../../http/types.js";
import { sendMail } from "../users/store.js";
import { companySession } from "../users/store.js";

type Ticket = Record<string, unknown> & { id: number; companyId: number };
type Attachment = {
  id: number;
  ticketId: number;
  originalFileName: string;
  name: string;
  mimeType: string;
  fileSize: number;
  createdOn: string;
  bytes: Buffer;
};

let tickets: Ticket[] = [];
let attachments: Attachment[] = [];
let nextAttachmentId = 1;
let featureRequests: Array<{ subject: string; description: string }> = [];

const issueTypes = [
  { value: "bug", label: "Something does not work" },
  { value: "question", label: "Question" },
  { value: "billing", label: "Billing" },
  { value: "design", label: "Custom design" },
];
const priorities = [
  { value: "low", label: "Low" },
  { value: "normal", label: "Normal" },
  { value: "high", label: "High" },
];
const labelOf = (list: Array<{ value: string; label: string }>, value: unknown) =>
  list.find((entry) => entry.value === value)?.label ?? "";

function seedTickets(): void {
  tickets = [
    {
      id: 1,
      companyId: 1,
      title: "Invoice PDF shows the old logo",
      name: "Dana Demo",
      email: "demo@kestrane.test",
      phone: "",
      issueType: "bug",
      priority: "normal",
      status: "in-progress",
      createdOn: "2026-12-01",
      isNew: false,
      isReplied: true,
      url: "https://app.kestrane.test/documents/invoice/edit/12",
      description: "After uploading a new logo\nthe PDF still shows the old one.",
      actualResult: "Old logo on the PDF.",
      expectedResult: "The new logo.",
      isPublic: true,
    },
    {
      id: 2,
      companyId: 1,
      title: "",
      name: "",
      email: "demo@kestrane.test",
      phone: "",
      issueType: "question",
      priority: "low",
      status: "open",
      createdOn: "2026-12-12",
      isNew: true,
      isReplied: false,
      url: "",
      description: "",
      actualResult: "",
      expectedResult: "",
      isPublic: true,
    },
  ];
}

export function resetSupport(): void {
  seedTickets();
  attachments = [];
  nextAttachmentId = 1;
  featureRequests = [];
}
resetSupport();

function ticketAnswer(ticket: Ticket) {
  const { companyId: _companyId, ...rest } = ticket;
  return {
    ...rest,
    issueTypeLabel: labelOf(issueTypes, ticket.issueType),
    priorityLabel: labelOf(priorities, ticket.priority),
  };
}

const ticketBody = z.object({
  title: textField,
  description: textField,
  issueType: textField,
  priority: textField,
  email: textField,
  name: textField,
  phone: textField,
  actualResult: textField,
  expectedResult: textField,
  isPublic: z.union([z.boolean(), z.string()]).optional(),
});
const featureBody = z.object({ subject: textField, description: textField });
const friendBody = z.object({ friendEmail: textField, yourName: textField, message: textField });
const email = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

const companyStats = {
  invoiceCount: 12345,
  invoiceRecurringCount: 12,
  quoteCount: 480,
  orderConfirmationCount: 210,
  purchaseCount: 1520,
  purchaseOrderCount: 96,
  purchaseRecurringCount: 4,
  creditNoteCount: 31,
  paymentReminderCount: 77,
  packingNoteCount: 58,
  proformaCount: 9,
  consignmentCount: 0,
  customerCount: 1840,
  customerContactCount: 2210,
  supplierCount: 130,
  supplierContactCount: 164,
  bankStatementCount: 4500,
  productCount: 3120,
  productCategoryCount: 24,
  productGroupCount: 8,
  productPricelistCount: 5,
  projectCount: 42,
  projectTaskCount: 610,
  projectTeamCount: 6,
  projectTimesheetCount: 8920,
  peppolOutboundCount: 1200,
  peppolInboundCount: 310,
  peppolCreditCount: 14,
};

function ticketOf(companyId: number, id: string | undefined): Ticket | undefined {
  return tickets.find((ticket) => ticket.id === Number(id) && ticket.companyId === companyId);
}

export const supportRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/company-statistics",
    handler: (context) => {
      if (companySession(context)) sendJson(context.response, 200, { stats: companyStats });
    },
  },
  {
    method: "GET",
    path: "/api/v1/user-statistics",
    handler: (context) => {
      if (!companySession(context)) return;
      sendJson(context.response, 200, {
        stats: {
          monthlyDocumentCount: 1234,
          invoiceCount: 2048,
          quoteCount: 310,
          purchaseCount: 95,
          purchaseOrderCount: 12,
          creditNoteCount: 7,
          orderConfirmationCount: 44,
          paymentReminderCount: 18,
          packingNoteCount: 21,
          proformaCount: 3,
          customerCount: 640,
          supplierCount: 52,
          productCount: 1200,
          projectCount: 9,
          projectTimesheetCount: 15300,
        },
      });
    },
  },
  {
    method: "GET",
    path: "/api/v1/helpdesk/form-options",
    handler: (context) => {
      const session = companySession(context);
      if (!session) return;
      sendJson(context.response, 200, {
        issueTypeOptions: issueTypes,
        priorityOptions: priorities,
        prefillEmail: session.user.email,
        prefillName: `${session.user.firstName} ${session.user.lastName}`.trim(),
      });
    },
  },
  {
    method: "GET",
    path: "/api/v1/helpdesk",
    handler: (context) => {
      const session = companySession(context);
      if (!session) return;
      const own = tickets.filter((ticket) => ticket.companyId === session.company.id);
      sendJson(context.response, 200, { tickets: [...own].reverse().map(ticketAnswer) });
    },
  },
  {
    method: "GET",
    path: "/api/v1/helpdesk/tickets/:id",
    handler: (context) => {
      const session = companySession(context);
      if (!session) return;
      const ticket = ticketOf(session.company.id, context.params.id);
      if (!ticket) return sendError(context.response, 404, "Ticket not found.");
      sendJson(context.response, 200, { ticket: ticketAnswer(ticket) });
    },
  },
  {
    method: "POST",
    path: "/api/v1/helpdesk/tickets",
    handler: async (context) => {
      const session = companySession(context);
      if (!session) return;
      const body = await readBody(context.request, ticketBody, { status: 422, answer: "fieldTexts" });
      const errors: Record<string, string> = {};
      if (body.title.trim() === "") errors.title = "Give the request a title.";
      if (body.description.trim() === "") errors.description = "Describe what you need.";
      if (!email.test(body.email.trim())) errors.email = "Enter your e-mail address.";
      if (Object.keys(errors).length > 0) return sendJson(context.response, 422, { errors });
      const id = tickets.reduce((max, ticket) => Math.max(max, ticket.id), 0) + 1;
      const ticket: Ticket = {
        ...body,
        id,
        companyId: session.company.id,
        isPublic:
          body.isPublic === undefined
            ? true
            : body.isPublic === true || body.isPublic === "1" || body.isPublic === "true",
        status: "open",
        createdOn: new Date().toISOString().slice(0, 10),
        isNew: true,
        isReplied: false,
        url: "",
      };
      tickets.push(ticket);
      sendJson(context.response, 201, { ...ticket, ticketId: id });
    },
  },
  {
    method: "GET",
    path: "/api/v1/helpdesk/tickets/:id/attachments",
    handler: (context) => {
      const session = companySession(context);
      if (!session) return;
      if (!ticketOf(session.company.id, context.params.id))
        return sendError(context.response, 404, "Ticket not found.");
      sendJson(context.response, 200, {
        rows: attachments
          .filter((attachment) => attachment.ticketId === Number(context.params.id))
          .map(({ bytes: _bytes, ticketId, ...attachment }) => ({
            ...attachment,
            downloadUrl: `/api/v1/helpdesk/tickets/${String(ticketId)}/attachments/${String(attachment.id)}/download`,
          })),
      });
    },
  },
  {
    method: "POST",
    path: "/api/v1/helpdesk/tickets/:id/attachments",
    handler: async (context) => {
      const session = companySession(context);
      if (!session) return;
      const ticket = ticketOf(session.company.id, context.params.id);
      if (!ticket) return sendError(context.response, 404, "Ticket not found.");
      const file = await readFormFile(context.request, "file", 5 * 1024 * 1024);
      if (!file) return sendError(context.response, 422, "Choose a file to upload.");
      const attachment: Attachment = {
        id: nextAttachmentId++,
        ticketId: ticket.id,
        originalFileName: file.name || "file",
        name: `${randomBytes(6).toString("hex")}-${safeFileName(file.name, "file")}`,
        mimeType: file.type || "application/octet-stream",
        fileSize: file.bytes.length,
        createdOn: new Date().toISOString().slice(0, 10),
        bytes: file.bytes,
      };
      attachments.push(attachment);
      sendJson(context.response, 201, { id: attachment.id });
    },
  },
  {
    method: "GET",
    path: "/api/v1/helpdesk/tickets/:id/attachments/:attachmentId/download",
    handler: (context) => {
      const session = companySession(context);
      if (!session) return;
      if (!ticketOf(session.company.id, context.params.id))
        return sendError(context.response, 404, "Ticket not found.");
      const attachment = attachments.find(
        (entry) =>
          entry.id === Number(context.params.attachmentId) && entry.ticketId === Number(context.params.id),
      );
      if (!attachment) return sendError(context.response, 404, "Attachment not found.");
      context.response.writeHead(200, {
        "Content-Type": "application/octet-stream",
        "Content-Disposition": `attachment; filename="${safeFileName(attachment.originalFileName, "file")}"`,
        "X-Content-Type-Options": "nosniff",
        "Content-Length": attachment.bytes.length,
      });
      context.response.end(attachment.bytes);
    },
  },
  {
    method: "DELETE",
    path: "/api/v1/helpdesk/tickets/:id/attachments/:attachmentId",
    handler: (context) => {
      const session = companySession(context);
      if (!session) return;
      if (!ticketOf(session.company.id, context.params.id))
        return sendError(context.response, 404, "Ticket not found.");
      const before = attachments.length;
      attachments = attachments.filter(
        (entry) =>
          !(entry.id === Number(context.params.attachmentId) && entry.ticketId === Number(context.params.id)),
      );
      if (attachments.length === before) return sendError(context.response, 404, "Attachment not found.");
      sendJson(context.response, 200, { deleted: true });
    },
  },
  {
    method: "POST",
    path: "/api/v1/feature-request",
    handler: async (context) => {
      if (!companySession(context)) return;
      const body = await readBody(context.request, featureBody, { status: 422 });
      if (body.subject.trim() === "" || body.description.trim() === "")
        return sendError(context.response, 422, "Give the request a subject and a description.");
      featureRequests.push({ subject: body.subject.trim(), description: body.description.trim() });
      sendJson(context.response, 201, { sent: true });
    },
  },
  {
    method: "GET",
    path: "/api/v1/tell-a-friend",
    handler: (context) => {
      const session = companySession(context);
      if (session) sendJson(context.response, 200, { senderAddress: session.user.email });
    },
  },
  {
    method: "POST",
    path: "/api/v1/tell-a-friend",
    handler: async (context) => {
      const session = companySession(context);
      if (!session) return;
      const body = await readBody(context.request, friendBody, { status: 422 });
      if (!email.test(body.friendEmail.trim()))
        return sendError(context.response, 422, "Enter your friend's e-mail address.");
      if (body.message.trim() === "") return sendError(context.response, 422, "Write a message.");
      sendMail({ to: body.friendEmail.trim(), kind: "tell_a_friend" });
      sendJson(context.response, 201, { sent: true });
    },
  },
  {
    // Test control: the helpdesk tickets and feature requests received.
    method: "GET",
    path: "/__test/helpdesk-tickets",
    handler: (context) => sendJson(context.response, 200, tickets),
  },
  {
    method: "GET",
    path: "/__test/feature-requests",
    handler: (context) => sendJson(context.response, 200, featureRequests),
  },
];
