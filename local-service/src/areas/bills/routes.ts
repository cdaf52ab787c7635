import { z } from "zod";
import { readBody } from "../../http/body.js";
import { readFormParts, type FormPart } from "../../http/multipart.js";
import { RequestBodyError, sendError, sendJson } from "../../http/respond.js";
import { readSpreadsheet, type SheetTable } from "../../http/spreadsheet.js";
import type { RequestContext, Route, RouteModule } from "../../http/types.js";
import { addAccount, findAccount, liveAccounts } from "../accounts/store.js";
import { recordDocumentEvent } from "../documents/store.js";
import { productLine } from "../documents/store.js";
import { allDocuments, createDraft, issue } from "../documents/store.js";
import { idParam, signedIn } from "../hr/store.js";
import { billFields, isBillField, suggestBillMapping, type BillField } from "./billColumns.js";
import { previewBills, type BillPreview, type ReadBill } from "./billPreview.js";
import type { StoredEmail } from "./inboxSeed.js";
import { advanceReading, inboxOf, processEmail, resetInbox } from "./inboxStore.js";

const inboxAddress = "bills-demo@in.kestrane.example";
const companyCurrency = "EUR";
const listedBills = 100;
const sampleRows = 5;

// The bills inbox.

const attachmentRow = ({
  index,
  name,
  downloadable,
  outcome,
  purchaseId,
  message,
}: StoredEmail["attachments"][number]) => ({
  index,
  name,
  downloadable,
  outcome,
  purchaseId,
  message,
});

const emailRow = (email: StoredEmail) => ({
  id: email.id,
  subject: email.subject,
  from: email.from,
  supplierName: email.supplierName,
  receivedAt: email.receivedAt,
  status: email.status,
  error: email.error,
  attachments: email.attachments.map(attachmentRow),
});

function readInbox({ request, response }: RequestContext): void {
  const book = inboxOf(request);
  advanceReading(book);
  sendJson(response, 200, {
    enabled: true,
    address: inboxAddress,
    emails: book.emails.map(emailRow),
    suppliers: liveAccounts()
      .filter((account) => account.isSupplier)
      .map((account) => ({ id: account.id, name: account.companyName })),
  });
}

function heldEmail(context: RequestContext, action: string): StoredEmail | null {
  const book = inboxOf(context.request);
  advanceReading(book);
  const email = book.emails.find((candidate) => candidate.id === idParam(context)) ?? null;
  if (email === null) {
    sendError(context.response, 404, "This e-mail is no longer in the inbox.");
    return null;
  }
  if (email.status !== "held") {
    sendError(context.response, 409, `Only an e-mail held for review can be ${action}.`);
    return null;
  }
  return email;
}

const acceptBody = z.object({
  supplierId: z
    .number({ error: "Choose a supplier, or none." })
    .int("Choose a supplier, or none.")
    .positive("Choose a supplier, or none.")
    .nullable(),
  rememberSender: z.boolean({ error: "Say whether to remember the sender." }),
});

async function accept(context: RequestContext): Promise<void> {
  const body = await readBody(context.request, acceptBody, { status: 422 });
  const email = heldEmail(context, "imported");
  if (email === null) return;
  if (body.supplierId !== null && !findAccount(body.supplierId)?.isSupplier) {
    return sendError(context.response, 422, "This supplier no longer exists.");
  }
  if (body.rememberSender && body.supplierId === null) {
    return sendError(context.response, 422, "Choose the supplier to remember this sender for.");
  }
  // Remembering the sender only changes how later e-mail from it is treated; none arrives here.
  processEmail(email, body.supplierId);
  sendJson(context.response, 200, emailRow(email));
}

function discard(context: RequestContext): void {
  const email = heldEmail(context, "discarded");
  if (email === null) return;
  email.status = "discarded";
  for (const attachment of email.attachments) attachment.downloadable = false;
  sendJson(context.response, 200, emailRow(email));
}

