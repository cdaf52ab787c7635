import { readFormFile } from "../../http/formFile.js";
import { sendJson } from "../../http/respond.js";
import type { RequestContext, Route } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { searchAccounts } from "../accounts/store.js";
import { recordDocumentEvent } from "./activity.js";
import { attachFile } from "./attachments.js";
import { productLine, type StoredDocument, type StoredLine } from "./seed.js";
import { allDocuments, createDraft } from "./store.js";

// Supplier invoices read from files: UBL / Peppol XML, the GST e-invoice JSON, and PDFs
// (with an e-invoice inside, with readable text, or neither).

const MAX_IMPORT_BYTES = 10 * 1024 * 1024;

export type ReadInvoice = {
  number: string | null;
  supplierName: string | null;
  date: string | null;
  currency: string | null;
  lines: Array<{ description: string; quantity: string; priceUnit: string }>;
};

const decode = (text: string) =>
  text
    .replace(/&lt;/g, "<")
    .replace(/&gt;/g, ">")
    .replace(/&quot;/g, '"')
    .replace(/&apos;/g, "'")
    .replace(/&amp;/g, "&")
    .trim();

/** The text of the first element with this local name (any namespace prefix) inside `xml`. */
function element(xml: string, name: string): string | null {
  const found = new RegExp(`<(?:[\\w-]+:)?${name}\\b[^>]*>([\\s\\S]*?)</(?:[\\w-]+:)?${name}>`).exec(xml);
  return found?.[1] === undefined ? null : found[1];
}

function elements(xml: string, name: string): string[] {
  const pattern = new RegExp(`<(?:[\\w-]+:)?${name}\\b[^>]*>([\\s\\S]*?)</(?:[\\w-]+:)?${name}>`, "g");
  return [...xml.matchAll(pattern)].map((match) => match[1] ?? "");
}

const textOf = (xml: string | null, name: string) => {
  const found = xml === null ? null : element(xml, name);
  return found === null ? null : decode(found.replace(/<[^>]*>/g, ""));
};

/** A UBL invoice's number, supplier, date, currency and lines; null when the XML holds no invoice. */
export function readUbl(xml: string): ReadInvoice | null {
  const invoice = element(xml, "Invoice") ?? element(xml, "CreditNote");
  if (invoice === null) return null;
  const withoutParties = invoice.replace(
    /<(?:[\w-]+:)?(InvoiceLine|AccountingSupplierParty|AccountingCustomerParty)\b[\s\S]*?<\/(?:[\w-]+:)?\1>/g,
    "",
  );
  return {
    number: textOf(withoutParties, "ID"),
    supplierName:
      textOf(element(invoice, "AccountingSupplierParty"), "RegistrationName") ??
      textOf(element(invoice, "AccountingSupplierParty"), "Name"),
    date: textOf(withoutParties, "IssueDate"),
    currency: textOf(withoutParties, "DocumentCurrencyCode"),
    lines: elements(invoice, "InvoiceLine").map((line) => ({
      description: textOf(element(line, "Item"), "Name") ?? "",
      quantity: textOf(line, "InvoicedQuantity") ?? "1",
      priceUnit: textOf(element(line, "Price"), "PriceAmount") ?? "0.00",
    })),
  };
}

/** The GST e-invoice JSON (INV-01): document details, seller and item list. */
export function readGstJson(text: string): ReadInvoice | null {
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch {
    return null;
  }
  if (parsed === null || typeof parsed !== "object") return null;
  const record = parsed as {
    DocDtls?: { No?: unknown; Dt?: unknown };
    SellerDtls?: { LglNm?: unknown };
    ItemList?: Array<{ PrdDesc?: unknown; Qty?: unknown; UnitPrice?: unknown }>;
  };
  if (!record.DocDtls || !Array.isArray(record.ItemList)) return null;
  const text_ = (value: unknown) =>
    typeof value === "string" || typeof value === "number" ? String(value) : null;
  return {
    number: text_(record.DocDtls.No),
    supplierName: text_(record.SellerDtls?.LglNm),
    date: null,
    currency: "INR",
    lines: record.ItemList.map((item) => ({
      description: text_(item.PrdDesc) ?? "",
      quantity: text_(item.Qty) ?? "1",
      priceUnit: text_(item.UnitPrice) ?? "0.00",
    })),
  };
}

