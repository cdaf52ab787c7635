import type { ReactNode } from "react";

export type GstColumn<Row> = {
  key: string;
  label: ReactNode;
  numeric?: boolean;
  render: (row: Row) => ReactNode;
};

export type GstTableCardProps<Row> = {
  title?: ReactNode;
  columns: ReadonlyArray<GstColumn<Row>>;
  rows: readonly Row[];
  rowKey: (row: Row, index: number) => string | number;
  empty: ReactNode;
  /** Shown above the table, inside the card. */
  lead?: ReactNode;
  footer?: ReactNode;
  rowClass?: (row: Row) => string | undefined;
};

/** A section of a return: a card with a table under a light header, one muted row when empty. */
export function GstTableCard<Row>({
  title,
  columns,
  rows,
  rowKey,
  empty,
  lead,
  footer,
  rowClass,
}: GstTableCardProps<Row>) {
  return (
    <section className="card mb-3">
      {title !== undefined && <h2 className="card-header h6 mb-0">{title}</h2>}
      {lead}
      <div className="table-responsive">
        <table className="table table-sm align-middle mb-0">
          <thead className="table-light">
            <tr>
              {columns.map((column) => (
                <th key={column.key} scope="col" className={column.numeric ? "text-end" : undefined}>
                  {column.label}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {rows.length === 0 ? (
              <tr>
                <td colSpan={columns.length} className="text-center text-muted py-3">
                  {empty}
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
      {footer !== undefined && <div className="card-footer small text-muted">{footer}</div>}
    </section>
  );
}
