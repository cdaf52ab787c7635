import { centsText } from "./money.js";
import type { StoredPayslip } from "./store.js";

/** PDF text drawn in Helvetica: printable Latin-1 only, with the string delimiters escaped. */
const pdfText = (text: string) =>
  text.replace(/[^\x20-\x7e\xa0-\xff]/g, "?").replace(/[\\()]/g, (character) => `\\${character}`);

/** A one-page payslip: a heading, one row per line and the totals. */
export function payslipPdf(payslip: StoredPayslip, period: string): Buffer {
  const rows: Array<[string, string]> = [
    ...payslip.lines.map((line): [string, string] => [
      line.type === "employer_cost" ? `${line.description} (employer)` : line.description,
      `${line.type === "deduction" ? "-" : ""}${centsText(line.amount)}`,
    ]),
    ["", ""],
    ["Gross", centsText(payslip.grossPay)],
    ["Taxable gross", centsText(payslip.taxableGross)],
    ["Net pay", centsText(payslip.netPay)],
    ["Employer cost", centsText(payslip.employerCost)],
  ];
  const commands = [
    `BT /F1 16 Tf 72 740 Td (${pdfText(`Payslip ${period}`)}) Tj ET`,
    `BT /F1 11 Tf 72 716 Td (${pdfText(payslip.employeeName ?? "Unnamed")}) Tj ET`,
    ...rows.flatMap(([label, amount], index) => {
      const y = 680 - index * 18;
      return [
        `BT /F1 10 Tf 72 ${y} Td (${pdfText(label)}) Tj ET`,
        `BT /F1 10 Tf 440 ${y} Td (${pdfText(amount)}) Tj ET`,
      ];
    }),
  ];
  const stream = commands.join("\n");
  const objects = [
    "<< /Type /Catalog /Pages 2 0 R >>",
    "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
    `<< /Length ${Buffer.byteLength(stream, "latin1")} >>\nstream\n${stream}\nendstream`,
    "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
  ];
  const parts: string[] = ["%PDF-1.4\n"];
  const offsets: number[] = [];
  let length = parts[0]?.length ?? 0;
  objects.forEach((object, index) => {
    offsets.push(length);
    const text = `${index + 1} 0 obj\n${object}\nendobj\n`;
    parts.push(text);
    length += Buffer.byteLength(text, "latin1");
  });
  const table = offsets.map((offset) => `${String(offset).padStart(10, "0")} 00000 n \n`).join("");
  parts.push(
    `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n${table}`,
    `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${length}\n%%EOF\n`,
  );
  return Buffer.from(parts.join(""), "latin1");
}
