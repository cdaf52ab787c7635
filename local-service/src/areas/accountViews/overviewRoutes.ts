import { z } from "zod";
import { readBody } from "../../http/body.js";
import { readFormFile, safeFileName } from "../../http/formFile.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { Route, RequestContext } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { activitiesOf, type ActivityKind } from "../crmActivities/store.js";
import { contactsOfAccount } from "../contacts/store.js";
import { documentById, documentsOfAccount } from "../documents/store.js";
import { allDocuments } from "../documents/store.js";
import { findProduct } from "../products/store.js";
import { accountDso, accountRevenue, accountSummary, accountTiles, type Period } from "./accountDashboard.js";
import {
  addAttachment,
  addNote,
  attachmentsOf,
  findAttachment,
  findNote,
  notesOf,
  removeAttachment,
  removeNote,
} from "./overviewStore.js";
import { accountOwners, type StoredAccount, type StoredAddress } from "../accounts/store.js";
import { findAccount } from "../accounts/store.js";

// The account overview: its record for display, dashboard sections, activities, notes, files,
// documents, payments and products.

const today = () => new Date().toISOString().slice(0, 10);

/** The live account of the address, or an answer of 401 or 404 and undefined. */
function liveAccount(context: RequestContext, param = "id"): StoredAccount | undefined {
  if (requireUser(context) === null) return undefined;
  const account = findAccount(Number(context.params[param]));
  if (!account || account.deleted) {
    sendError(context.response, 404, "Account not found.");
    return undefined;
  }
  return account;
}

function displayAddress(address: StoredAddress | null) {
  if (address === null) return null;
  const { street, postalCode, city, state, countryCode } = address;
  if (![street, postalCode, city, state, countryCode].some(Boolean)) return null;
  return { street, postalCode, city, state, countryCode };
}

const isoDate = z.string().regex(/^\d{4}-\d{2}-\d{2}$/);
function periodOf(url: URL): Period {
  const read = (key: string) => {
    const parsed = isoDate.safeParse(url.searchParams.get(key));
    return parsed.success ? parsed.data : null;
  };
  return { from: read("from"), to: read("to") };
}

const noteBody = z.object({
  subject: z.unknown().optional(),
  note: z.unknown().optional(),
});
const noteText = (value: unknown) => (typeof value === "string" && value.trim() !== "" ? value.trim() : null);

/** The overview's activity lists by channel key, and the kind each lists. */
const overviewChannels: Array<[string, ActivityKind]> = [
  ["calls", "call"],
  ["emails", "email"],
  ["meetings", "meeting"],
  ["sms", "sms"],
  ["whatsapp", "whatsapp"],
];

const MAX_ATTACHMENT_BYTES = 5 * 1024 * 1024;
const pageSize = 10;

function productRows(type: string, accountId: number) {
  const counts = new Map<number, { name: string; documents: Set<number> }>();
  for (const document of allDocuments()) {
    if (document.type !== type || document.accountId !== accountId) continue;
    for (const line of document.lines) {
      const productId = Number(line.productId);
      if (!Number.isInteger(productId) || productId <= 0) continue;
      const entry = counts.get(productId) ?? { name: line.description, documents: new Set<number>() };
      entry.documents.add(document.id);
      counts.set(productId, entry);
    }
  }
  return [...counts].map(([productId, entry]) => {
    const product = findProduct(productId);
    return {
      productId,
      productName: product?.name ?? entry.name,
      articleCode: product?.articleCode ?? null,
      productNumber: product?.productNumber ?? null,
      docCount: entry.documents.size,
    };
  });
}

