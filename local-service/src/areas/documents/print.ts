import { PDFDocument, StandardFonts, type PDFFont, type PDFPage } from "pdf-lib";
import { z } from "zod";
import { readBody } from "../../http/body.js";
import type { Route } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { defaultDocumentDesign, findDocumentDesign } from "../documentDesigns/store.js";
import { settlingRows } from "./printTotals.js";
import type { StoredDocument } from "./seed.js";
import { paidStatus } from "./store.js";

// The print preview: a small PDF of the payload the editor sends, unsaved changes included.

const text = z
  .unknown()
  .transform((value) => (typeof value === "string" ? value : typeof value === "number" ? String(value) : ""));

const previewLine = z
  .object({
    lineType: z.unknown(),
    description: text,
    quantity: text,
    priceUnit: text,
    amountTotalExclTax: text,
    amountTax: text,
  })
  .partial();

const amount = z.unknown().transform((value) => {
  const number = typeof value === "number" ? value : Number(typeof value === "string" ? value : NaN);
  return Number.isFinite(number) ? number : 0;
});

const previewPayload = z
  .object({
    id: z.unknown(),
    documentNumber: text,
    dateDocument: text,
    currency: text,
    documentDesignId: z.unknown(),
    documentSettings: z.record(z.string(), z.unknown()).catch({}),
    amountAdvancePaymentTotal: amount,
    amountSecurityDeposit: amount,
    amountDeposit: amount,
    amountShipping: amount,
    amountPaid: amount,
    lines: z.array(z.looseObject(previewLine.shape)).catch([]),
  })
  .partial();

export type PreviewPayload = z.output<typeof previewPayload>;

/** The totals flags of the document's design (else the default design), under the document's own. */
function designFlags(payload: PreviewPayload): Record<string, unknown> {
  const design = findDocumentDesign(Number(payload.documentDesignId)) ?? defaultDocumentDesign();
  const bag = (name: string) => {
    const value = design.bags[name];
    return typeof value === "object" && value !== null ? (value as Record<string, unknown>) : {};
  };
  return { ...bag("documentColumns"), ...bag("documentSettings"), ...(payload.documentSettings ?? {}) };
}

const LINES_PER_PAGE = 32;
const PAGE = { width: 595.28, height: 841.89, margin: 50 };

/** Writes with a standard font: characters it cannot encode become "?". */
function latin(value: string | undefined): string {
  return (value ?? "").replace(/[^\x20-\x7E\xA0-\xFF]/g, "?");
}

function drawHeader(page: PDFPage, bold: PDFFont, font: PDFFont, title: string, payload: PreviewPayload) {
  const top = PAGE.height - PAGE.margin;
  page.drawText(latin(title), { x: PAGE.margin, y: top, size: 20, font: bold });
  const number = payload.documentNumber ? `No. ${payload.documentNumber}` : "Draft";
  page.drawText(latin(`${number}   ${payload.dateDocument ?? ""}`), {
    x: PAGE.margin,
    y: top - 24,
    size: 11,
    font,
  });
}

/** The preview PDF: a title, the document number and date, and one row per line, 32 rows a page. */
export async function previewPdf(documentType: string, payload: PreviewPayload): Promise<Uint8Array> {
  const pdf = await PDFDocument.create();
  const font = await pdf.embedFont(StandardFonts.Helvetica);
  const bold = await pdf.embedFont(StandardFonts.HelveticaBold);
  const title = documentType.replace(/([A-Z])/g, " $1").replace(/^./, (first) => first.toUpperCase());
  const lines = payload.lines ?? [];
  const pageCount = Math.max(1, Math.ceil(lines.length / LINES_PER_PAGE));
  let net = 0;
  let tax = 0;
  for (let index = 0; index < pageCount; index += 1) {
    const page = pdf.addPage([PAGE.width, PAGE.height]);
    drawHeader(page, bold, font, title, payload);
    let y = PAGE.height - PAGE.margin - 60;
    for (const line of lines.slice(index * LINES_PER_PAGE, (index + 1) * LINES_PER_PAGE)) {
      const lineNet = Number(line.amountTotalExclTax ?? 0) || 0;
      net += lineNet;
      tax += Number(line.amountTax ?? 0) || 0;
      page.drawText(latin((line.description ?? "").slice(0, 60)), { x: PAGE.margin, y, size: 10, font });
      page.drawText(latin(line.quantity ?? ""), { x: 360, y, size: 10, font });
      page.drawText(latin(line.priceUnit ?? ""), { x: 410, y, size: 10, font });
      page.drawText(lineNet.toFixed(2), { x: 490, y, size: 10, font });
      y -= 20;
    }
    page.drawText(`Page ${index + 1} of ${pageCount}`, { x: PAGE.margin, y: 30, size: 9, font });
  }
  const last = pdf.getPage(pageCount - 1);
  const currency = latin(payload.currency ?? "");
  const total = net + tax;
  const shipping = payload.amountShipping ?? 0;
  const securityDeposit = payload.amountSecurityDeposit ?? 0;
  const due = total + shipping - (payload.amountDeposit ?? 0) + securityDeposit - (payload.amountPaid ?? 0);
  const settling = settlingRows(designFlags(payload), {
    advancePayment: payload.amountAdvancePaymentTotal ?? 0,
    securityDeposit,
    pendingPayment: Math.round(due * 100) / 100,
    shipping,
  });
  settling.forEach(([caption, figure], index) => {
    const y = 80 + (settling.length - index) * 16;
    last.drawText(latin(caption), { x: 300, y, size: 10, font });
    last.drawText(`${currency} ${figure}`, { x: 490, y, size: 10, font });
  });
  last.drawText(`Total ${currency} ${total.toFixed(2)}`, { x: 400, y: 60, size: 12, font: bold });
  return pdf.save();
}

/** The saved fields of a stored document that its print reads besides the lines. */
export function printedFields(document: StoredDocument): PreviewPayload {
  const fields = document.fields;
  return previewPayload.parse({
    documentDesignId: fields.documentDesignId,
    documentSettings: fields.documentSettings,
    amountAdvancePaymentTotal: fields.amountAdvancePaymentTotal,
    amountSecurityDeposit: fields.amountSecurityDeposit,
    amountDeposit: fields.amountDeposit,
    amountShipping: fields.amountShipping,
    amountPaid: paidStatus(document).paidAmount,
  });
}

export const printRoutes: Route[] = [
  {
    method: "POST",
    path: "/api/v1/documents/:type/print-preview",
    handler: async (ctx) => {
      if (requireUser(ctx) === null) return;
      const payload = await readBody(ctx.request, previewPayload);
      const bytes = await previewPdf(ctx.params.type ?? "document", payload);
      ctx.response.writeHead(200, {
        "Content-Type": "application/pdf",
        "Content-Length": bytes.length,
        "Cache-Control": "no-store",
      });
      ctx.response.end(Buffer.from(bytes));
    },
  },
];
