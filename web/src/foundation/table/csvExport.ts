import type { DataTableColumn, TableRow } from "./columnTypes";
import { columnLabelText } from "./columns";

const formulaStart = /^[=+\-@]/;
const plainNumber = /^-?(\d+([.,]\d+)*|\d*[.,]\d+)$/;

/**
 * A spreadsheet runs a cell that starts with "=", "+", "-" or "@" as a formula, so such
 * text gets an apostrophe in front; numbers, negative ones included, stay as they are.
 */
export function neutraliseFormula(text: string): string {
  if (!formulaStart.test(text)) return text;
  if (plainNumber.test(text.trim())) return text;
  return `'${text}`;
}

function quote(text: string): string {
  return `"${neutraliseFormula(text).replace(/"/g, '""')}"`;
}

function fieldText(value: unknown): string {
  if (value === null || value === undefined) return "";
  if (typeof value === "object") return JSON.stringify(value);
  return String(value);
}

/** The plain text of a row's cell: the column's CSV value, else the field as text. */
export function columnText<Row extends TableRow>(column: DataTableColumn<Row>, row: Row): string {
  return column.csvValue ? column.csvValue(row) : fieldText(row[column.key]);
}

/** The CSV text of rows under columns: every column but `actions`, hidden ones included. */
export function buildTableCsv<Row extends TableRow>(rows: Row[], columns: DataTableColumn<Row>[]): string {
  const exported = columns.filter((column) => column.key !== "actions");
  const lines = [exported.map((column) => quote(columnLabelText(column))).join(",")];
  for (const row of rows) {
    lines.push(exported.map((column) => quote(columnText(column, row))).join(","));
  }
  return lines.join("\n");
}

export function csvFileName(name: string): string {
  return name.toLowerCase().endsWith(".csv") ? name : `${name}.csv`;
}

/** Saves the rows shown as a CSV download. */
export function exportTableCsv<Row extends TableRow>(
  fileName: string,
  rows: Row[],
  columns: DataTableColumn<Row>[],
): void {
  const blob = new Blob([buildTableCsv(rows, columns)], { type: "text/csv;charset=utf-8;" });
  const url = URL.createObjectURL(blob);
  const link = document.createElement("a");
  link.href = url;
  link.download = csvFileName(fileName);
  link.style.display = "none";
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}
