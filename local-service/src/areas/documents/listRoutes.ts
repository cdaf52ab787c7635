import ExcelJS from "exceljs";
import type { ServerResponse } from "node:http";
import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { findAccount } from "../accounts/store.js";
import { isDocumentType } from "./formConfig.js";
import { answerDocumentList, documentListRow, documentTotals, matchingDocumentRows } from "./list.js";
import { previewPdf, printedFields } from "./print.js";
import type { StoredDocument } from "./seed.js";
import { documentById, issue, removeDocument } from "./store.js";
import { lineNet } from "./totals.js";

// The document lists' own requests: the list, its totals and exports, and the bulk actions on
// the ticked documents of one type.

const ids = z
  .array(z.union([z.string(), z.number()]).transform(Number))
  .min(1, "Choose at least one document.");
const bulkSchema = z.object({
  documentType: z.string().refine(isDocumentType, "Unknown document type."),
  ids: ids.max(500, "Choose at most 500 documents at once."),
});
const finalizeSchema = bulkSchema.extend({ ids: ids.max(10, "Finalize at most 10 documents per request.") });
const workflowSchema = bulkSchema.extend({ workflowStatus: z.string().nullable() });

const get = (path: string, answer: (context: RequestContext) => Promise<void> | void): Route => ({
  method: "GET",
  path,
  handler: async (context) => {
    if (requireUser(context) !== null) await answer(context);
  },
});

function post<S extends z.ZodType>(
  path: string,
  schema: S,
  answer: (context: RequestContext, body: z.output<S>) => void,
): Route {
  return {
    method: "POST",
    path,
    handler: async (context) => {
      if (requireUser(context) === null) return;
      answer(context, await readBody(context.request, schema, { status: 422 }));
    },
  };
}

/** The documents of the type among the ids, in the order asked; others are left out. */
function documentsOf(type: string, wanted: number[]): StoredDocument[] {
  return wanted.flatMap((id) => {
    const document = documentById(id);
    return document && document.type === type ? [document] : [];
  });
}

const exportColumns: Array<[string, (row: ReturnType<typeof documentListRow>) => string | number | null]> = [
  ["Number", (row) => row.documentNumber],
  ["Account", (row) => row.accountName],
  ["Date", (row) => row.dateDocument],
  ["Currency", (row) => row.currency],
  ["Subtotal", (row) => row.amountSubtotal],
  ["Tax", (row) => row.amountTax],
  ["Total", (row) => row.amountTotal],
  ["Paid", (row) => row.amountPaid],
  ["Status", (row) => (row.documentStatus === 2 ? "Final" : "Draft")],
];