export const accountOverviewRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/accounts/:id/show",
    handler: (context) => {
      const account = liveAccount(context);
      if (!account) return;
      sendJson(context.response, 200, {
        account: {
          id: account.id,
          name: account.companyName,
          accountNumber: account.accountNumber,
          isCustomer: account.isCustomer,
          isSupplier: account.isSupplier,
          isPersonAccount: account.isPersonAccount,
          email: account.email,
          phoneOffice: account.phoneOffice,
          website: account.website,
          taxNumber: account.taxNumber,
          cocNumber: account.cocNumber,
          industry: account.industry,
          createdOn: "2025-03-01",
          description: account.description,
        },
        contacts: contactsOfAccount(account.id).map((contact) => ({
          id: contact.id,
          salutation: contact.salutation,
          firstName: contact.firstName,
          middleName: contact.middleName,
          lastName: contact.lastName,
          role: contact.role,
          department: contact.department,
          email: contact.email,
          phoneOffice: contact.phoneOffice,
          phoneMobile: contact.phoneMobile,
          isPrimary: contact.isPrimary,
        })),
        ownerName: accountOwners.find((owner) => owner.value === account.assignedToId)?.label ?? null,
        billing: displayAddress(account.billingAddress),
        shipping: displayAddress(account.shippingAddress),
      });
    },
  },
  {
    method: "GET",
    path: "/api/v1/accounts/:id/dashboard",
    handler: (context) => {
      const account = liveAccount(context);
      if (!account) return;
      const section = context.url.searchParams.get("section") ?? "";
      const period = periodOf(context.url);
      const side = section.startsWith("supplier") ? "supplier" : "customer";
      switch (section) {
        case "summary":
          return sendJson(context.response, 200, { summary: accountSummary(account.id, account, today()) });
        case "customerTiles":
        case "supplierTiles":
          return sendJson(context.response, 200, {
            [side]: { tiles: accountTiles(account.id, side, period, today()) },
          });
        case "customerRevenue":
        case "supplierRevenue":
          return sendJson(context.response, 200, {
            [side]: { revenueChart: accountRevenue(account.id, side, period) },
          });
        case "customerDso":
        case "supplierDso":
          return sendJson(context.response, 200, { [side]: { dso: accountDso(account.id, side, period) } });
        default:
          return sendError(context.response, 400, "Unknown dashboard section.");
      }
    },
  },
  {
    method: "GET",
    path: "/api/v1/accounts/:id/crm",
    handler: (context) => {
      const account = liveAccount(context);
      if (!account) return;
      const answer: Record<string, unknown> = {};
      for (const [channel, kind] of overviewChannels) {
        answer[channel] = activitiesOf(
          (activity) => activity.kind === kind && activity.accountId === account.id,
        ).map((activity) => ({
          id: activity.id,
          date: activity.date,
          subject: activity.fields.subject || null,
          notes: activity.notes,
        }));
      }
      sendJson(context.response, 200, answer);
    },
  },
  {
    method: "GET",
    path: "/api/v1/accounts/:id/notes",
    handler: (context) => {
      const account = liveAccount(context);
      if (account) sendJson(context.response, 200, { rows: notesOf(account.id) });
    },
  },
  {
    method: "POST",
    path: "/api/v1/accounts/:id/notes",
    handler: async (context) => {
      const account = liveAccount(context);
      if (!account) return;
      const body = await readBody(context.request, noteBody);
      const note = noteText(body.note);
      if (note === null) {
        sendJson(context.response, 422, { message: "Write a note.", errors: { note: "Write a note." } });
        return;
      }
      const created = addNote({ accountId: account.id, subject: noteText(body.subject), note });
      sendJson(context.response, 201, { id: created.id });
    },
  },
  {
    method: "PUT",
    path: "/api/v1/accounts/:id/notes/:noteId",
    handler: async (context) => {
      const account = liveAccount(context);
      if (!account) return;
      const found = findNote(account.id, Number(context.params.noteId));
      if (!found) return sendError(context.response, 404, "Note not found.");
      const body = await readBody(context.request, noteBody);
      const note = noteText(body.note);
      if (note === null) {
        sendJson(context.response, 422, { message: "Write a note.", errors: { note: "Write a note." } });
        return;
      }
      found.subject = noteText(body.subject);
      found.note = note;
      sendJson(context.response, 200, { id: found.id });
    },
  },
  {
    method: "DELETE",
    path: "/api/v1/accounts/:id/notes/:noteId",
    handler: (context) => {
      const account = liveAccount(context);
      if (!account) return;
      if (!removeNote(account.id, Number(context.params.noteId))) {
        return sendError(context.response, 404, "Note not found.");
      }
      sendJson(context.response, 200, { success: true });
    },
  },
  {
    method: "GET",
    path: "/api/v1/accounts/:id/attachments",
    handler: (context) => {
      const account = liveAccount(context);
      if (!account) return;
      sendJson(context.response, 200, {
        rows: attachmentsOf(account.id).map((attachment) => ({
          id: attachment.id,
          originalFileName: attachment.originalFileName,
          name: attachment.name,
          downloadUrl: `/api/v1/account-attachments/${attachment.id}/download`,
          createdOn: attachment.createdOn,
          fileSize: attachment.bytes.length,
        })),
      });
    },
  },
  {
    method: "POST",
    path: "/api/v1/accounts/:id/attachments",
    handler: async (context) => {
      const account = liveAccount(context);
      if (!account) return;
      const file = await readFormFile(context.request, "file", MAX_ATTACHMENT_BYTES);
      if (file === null) return sendError(context.response, 422, "Choose a file to upload.");
      const created = addAttachment({
        accountId: account.id,
        originalFileName: file.name,
        name: safeFileName(file.name, "attachment"),
        type: file.type || "application/octet-stream",
        bytes: file.bytes,
      });
      sendJson(context.response, 201, { id: created.id });
    },
  },
  {
    method: "GET",
    path: "/api/v1/account-attachments/:id/download",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const attachment = findAttachment(Number(context.params.id));
      if (!attachment) return sendError(context.response, 404, "File not found.");
      context.response.writeHead(200, {
        "Content-Type": attachment.type,
        "Content-Disposition": `attachment; filename="${attachment.name}"`,
        "Content-Length": attachment.bytes.length,
        "Cache-Control": "no-store",
      });
      context.response.end(attachment.bytes);
    },
  },
  {
    method: "DELETE",
    path: "/api/v1/account-attachments/:id",
    handler: (context) => {
      if (requireUser(context) === null) return;
      if (!removeAttachment(Number(context.params.id)))
        return sendError(context.response, 404, "File not found.");
      sendJson(context.response, 200, { success: true });
    },
  },
  {
    method: "GET",
    path: "/api/v1/accounts/:id/documents",
    handler: (context) => {
      const account = liveAccount(context);
      if (!account) return;
      const type = context.url.searchParams.get("documentType") ?? "invoice";
      const askedPage = Number(context.url.searchParams.get("page") ?? "1");
      const page = Number.isInteger(askedPage) && askedPage > 0 ? askedPage : 1;
      const all = documentsOfAccount(type, account.id).sort((a, b) =>
        b.dateDocument.localeCompare(a.dateDocument),
      );
      sendJson(context.response, 200, {
        rows: all.slice((page - 1) * pageSize, page * pageSize).map((document) => ({
          id: document.id,
          documentNumber: document.documentNumber || null,
          createdOn: document.dateDocument,
          amountGrandTotal: document.amountTotal,
          documentStatus: documentById(document.id)?.status ?? document.status,
        })),
        pagination: { page, pageSize, total: all.length },
      });
    },
  },
  {
    method: "GET",
    path: "/api/v1/accounts/:id/products",
    handler: (context) => {
      const account = liveAccount(context);
      if (!account) return;
      sendJson(context.response, 200, {
        invoiceProducts: productRows("invoice", account.id),
        purchaseProducts: productRows("purchase", account.id),
      });
    },
  },
];
