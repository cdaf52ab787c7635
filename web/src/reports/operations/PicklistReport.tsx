import { useNavigate, useSearch } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { formatNumber } from "../../foundation/format/numberFormat";
import { useReportQuery } from "../api/reports";
import { rowsAt, textOf, type ReportAnswer } from "../model/answerPaths";
import { addressSearch } from "../model/reportParams";
import { DateRangeForm } from "../scheme/DateRangeForm";
import { ReportPage } from "../scheme/ReportPage";
import { ReportTableCard, type ReportColumn } from "../scheme/ReportTableCard";
import { isPicked, picklistDates, productTotalRows } from "./operationsFigures";

const quantity = (value: unknown) => formatNumber(value, Number.isInteger(Number(value)) ? 0 : 2);

/** What the packing notes of a period still have to be picked: per line, per product and in total. */
export function PicklistReport() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const search = useSearch({ from: "/report/picklist" });
  const query = useReportQuery("picklist", search);
  const dates = picklistDates(search, query.data);

  const status = (row: ReportAnswer) =>
    isPicked(row.completed) ? (
      <span className="badge text-bg-success">{t("label.done", "Done")}</span>
    ) : (
      <span className="badge text-bg-warning">{t("label.pending", "Pending")}</span>
    );
  const figures: ReportColumn<ReportAnswer>[] = [
    {
      key: "product_name",
      label: t("label.product", "Product"),
      render: (row) => textOf(row.product_name) ?? "—",
    },
    {
      key: "quantity_colli",
      label: t("label.colli", "Colli"),
      numeric: true,
      render: (row) => quantity(row.quantity_colli),
    },
    { key: "quantity", label: t("label.qty", "Qty"), numeric: true, render: (row) => quantity(row.quantity) },
    {
      key: "quantity_picked",
      label: t("label.picked", "Picked"),
      numeric: true,
      render: (row) => quantity(row.quantity_picked),
    },
    { key: "todo", label: t("label.todo", "Todo"), numeric: true, render: (row) => quantity(row.todo) },
  ];
  const statusColumn: ReportColumn<ReportAnswer> = {
    key: "status",
    label: t("label.status", "Status"),
    render: status,
  };
  const doneRow = (row: ReportAnswer) => (isPicked(row.completed) ? "table-success" : undefined);

  return (
    <ReportPage
      toolbar={
        <DateRangeForm
          key={`${dates.fromDate}/${dates.toDate}`}
          fromDate={dates.fromDate}
          toDate={dates.toDate}
          onApply={(fromDate, toDate) =>
            void navigate({ to: ".", search: addressSearch({ fromDate, toDate }) })
          }
        />
      }
      answer={query.data}
      error={query.error}
    >
      {(answer) => {
        const lines = rowsAt(answer, "report");
        const wave = rowsAt(answer, "reportWave");
        const totals = productTotalRows(answer.productTotal, answer.productWaveTotal);
        return (
          <>
            <ReportTableCard
              title={`${t("label.picklist_lines", "Picklist lines (")}${lines.length})`}
              rows={lines}
              rowKey={(row, index) => `${String(row.document_number)}-${index}`}
              rowClass={doneRow}
              empty={t("paragraph.no_picklist_data", "No picklist data for this date range.")}
              columns={[
                ...figures,
                {
                  key: "document_number",
                  label: t("label.packing_note", "Packing note"),
                  render: (row) => textOf(row.document_number) ?? "—",
                },
                {
                  key: "account_name",
                  label: t("label.customer", "Customer"),
                  render: (row) => textOf(row.account_name) ?? "—",
                },
                {
                  key: "date_document",
                  label: t("label.document_date", "Document date"),
                  render: (row) => formatDate(textOf(row.date_document)) || "—",
                },
                {
                  key: "date_delivery",
                  label: t("label.delivery_date", "Delivery date"),
                  render: (row) => formatDate(textOf(row.date_delivery)) || "—",
                },
                statusColumn,
              ]}
            />
            <ReportTableCard
              title={`${t("label.wave_report_by_product", "Wave report — by product (")}${wave.length})`}
              rows={wave}
              rowKey={(row, index) => `${String(row.product_name)}-${index}`}
              rowClass={doneRow}
              empty={t("paragraph.no_wave_data", "No wave data for this date range.")}
              columns={[...figures, statusColumn]}
            />
            {totals.length > 0 && (
              <ReportTableCard
                title={t("label.product_totals", "Product totals")}
                rows={totals}
                rowKey={(row) => row.product}
                columns={[
                  { key: "product", label: t("label.product", "Product"), render: (row) => row.product },
                  {
                    key: "todo",
                    label: t("label.todo_total", "Todo (total)"),
                    numeric: true,
                    render: (row) => quantity(row.todo),
                  },
                  {
                    key: "waveTodo",
                    label: t("label.wave_todo_total", "Wave todo (total)"),
                    numeric: true,
                    render: (row) => quantity(row.waveTodo),
                  },
                ]}
              />
            )}
          </>
        );
      }}
    </ReportPage>
  );
}
