import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { Route } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { recordDocumentEvent } from "./activity.js";
import { agreedStatus } from "./quoteStatus.js";
import type { StoredDocument } from "./seed.js";
import { createDraft, documentById, removeDocument } from "./store.js";
import { peekNumber, sequenceForDocument } from "../documentSettings/store.js";

// The next number of a type, and the documents raised from others:
// duplicates, conversions, notes covering several invoices and payment reminders.

const today = () => new Date().toISOString().slice(0, 10);

/** When a document was made; documents of one day count as made in the order of their ids. */
export function createdOn(document: StoredDocument): string {
  const seconds = document.id % 86_400;
  const time = [seconds / 3600, (seconds % 3600) / 60, seconds % 60]
    .map((part) => String(Math.floor(part)).padStart(2, "0"))
    .join(":");
  return `${document.dateDocument}T${time}`;
}

/** A new draft of `type` with the account, currency, fields and lines of its sources. */
function draftFrom(type: string, sources: StoredDocument[], childOf: boolean): StoredDocument {
  const newest = [...sources].sort((a, b) => createdOn(b).localeCompare(createdOn(a)))[0];
  const draft = createDraft(type, today());
  if (!newest) return draft;
  draft.accountId = newest.accountId;
  draft.currency = newest.currency;
  draft.fields = { ...newest.fields };
  // A supplier invoice made from an order keeps each line linked to its order line.
  const fromOrder = type === "purchase" && sources.every((source) => source.type === "purchaseOrder");
  draft.lines = sources.flatMap((source) =>
    source.lines.map((line) => ({
      ...line,
      id: undefined,
      ...(fromOrder ? { purchaseOrderId: source.id, purchaseOrderLineId: line.id ?? null } : {}),
    })),
  );
  draft.amountTotal = sources.reduce((sum, source) => sum + source.amountTotal, 0);
  draft.sourceInvoiceIds = childOf ? sources.map((source) => source.id) : [];
  recordDocumentEvent(type, draft.id, "create");
  return draft;
}

const childTypes: Record<string, string> = {
  creditNote: "invoice",
  debitNote: "invoice",
  purchaseCreditNote: "purchase",
  purchaseDebitNote: "purchase",
};

const duplicateSchema = z.object({
  documentType: z.string({ message: "Say which document to copy." }),
  createType: z.string().optional(),
});
const mergeSchema = z.object({
  documentType: z.string({ message: "Say which documents to cover." }),
  createType: z.string({ message: "Say what to create." }),
  ids: z.array(z.coerce.number()).min(1, "Choose at least one invoice."),
});

const issuedSource = (document: StoredDocument | undefined, type: string) =>
  document !== undefined && document.type === type && document.status >= 2 && document.status !== 99;

export const pickerRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/documents/next-number",
    handler: (ctx) => {
      if (requireUser(ctx) === null) return;
      const sequence = sequenceForDocument(
        ctx.url.searchParams.get("documentType") ?? "",
        ctx.url.searchParams.get("sequenceId"),
      );
      if (!sequence) return sendError(ctx.response, 404, "This document type has no number sequence.");
      sendJson(ctx.response, 200, { documentNumber: peekNumber(sequence) });
    },
  },
  {
    method: "POST",
    path: "/api/v1/documents/:id/duplicate",
    handler: async (ctx) => {
      if (requireUser(ctx) === null) return;
      const body = await readBody(ctx.request, duplicateSchema, { status: 422 });
      const source = documentById(Number(ctx.params.id));
      if (!source || source.type !== body.documentType)
        return sendError(ctx.response, 404, "We couldn’t find this document.");
      const createType = body.createType ?? source.type;
      const childOf = childTypes[createType] === source.type;
      if (
        source.type === "purchaseOrder" &&
        createType === "purchase" &&
        !issuedSource(source, source.type)
      ) {
        return sendError(ctx.response, 422, "Only an issued purchase order can be billed.");
      }
      if (childOf && !issuedSource(source, source.type)) {
        return sendError(ctx.response, 422, "Only an issued invoice can be credited or debited.");
      }
      const draft = draftFrom(createType, [source], childOf);
      // A quote made into an invoice or an order was agreed: it leaves the open quotes.
      if (source.type === "quote" && (createType === "invoice" || createType === "orderConfirmation")) {
        source.fields = { ...source.fields, documentStatusAction: agreedStatus };
      }
      sendJson(ctx.response, 201, { id: draft.id, documentType: createType });
    },
  },
  {
    method: "POST",
    path: "/api/v1/documents/merge",
    handler: async (ctx) => {
      if (requireUser(ctx) === null) return;
      const body = await readBody(ctx.request, mergeSchema, { status: 422 });
      if (childTypes[body.createType] !== body.documentType) {
        return sendError(ctx.response, 422, "These documents cannot be combined into that type.");
      }
      const sources = body.ids.map((id) => documentById(id));
      if (!sources.every((source) => issuedSource(source, body.documentType))) {
        return sendError(ctx.response, 422, "Only issued invoices can be combined into one note.");
      }
      const draft = draftFrom(body.createType, sources as StoredDocument[], true);
      sendJson(ctx.response, 201, { id: draft.id, documentType: body.createType });
    },
  },
  {
    method: "DELETE",
    path: "/api/v1/documents/:id/delete",
    handler: (ctx) => {
      if (requireUser(ctx) === null) return;
      const document = documentById(Number(ctx.params.id));
      const type = ctx.url.searchParams.get("documentType");
      if (!document || (type !== null && document.type !== type) || !removeDocument(document.id)) {
        return sendError(ctx.response, 404, "We couldn’t find this document.");
      }
      sendJson(ctx.response, 200, { deleted: true });
    },
  },
];
