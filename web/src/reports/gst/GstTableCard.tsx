import type { ReactNode } from "react";
import { ReportTable, type ReportColumn } from "../scheme/ReportTable";

export type GstTableCardProps<Row> = {
  title?: ReactNode;
  columns: ReadonlyArray<ReportColumn<Row>>;
  rows: readonly Row[];
  rowKey: (row: Row, index: number) => string | number;
  empty: ReactNode;
  /** Shown above the table, inside the card. */
  lead?: ReactNode;
  footer?: ReactNode;
  rowClass?: (row: Row) => string | undefined;
};

/** A section of a return: a card with a table under a light header, one muted row when empty. */
export function GstTableCard<Row>({ title, lead, footer, empty, ...table }: GstTableCardProps<Row>) {
  return (
    <section className="card mb-3">
      {title !== undefined && <h2 className="card-header h6 mb-0">{title}</h2>}
      {lead}
      <ReportTable {...table} emptyRow={empty} headClass="table-light" />
      {footer !== undefined && <div className="card-footer small text-muted">{footer}</div>}
    </section>
  );
}
