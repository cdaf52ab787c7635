import ExcelJS from "exceljs";
import { RequestBodyError } from "./respond.js";

/** The rows of an uploaded sheet under its header row, each cell read as trimmed text. */
export type SheetTable = {
  /** The header row's texts, lower-cased, by column (index 0 is the first column). */
  header: string[];
  /** The header row's texts as written, by column. */
  headings: string[];
  /** Every row below the header with any text, with its row number in the sheet. */
  rows: { row: number; cells: string[] }[];
};

function cellText(value: ExcelJS.CellValue): string {
  if (value === null || value === undefined) return "";
  if (value instanceof Date) return value.toISOString().slice(0, 10);
  if (typeof value === "object") {
    if ("result" in value) return cellText(value.result as ExcelJS.CellValue);
    if ("text" in value) return String(value.text);
    if ("richText" in value) return value.richText.map((part) => part.text).join("");
  }
  return String(value).trim();
}

/**
 * Reads the first sheet of an .xlsx file, or a comma-separated .csv file (by its name).
 * A file that cannot be read is refused with 422 and `unreadable` as the message.
 */
export async function readSpreadsheet(
  data: Buffer,
  filename: string,
  unreadable: string,
): Promise<SheetTable> {
  const workbook = new ExcelJS.Workbook();
  let sheet: ExcelJS.Worksheet | undefined;
  try {
    if (filename.toLowerCase().endsWith(".csv")) {
      const { Readable } = await import("node:stream");
      sheet = await workbook.csv.read(Readable.from([data]), { parserOptions: { delimiter: "," } });
    } else {
      await workbook.xlsx.load(data as unknown as ArrayBuffer);
      sheet = workbook.worksheets[0];
    }
  } catch {
    throw new RequestBodyError(422, unreadable);
  }
  if (!sheet) throw new RequestBodyError(422, "The file holds no sheet.");
  const headings: string[] = [];
  sheet.getRow(1).eachCell((cell, column) => {
    headings[column - 1] = cellText(cell.value);
  });
  for (let index = 0; index < headings.length; index += 1) headings[index] ??= "";
  const header = headings.map((text) => text.toLowerCase());
  const rows: SheetTable["rows"] = [];
  for (let index = 2; index <= sheet.rowCount; index += 1) {
    const row = sheet.getRow(index);
    const cells = header.map((_, column) => cellText(row.getCell(column + 1).value));
    if (cells.some((cell) => cell !== "")) rows.push({ row: index, cells });
  }
  return { header, headings, rows };
}

/** A one-sheet workbook of a header row and rows, written as .xlsx or .csv. */
export async function writeSpreadsheet(
  sheetName: string,
  columns: string[],
  rows: (string | number)[][],
  format: "xlsx" | "csv",
): Promise<Buffer> {
  const workbook = new ExcelJS.Workbook();
  const sheet = workbook.addWorksheet(sheetName);
  sheet.addRow(columns);
  for (const row of rows) sheet.addRow(row);
  return format === "xlsx"
    ? Buffer.from(await workbook.xlsx.writeBuffer())
    : Buffer.from(await workbook.csv.writeBuffer());
}

export const xlsxContentType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
