import { neutraliseFormula } from "../../table/csvExport";

export type CsvDataset = { label: string; data: ReadonlyArray<number | string | null | undefined> };

/**
 * One CSV cell. A cell with a double quote, a comma, a line feed or a carriage return
 * is quoted with its quotes doubled (a lone carriage return would split the row in a
 * spreadsheet); text that a spreadsheet would run as a formula gets an apostrophe first.
 */
export function csvCell(value: number | string | null | undefined): string {
  if (value === null || value === undefined) return "";
  const text = typeof value === "number" ? String(value) : neutraliseFormula(value);
  return /[",\n\r]/.test(text) ? `"${text.replace(/"/g, '""')}"` : text;
}

/** The CSV of a chart: a header of "label" and the data set labels, then one line per label. */
export function chartCsv(labels: readonly string[], datasets: readonly CsvDataset[]): string {
  const lines = [["label", ...datasets.map((set) => set.label)].map(csvCell).join(",")];
  labels.forEach((label, index) => {
    lines.push([label, ...datasets.map((set) => set.data[index])].map(csvCell).join(","));
  });
  return lines.join("\n");
}

/** The file name stem of a chart's downloads: the title in lower-case a–z, 0–9 and "-", else "chart". */
export function chartFileSlug(title: string): string {
  const slug = title
    .trim()
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, "-")
    .replace(/^-+|-+$/g, "");
  return slug === "" ? "chart" : slug;
}
