import { useState } from "react";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { formatNumber } from "../../foundation/format/numberFormat";
import { moneyOrDash, textOf, toNumber, type ReportAnswer } from "../model/answerPaths";
import { pagerWindow, transactionPageSizes } from "../model/salesFigures";

const dash = (value: unknown) => textOf(value) ?? "—";

/** The invoice lines of the period, paged in the page itself. */
export function SalesTransactionsCard({ rows }: { rows: readonly ReportAnswer[] }) {
  const { t } = useTranslation();
  const [size, setSize] = useState<number>(10);
  const [page, setPage] = useState(1);
  const view = pagerWindow(rows.length, size, page);
  const shown = rows.slice(view.first === 0 ? 0 : view.first - 1, view.last);
  return (
    <div className="card">
      <div className="card-header fw-medium">{t("label.sales_transactions", "Sales transactions")}</div>
      {rows.length === 0 ? (
        <div className="card-body text-muted">
          {t("paragraph.no_transactions_period", "No transactions for this period.")}
        </div>
      ) : (
        <>
          <div className="table-responsive">
            <table className="table table-sm mb-0">
              <thead>
                <tr>
                  <th>{t("label.date", "Date")}</th>
                  <th>{t("label.invoice_number", "Invoice number")}</th>
                  <th>{t("label.customer", "Customer")}</th>
                  <th>{t("label.items", "Items")}</th>
                  <th className="text-end">{t("label.quantity", "Quantity")}</th>
                  <th className="text-end">{t("label.revenue", "Revenue")}</th>
                  <th className="text-end">{t("label.cogs", "COGS")}</th>
                  <th className="text-end">{t("label.profit", "Profit")}</th>
                </tr>
              </thead>
              <tbody>
                {shown.map((row, index) => (
                  <tr key={String(row.id ?? index)}>
                    <td>{textOf(row.date) === null ? "—" : formatDate(String(row.date))}</td>
                    <td>{dash(row.documentNumber)}</td>
                    <td>{dash(row.customer)}</td>
                    <td>{dash(row.item)}</td>
                    <td className="text-end qv-tabular">{formatNumber(row.quantity, 2)}</td>
                    <td className="text-end qv-tabular">{moneyOrDash(row.revenue)}</td>
                    <td className="text-end qv-tabular">{moneyOrDash(row.cogs)}</td>
                    <td className={`text-end qv-tabular${toNumber(row.profit) < 0 ? " text-danger" : ""}`}>
                      {moneyOrDash(row.profit)}
                    </td>
                  </tr>
                ))}
              </tbody>
            </table>
          </div>
          <div className="card-footer d-flex flex-wrap align-items-center gap-2 small">
            <span className="me-auto">
              {t("label.showing_rows", "Showing {{first}} to {{last}} of {{count}} rows", {
                first: view.first,
                last: view.last,
                count: view.count,
              })}
            </span>
            <select
              className="form-select form-select-sm w-auto"
              aria-label={t("label.page_size", "Page size")}
              value={size}
              onChange={(event) => {
                setSize(Number(event.target.value));
                setPage(1);
              }}
            >
              {transactionPageSizes.map((choice) => (
                <option key={choice} value={choice}>
                  {choice}
                </option>
              ))}
            </select>
            <button
              type="button"
              className="btn btn-sm btn-soft"
              disabled={view.page <= 1}
              onClick={() => setPage(view.page - 1)}
            >
              «
            </button>
            <span>
              {view.page} / {view.pages}
            </span>
            <button
              type="button"
              className="btn btn-sm btn-soft"
              disabled={view.page >= view.pages}
              onClick={() => setPage(view.page + 1)}
            >
              »
            </button>
          </div>
        </>
      )}
    </div>
  );
}