const csvCell = (value: string | number | null) => {
  const text = value === null ? "" : String(value);
  return /[",\n\r]/.test(text) ? `"${text.replaceAll('"', '""')}"` : text;
};

async function sendExport(
  response: ServerResponse,
  name: string,
  format: string,
  rows: ReturnType<typeof documentListRow>[],
) {
  if (format === "xlsx") {
    const book = new ExcelJS.Workbook();
    const sheet = book.addWorksheet("Documents");
    sheet.addRow(exportColumns.map(([header]) => header));
    for (const row of rows) sheet.addRow(exportColumns.map(([, value]) => value(row)));
    const body = Buffer.from(await book.xlsx.writeBuffer());
    response.writeHead(200, {
      "Content-Type": "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
      "Content-Disposition": `attachment; filename="${name}.xlsx"`,
      "Content-Length": body.length,
    });
    response.end(body);
    return;
  }
  const lines = [
    exportColumns.map(([header]) => header).join(","),
    ...rows.map((row) => exportColumns.map(([, value]) => csvCell(value(row))).join(",")),
  ];
  const body = Buffer.from(`${lines.join("\r\n")}\r\n`);
  response.writeHead(200, {
    "Content-Type": "text/csv; charset=utf-8",
    "Content-Disposition": `attachment; filename="${name}.csv"`,
    "Content-Length": body.length,
  });
  response.end(body);
}

type FinalizeResult = {
  id: string;
  outcome: "finalized" | "failed" | "skipped";
  documentNumber: string | null;
  reason: string;
  warning: string | null;
};

function finalizeOne(type: string, id: number): FinalizeResult {
  const document = documentById(id);
  const result = (outcome: FinalizeResult["outcome"], reason: string): FinalizeResult => ({
    id: String(id),
    outcome,
    documentNumber: document?.documentNumber || null,
    reason,
    warning: null,
  });
  if (!document || document.type !== type) return result("failed", "We couldn’t find this document.");
  if (document.status === 2) return result("skipped", "Already final.");
  if (!findAccount(document.accountId)) return result("failed", "A customer or supplier is required.");
  issue(document);
  return result("finalized", "");
}

/** Final invoices and credit notes stay: they are corrected by a new note, not removed. */
const keptWhenFinal = new Set(["invoice", "creditNote", "purchase", "purchaseCreditNote"]);

export const documentList: RouteModule = {
  name: "documentList",
  routes: [
    get("/api/v1/documents", (context) => {
      if (!isDocumentType(context.url.searchParams.get("documentType") ?? "invoice")) {
        return sendError(context.response, 422, "Unknown document type.");
      }
      sendJson(context.response, 200, answerDocumentList(context.url));
    }),
    get("/api/v1/documents/totals", (context) => {
      sendJson(context.response, 200, { totals: documentTotals(context.url) });
    }),
    get("/api/v1/documents/export", async (context) => {
      const params = context.url.searchParams;
      const type = params.get("documentType") ?? "";
      if (!isDocumentType(type)) return sendError(context.response, 422, "Unknown document type.");
      const selected = params.get("ids");
      const rows = selected
        ? documentsOf(type, selected.split(",").map(Number)).map(documentListRow)
        : matchingDocumentRows(context.url);
      await sendExport(
        context.response,
        `${type}-${selected ? "selection" : "export"}`,
        params.get("format") ?? "csv",
        rows,
      );
    }),
    get("/api/v1/documents/:type/:id/print", async (context) => {
      const document = documentById(Number(context.params.id));
      if (!document || document.type !== context.params.type) {
        return sendError(context.response, 404, "We couldn’t find this document.");
      }
      const bytes = await previewPdf(document.type, {
        documentNumber: document.documentNumber,
        dateDocument: document.dateDocument,
        currency: document.currency,
        lines: document.lines.map((line) => ({ ...line, amountTotalExclTax: lineNet(line).toFixed(2) })),
        ...printedFields(document),
      });
      context.response.writeHead(200, { "Content-Type": "application/pdf", "Content-Length": bytes.length });
      context.response.end(Buffer.from(bytes));
    }),
    post("/api/v1/documents/bulk-download", bulkSchema, (context, body) => {
      sendJson(context.response, 202, { queued: documentsOf(body.documentType, body.ids).length });
    }),
    post("/api/v1/documents/bulk-email", bulkSchema, (context, body) => {
      sendJson(context.response, 202, { queued: documentsOf(body.documentType, body.ids).length });
    }),
    post("/api/v1/documents/bulk-finalize", finalizeSchema, (context, body) => {
      sendJson(context.response, 200, { results: body.ids.map((id) => finalizeOne(body.documentType, id)) });
    }),
    post("/api/v1/documents/workflow-status/bulk", workflowSchema, (context, body) => {
      const found = documentsOf(body.documentType, body.ids);
      for (const document of found) {
        document.fields = { ...document.fields, workflowStatus: body.workflowStatus };
      }
      sendJson(context.response, 200, { updated: found.length });
    }),
    post("/api/v1/documents/bulk-delete", bulkSchema, (context, body) => {
      const removable = documentsOf(body.documentType, body.ids).filter(
        (document) => !(document.status === 2 && keptWhenFinal.has(document.type)),
      );
      for (const document of removable) removeDocument(document.id);
      sendJson(context.response, 200, { deleted: removable.length });
    }),
  ],
};