function supplierId(name: string | null): number {
  if (!name) return 0;
  const match = searchAccounts(name, "supplier", 1)[0] ?? searchAccounts(name, "all", 1)[0];
  return match?.id ?? 0;
}

function previousImport(read: ReadInvoice, accountId: number): StoredDocument | undefined {
  if (!read.number) return undefined;
  return allDocuments().find(
    (document) =>
      document.type === "purchase" &&
      document.accountId === accountId &&
      document.fields.supplierInvoiceNumber === read.number,
  );
}

function draftPurchase(read: ReadInvoice): StoredDocument {
  const accountId = supplierId(read.supplierName);
  const draft = createDraft("purchase", read.date ?? new Date().toISOString().slice(0, 10));
  draft.accountId = accountId;
  draft.currency = read.currency ?? "EUR";
  draft.fields = { supplierInvoiceNumber: read.number };
  draft.lines = read.lines.map((line): StoredLine => productLine({ ...line, taxCodeId: null }));
  recordDocumentEvent("purchase", draft.id, "create", "Imported from the supplier's file.");
  return draft;
}

async function importFile(context: RequestContext, kind: "pdf" | "ubl"): Promise<void> {
  if (requireUser(context) === null) return;
  const file = await readFormFile(context.request, "file", MAX_IMPORT_BYTES);
  if (file === null) return sendJson(context.response, 422, { message: "Choose a file to import." });
  const text = file.bytes.toString("latin1");
  let read: ReadInvoice | null;
  let status: "embedded" | "parsed" | "partial" | null = null;
  const warnings: string[] = [];
  if (kind === "pdf") {
    if (!text.startsWith("%PDF-"))
      return sendJson(context.response, 422, { message: "This file is not a PDF." });
    const embeddedStart = text.search(/<(?:[\w-]+:)?Invoice\b/);
    read = embeddedStart === -1 ? null : readUbl(text.slice(embeddedStart));
    if (read) status = "embedded";
    else {
      const number = /Invoice (?:no\.|number)[:\s]+([A-Za-z0-9-]+)/i.exec(text)?.[1] ?? null;
      const supplierName = /From[:\s]+([^\n\r)]+)/.exec(text)?.[1]?.trim() ?? null;
      const total = /Total[:\s]+([0-9]+(?:\.[0-9]{1,2})?)/i.exec(text)?.[1] ?? null;
      status = total ? "parsed" : "partial";
      read = {
        number,
        supplierName,
        date: null,
        currency: null,
        lines: total ? [{ description: "Invoice total", quantity: "1", priceUnit: total }] : [],
      };
      if (!total) warnings.push("No amounts could be read; add the lines from the attached file.");
    }
  } else {
    read = readUbl(file.bytes.toString("utf8")) ?? readGstJson(file.bytes.toString("utf8"));
    if (!read) return sendJson(context.response, 422, { message: "This file holds no invoice we can read." });
  }
  const accountId = supplierId(read.supplierName);
  if (accountId === 0 && read.supplierName)
    warnings.push(`No supplier named ${read.supplierName} was found.`);
  const existing = previousImport(read, accountId);
  if (existing)
    return sendJson(context.response, 200, { id: existing.id, existing: true, status, warnings: [] });
  const draft = draftPurchase(read);
  attachFile("purchase", String(draft.id), file.name, file.type, file.bytes);
  sendJson(context.response, 201, { id: draft.id, existing: false, status, warnings });
}

export const purchaseImportRoutes: Route[] = [
  { method: "POST", path: "/api/v1/purchases/import-pdf", handler: (context) => importFile(context, "pdf") },
  { method: "POST", path: "/api/v1/purchases/import-ubl", handler: (context) => importFile(context, "ubl") },
];
