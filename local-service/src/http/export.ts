import { sendError } from "./respond.js";
import { writeSpreadsheet, xlsxContentType } from "./spreadsheet.js";
import type { RequestContext } from "./types.js";

/** A one-page PDF holding the lines of text, enough for the stand-in. */
export function textPdf(lines: string[]): Buffer {
  const escape = (text: string) => text.replace(/[\\()]/g, (char) => `\\${char}`);
  const stream = [
    "BT /F1 10 Tf 40 800 Td 12 TL",
    ...lines.slice(0, 60).map((line) => `(${escape(line.slice(0, 110))}) '`),
    "ET",
  ].join("\n");
  const objects = [
    "<< /Type /Catalog /Pages 2 0 R >>",
    "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
    `<< /Length ${Buffer.byteLength(stream)} >>\nstream\n${stream}\nendstream`,
    "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
  ];
  let body = "%PDF-1.4\n";
  const offsets: number[] = [];
  objects.forEach((object, index) => {
    offsets.push(Buffer.byteLength(body));
    body += `${index + 1} 0 obj\n${object}\nendobj\n`;
  });
  const xref = Buffer.byteLength(body);
  body += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n`;
  body += offsets.map((offset) => `${String(offset).padStart(10, "0")} 00000 n \n`).join("");
  body += `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  return Buffer.from(body);
}

/** Sends a report's rows as CSV, XLSX or PDF, named after the report and its period. */
export async function sendExport(
  context: RequestContext,
  name: string,
  rows: Array<Record<string, unknown>>,
  period: { from: string; to: string } | null,
): Promise<void> {
  const format = context.url.searchParams.get("format") ?? "csv";
  if (format !== "csv" && format !== "xlsx" && format !== "pdf") {
    sendError(context.response, 400, "Choose csv, xlsx or pdf as the format.");
    return;
  }
  const columns = [...new Set(rows.flatMap((row) => Object.keys(row)))];
  const cells = rows.map((row) =>
    columns.map((column) => {
      const value = row[column];
      return typeof value === "number" ? value : value === null || value === undefined ? "" : String(value);
    }),
  );
  const stem =
    period === null ? name : `${name}-${period.from}-${period.to}`.replace("0000-01-01-9999-12-31", "all");
  const data =
    format === "pdf"
      ? textPdf([name, ...cells.map((row) => row.join("  "))])
      : await writeSpreadsheet(name.slice(0, 31), columns, cells, format);
  const type =
    format === "pdf" ? "application/pdf" : format === "xlsx" ? xlsxContentType : "text/csv; charset=utf-8";
  context.response.writeHead(200, {
    "Content-Type": type,
    "Content-Length": data.length,
    "Content-Disposition": `attachment; filename="${stem}.${format}"`,
    "Cache-Control": "no-store",
  });
  context.response.end(data);
}