function downloadAttachment(context: RequestContext): void {
  const email = inboxOf(context.request).emails.find((candidate) => candidate.id === idParam(context));
  const attachment = email?.attachments.find((candidate) => candidate.index === idParam(context, "index"));
  if (attachment === undefined || !attachment.downloadable) {
    return sendError(context.response, 404, "This attachment can no longer be downloaded.");
  }
  const bytes = Buffer.from(attachment.content, "utf8");
  context.response.writeHead(200, {
    "Content-Type": attachment.contentType,
    "Content-Length": bytes.length,
    "Content-Disposition": `attachment; filename="${attachment.name.replace(/[^A-Za-z0-9._-]/g, "_")}"`,
  });
  context.response.end(bytes);
}

// The bill import.

const unreadableFile = "Could not read the file";

const importForm = z.object({
  mapping: z.string({ error: "Send the column matching." }).transform((text, check) => {
    let parsed: unknown;
    try {
      parsed = JSON.parse(text);
    } catch {
      parsed = undefined;
    }
    const list = z.array(z.string().nullable()).safeParse(parsed);
    if (!list.success) {
      check.addIssue({ code: "custom", message: "The column matching is not a list of fields." });
      return z.NEVER;
    }
    const unknown = list.data.find((key) => key !== null && !isBillField(key));
    if (unknown !== undefined) {
      check.addIssue({ code: "custom", message: `"${unknown}" is not a field of a bill.` });
      return z.NEVER;
    }
    const keys = list.data.filter((key): key is BillField => key !== null);
    if (new Set(keys).size !== keys.length) {
      check.addIssue({ code: "custom", message: "Each field can take one column only." });
      return z.NEVER;
    }
    return list.data as (BillField | null)[];
  }),
  mode: z.enum(["history", "open"], { error: "Choose what the bills should become." }).default("history"),
  amountsIncludeTax: z.enum(["1", "0"], { error: "Say whether amounts include tax." }).default("0"),
  dateOrder: z.enum(["auto", "dmy", "mdy"], { error: "Choose how dates are written." }).default("auto"),
});

const textParts = (parts: FormPart[]) =>
  Object.fromEntries(
    parts.filter((part) => part.filename === null).map((part) => [part.name, part.data.toString("utf8")]),
  );

async function readBillsFile(parts: FormPart[]): Promise<SheetTable> {
  const file = parts.find((part) => part.name === "file" && part.filename !== null && part.data.length > 0);
  if (file === undefined) throw new RequestBodyError(422, "Choose a bills file.");
  const sheet = await readSpreadsheet(file.data, file.filename ?? "", unreadableFile);
  if (sheet.rows.length === 0) throw new RequestBodyError(422, "The file holds no bills.");
  return sheet;
}

const requiredFields: BillField[] = ["supplier", "billNumber", "date"];

async function readPreview(context: RequestContext): Promise<BillPreview> {
  const parts = await readFormParts(context.request);
  const form = importForm.safeParse(textParts(parts));
  if (!form.success)
    throw new RequestBodyError(422, form.error.issues[0]?.message ?? "The form is not valid.");
  const sheet = await readBillsFile(parts);
  const mapping = form.data.mapping.slice(0, sheet.headings.length);
  const missing = requiredFields.find((field) => !mapping.includes(field));
  if (missing !== undefined) throw new RequestBodyError(422, `Match a column to ${billFields[missing]}.`);
  if (!mapping.some((field) => field === "total" || field === "lineAmount" || field === "unitAmount")) {
    throw new RequestBodyError(422, "Match a column to Total, Line amount or Unit price.");
  }
  return previewBills(
    sheet.rows,
    mapping,
    {
      mode: form.data.mode,
      amountsIncludeTax: form.data.amountsIncludeTax === "1",
      dateOrder: form.data.dateOrder,
    },
    {
      headings: sheet.headings,
      companyCurrency,
      suppliers: liveAccounts()
        .filter((account) => account.isSupplier)
        .map((account) => ({ id: account.id, name: account.companyName })),
      alreadyImported: (supplierId, billNumber) =>
        allDocuments().some(
          (document) =>
            document.type === "purchase" &&
            document.accountId === supplierId &&
            document.fields.supplierInvoiceNumber === billNumber,
        ),
    },
  );
}

