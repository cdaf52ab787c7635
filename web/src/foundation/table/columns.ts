import type { DataTableColumn, TableRow } from "./columnTypes";

export type StoredColumn = { key: string; visible: boolean };

export function columnLabelText<Row extends TableRow>(column: DataTableColumn<Row>): string {
  if (column.labelText !== undefined) return column.labelText;
  return typeof column.label === "string" ? column.label : column.key;
}

/** The field a column filters on. */
export function filterField<Row extends TableRow>(column: DataTableColumn<Row>): string {
  return column.filter?.field ?? column.key;
}

/** The stored keys that still exist, in stored order without repeats, then every other column in page order. */
export function orderColumns<Row extends TableRow>(
  columns: DataTableColumn<Row>[],
  stored: StoredColumn[],
): DataTableColumn<Row>[] {
  if (stored.length === 0) return columns;
  const byKey = new Map(columns.map((column) => [column.key, column]));
  const ordered: DataTableColumn<Row>[] = [];
  const seen = new Set<string>();
  for (const entry of stored) {
    const column = byKey.get(entry.key);
    if (!column || seen.has(entry.key)) continue;
    seen.add(entry.key);
    ordered.push(column);
  }
  for (const column of columns) if (!seen.has(column.key)) ordered.push(column);
  return ordered;
}

/** Whether a column shows: its stored visibility, else not `defaultHidden`. */
export function columnVisibility<Row extends TableRow>(
  column: DataTableColumn<Row>,
  stored: StoredColumn[],
): boolean {
  const entry = stored.find((candidate) => candidate.key === column.key);
  return entry ? entry.visible !== false : column.defaultHidden !== true;
}

/** The header class: its own, else the alignment of the cell class so that header and cells line up. */
export function headerClassOf<Row extends TableRow>(column: DataTableColumn<Row>): string | undefined {
  if (column.headerClassName !== undefined) return column.headerClassName;
  const cell = column.cellClassName ?? "";
  if (/\btext-end\b/.test(cell)) return "text-end";
  if (/\btext-center\b/.test(cell)) return "text-center";
  return undefined;
}

export type DrawnColumn = { key: string; fitPriority?: number; width: number };

/**
 * The columns to set aside so that a table `excess` pixels wider than its box fits: the
 * drawn columns that may give way, the highest `fitPriority` first (the later one of
 * equals first), until their widths make up the excess or none is left.
 */
export function columnsToFit(drawn: DrawnColumn[], excess: number): string[] {
  const candidates = drawn
    .map((column, index) => ({ ...column, index }))
    .filter((column) => column.fitPriority !== undefined)
    .sort((a, b) => (b.fitPriority ?? 0) - (a.fitPriority ?? 0) || b.index - a.index);
  const chosen: string[] = [];
  let left = excess;
  for (const column of candidates) {
    if (left <= 0) break;
    chosen.push(column.key);
    left -= column.width;
  }
  return chosen;
}
