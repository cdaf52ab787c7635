import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import type { ReportAnswer } from "../model/answerPaths";

export type ReportColumn<Row> = {
  key: string;
  label: ReactNode;
  numeric?: boolean;
  render: (row: Row) => ReactNode;
};

export type ReportTableCardProps<Row> = {
  title: ReactNode;
  rows: readonly Row[];
  columns: ReadonlyArray<ReportColumn<Row>>;
  rowKey: (row: Row, index: number) => string | number;
  empty?: ReactNode;
  scrollClass?: string;
  rowClass?: (row: Row) => string | undefined;
};

/** A card with a title and a table; with no rows it says so. */
export function ReportTableCard<Row = ReportAnswer>({
  title,
  rows,
  columns,
  rowKey,
  empty,
  scrollClass,
  rowClass,
}: ReportTableCardProps<Row>) {
  const { t } = useTranslation();
  return (
    <div className="card mb-3">
      <div className="card-header fw-medium">{title}</div>
      {rows.length === 0 ? (
        <div className="card-body text-muted">
          {empty ?? t("paragraph.nothing_in_period", "Nothing in this period.")}
        </div>
      ) : (
        <div className={`table-responsive ${scrollClass ?? ""}`}>
          <table className="table table-sm mb-0 align-middle">
            <thead>
              <tr>
                {columns.map((column) => (
                  <th key={column.key} className={column.numeric ? "text-end" : undefined}>
                    {column.label}
                  </th>
                ))}
              </tr>
            </thead>
            <tbody>
              {rows.map((row, index) => (
                <tr key={rowKey(row, index)} className={rowClass?.(row)}>
                  {columns.map((column) => (
                    <td key={column.key} className={column.numeric ? "text-end qv-tabular" : undefined}>
                      {column.render(row)}
                    </td>
                  ))}
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
    </div>
  );
}