const money = (value: number) => value.toFixed(2);

function previewAnswer(preview: BillPreview) {
  const listed = preview.bills.slice(0, listedBills);
  return {
    ...preview,
    amountToImport: money(preview.amountToImport),
    listed: listed.length,
    bills: listed.map((bill) => ({
      supplier: bill.supplier,
      supplierIsNew: bill.supplierIsNew,
      billNumber: bill.billNumber,
      date: bill.date,
      total: money(bill.total),
      amountToImport: money(bill.amountToImport),
      status: bill.status,
      warnings: bill.warnings,
    })),
  };
}

/** A purchase made from a bill: a draft with its lines, or one finalized line for the amount due. */
function purchaseOf(bill: ReadBill, supplierId: number, mode: BillPreview["mode"]): void {
  const draft = createDraft("purchase", bill.date);
  draft.accountId = supplierId;
  draft.currency = bill.currency;
  draft.fields = { supplierInvoiceNumber: bill.billNumber, dateDue: bill.dueDate };
  if (mode === "open") {
    draft.fields.openingBalanceConversion = true;
    draft.lines = [
      productLine({
        description: `Opening balance: bill ${bill.billNumber}`,
        quantity: "1",
        priceUnit: money(bill.amountToImport),
        taxCodeId: null,
      }),
    ];
    draft.amountTotal = bill.amountToImport;
    issue(draft);
  } else {
    draft.lines = bill.lines.map((line) =>
      productLine({
        description: line.description,
        quantity: String(line.quantity),
        priceUnit: money(line.quantity === 0 ? line.net : line.net / line.quantity),
        taxCodeId: null,
        taxAmount: money(line.tax),
      }),
    );
    draft.amountTotal = bill.total;
  }
  recordDocumentEvent("purchase", draft.id, "create", "Imported from a bills file.");
}

async function importBills(context: RequestContext): Promise<void> {
  const preview = await readPreview(context);
  const bills = preview.bills.filter((bill) => bill.status === "new");
  if (bills.length === 0) return sendError(context.response, 422, "No bill of this file would be imported.");
  const created = new Map<string, number>();
  for (const name of preview.newSuppliers) {
    created.set(name, addAccount({ companyName: name, isSupplier: true, isCustomer: false }).id);
  }
  for (const bill of bills) {
    purchaseOf(bill, bill.supplierId ?? created.get(bill.supplier) ?? 0, preview.mode);
  }
  sendJson(context.response, 200, {
    created: bills.length,
    suppliersCreated: created.size,
    skipped: preview.billCount - bills.length,
  });
}

async function inspect(context: RequestContext): Promise<void> {
  const sheet = await readBillsFile(await readFormParts(context.request));
  sendJson(context.response, 200, {
    headers: sheet.headings,
    samples: sheet.rows.slice(0, sampleRows).map((row) => row.cells),
    fields: billFields,
    suggested: suggestBillMapping(sheet.headings),
  });
}

const routes: Route[] = [
  { method: "GET", path: "/api/v1/purchases/bill-inbox", handler: signedIn(readInbox) },
  { method: "POST", path: "/api/v1/purchases/bill-inbox/:id/accept", handler: signedIn(accept) },
  { method: "POST", path: "/api/v1/purchases/bill-inbox/:id/discard", handler: signedIn(discard) },
  {
    method: "GET",
    path: "/api/v1/purchases/bill-inbox/:id/attachments/:index",
    handler: signedIn(downloadAttachment),
  },
  { method: "POST", path: "/api/v1/purchases/import-bills/inspect", handler: signedIn(inspect) },
  {
    method: "POST",
    path: "/api/v1/purchases/import-bills/preview",
    handler: signedIn(async (context) =>
      sendJson(context.response, 200, previewAnswer(await readPreview(context))),
    ),
  },
  { method: "POST", path: "/api/v1/purchases/import-bills", handler: signedIn(importBills) },
];

/** Supplier bills brought in by e-mail to the bills inbox, or from another product's bills export. */
export const bills: RouteModule = { name: "bills", reset: resetInbox, routes };
