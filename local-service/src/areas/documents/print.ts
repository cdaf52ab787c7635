import { PDFDocument, StandardFonts, type PDFFont, type PDFPage } from "pdf-lib";
import { z } from "zod";
import { readBody } from "../../http/body.js";
import type { Route } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";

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

const previewPayload = z
  .object({
    id: z.unknown(),
    documentNumber: text,
    dateDocument: text,
    currency: text,
    lines: z.array(z.looseObject(previewLine.shape)).catch([]),
  })
  .partial();

export type PreviewPayload = z.output<typeof previewPayload>;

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
  last.drawText(`Total ${currency} ${(net + tax).toFixed(2)}`, { x: 400, y: 60, size: 12, font: bold });
  return pdf.save();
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
