import type { ReactNode } from "react";

export type ReportColumn<Row> = {
  key: string;
  label: ReactNode;
  numeric?: boolean;
  render: (row: Row) => ReactNode;
};

export type ReportTableProps<Row> = {
  rows: readonly Row[];
  columns: ReadonlyArray<ReportColumn<Row>>;
  rowKey: (row: Row, index: number) => string | number;
  rowClass?: (row: Row) => string | undefined;
  /** With no rows, one muted row of this text; without it the body stays empty. */
  emptyRow?: ReactNode;
  headClass?: string;
  scrollClass?: string;
  /** The id of the element that names a table kept in its own scroll box. */
  labelledBy?: string;
};

/** A report's table: a header row of column labels, figures right-aligned in tabular digits. */
export function ReportTable<Row>({
  rows,
  columns,
  rowKey,
  rowClass,
  emptyRow,
  headClass,
  scrollClass,
  labelledBy,
}: ReportTableProps<Row>) {
  // A table in a box of its own height scrolls with the keyboard too.
  const scrollBox = scrollClass ? { tabIndex: 0, role: "region", "aria-labelledby": labelledBy } : undefined;
  return (
    <div className={`table-responsive ${scrollClass ?? ""}`} {...scrollBox}>
      <table className="table table-sm mb-0 align-middle">
        <thead className={headClass}>
          <tr>
            {columns.map((column) => (
              <th key={column.key} scope="col" className={column.numeric ? "text-end" : undefined}>
                {column.label}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {rows.length === 0 && emptyRow !== undefined ? (
            <tr>
              <td colSpan={columns.length} className="text-center text-muted py-3">
                {emptyRow}
              </td>
            </tr>
          ) : (
            rows.map((row, index) => (
              <tr key={rowKey(row, index)} className={rowClass?.(row)}>
                {columns.map((column) => (
                  <td key={column.key} className={column.numeric ? "text-end qv-tabular" : undefined}>
                    {column.render(row)}
                  </td>
                ))}
              </tr>
            ))
          )}
        </tbody>
      </table>
    </div>
  );
}
