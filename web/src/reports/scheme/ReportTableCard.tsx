import { useId, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import type { ReportAnswer } from "../model/answerPaths";
import { ReportTable, type ReportColumn } from "./ReportTable";

export type { ReportColumn } from "./ReportTable";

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
  const titleId = useId();
  return (
    <div className="card mb-3">
      <div className="card-header fw-medium" id={titleId}>
        {title}
      </div>
      {rows.length === 0 ? (
        <div className="card-body text-muted">
          {empty ?? t("paragraph.nothing_in_period", "Nothing in this period.")}
        </div>
      ) : (
        <ReportTable
          rows={rows}
          columns={columns}
          rowKey={rowKey}
          rowClass={rowClass}
          scrollClass={scrollClass}
          labelledBy={titleId}
        />
      )}
    </div>
  );
}
