import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { formatNumber } from "../../foundation/format/numberFormat";
import { rowsAt, textOf, type ReportAnswer } from "../model/answerPaths";
import { balanceSplit, profitAndLossSplit, type LedgerRow } from "../model/ledgerFigures";

function Heading({ children }: { children: ReactNode }) {
  return (
    <tr className="table-light">
      <th colSpan={3}>{children}</th>
    </tr>
  );
}

function Block({ title, rows, total }: { title: string; rows: readonly LedgerRow[]; total: number }) {
  const { t } = useTranslation();
  return (
    <>
      <Heading>{title}</Heading>
      <tr className="small text-muted">
        <td>{t("label.ledger_account", "Ledger account")}</td>
        <td>{t("label.code", "Code")}</td>
        <td className="text-end">{t("label.amount", "Amount")}</td>
      </tr>
      {rows.map((row, index) => (
        <tr key={String(row.ledgerAccountId ?? index)}>
          <td>{textOf(row.name) ?? "—"}</td>
          <td className="text-muted">{textOf(row.code) ?? ""}</td>
          <td className="text-end qv-tabular">{formatNumber(row.amountTotal ?? 0)}</td>
        </tr>
      ))}
      <tr className="fw-bold">
        <td colSpan={2} />
        <td className="text-end qv-tabular">{formatNumber(total)}</td>
      </tr>
    </>
  );
}

/** The balance: debit rows, credit rows and the net. */
export function BalanceTable({ answer }: { answer: ReportAnswer }) {
  const { t } = useTranslation();
  const split = balanceSplit(rowsAt(answer, "rows"));
  return (
    <div className="card">
      <table className="table table-sm mb-0">
        <tbody>
          <Block title={t("label.debit", "Debit")} rows={split.debit} total={split.debitTotal} />
          <Block title={t("label.credit", "Credit")} rows={split.credit} total={split.creditTotal} />
          <Heading>{t("label.net", "Net")}</Heading>
          <tr className="fw-bold">
            <td colSpan={2} />
            <td className="text-end qv-tabular">{formatNumber(split.net)}</td>
          </tr>
        </tbody>
      </table>
    </div>
  );
}

/** Profit and loss: revenue, cost and the result, then revenue per income category. */
export function ProfitAndLossTable({ answer }: { answer: ReportAnswer }) {
  const { t } = useTranslation();
  const split = profitAndLossSplit(rowsAt(answer, "report"));
  const categories = rowsAt(answer, "categoryReport");
  return (
    <>
      <div className="card mb-3">
        <table className="table table-sm mb-0">
          <tbody>
            <Block title={t("label.revenue", "Revenue")} rows={split.revenue} total={split.revenueTotal} />
            <Block title={t("label.cost", "Cost")} rows={split.cost} total={split.costTotal} />
            <Heading>{split.isProfit ? "Profit" : "Loss"}</Heading>
            <tr className="fw-bold">
              <td colSpan={2} />
              <td className={`text-end qv-tabular${split.result < 0 ? " text-danger" : ""}`}>
                {formatNumber(split.result)}
              </td>
            </tr>
          </tbody>
        </table>
      </div>
      {categories.length > 0 && (
        <div className="card">
          <div className="card-header fw-medium">
            {t("label.revenue_per_income_category", "Revenue per income category")}
          </div>
          <table className="table table-sm mb-0">
            <thead>
              <tr>
                <th>{t("label.category", "Category")}</th>
                <th>{t("label.ledger_account", "Ledger account")}</th>
                <th className="text-end">{t("label.amount", "Amount")}</th>
              </tr>
            </thead>
            <tbody>
              {categories.map((row, index) => (
                <tr key={index}>
                  <td>
                    {textOf(row.categoryName) ?? "—"}
                    {textOf(row.categoryCode) !== null && (
                      <span className="text-muted"> ({String(row.categoryCode)})</span>
                    )}
                  </td>
                  <td>{textOf(row.ledgerAccountDescription) ?? "—"}</td>
                  <td className="text-end qv-tabular">{formatNumber(row.amountTotal ?? 0)}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
    </>
  );
}

/** The tax return's lines: header lines across, the others indented with their amounts. */
export function TaxReturnTable({ answer, term }: { answer: ReportAnswer; term: string }) {
  const { t } = useTranslation();
  const lines = rowsAt(answer, "taxReport");
  return (
    <div className="card">
      <table className="table table-sm mb-0">
        <thead>
          <tr>
            <th />
            <th className="text-end">
              {t("label.amount_ex", "Amount ex ")}
              {term}
            </th>
            <th className="text-end">{term}</th>
          </tr>
        </thead>
        <tbody>
          {lines.map((line, index) =>
            line.isHeaderText === true ? (
              <tr key={index} className="table-light fw-bold">
                <td colSpan={3}>{String(line.taxReportLine ?? "")}</td>
              </tr>
            ) : (
              <tr key={index}>
                <td className="ps-4">{String(line.taxReportLine ?? "")}</td>
                <td className="text-end qv-tabular">
                  {line.showTaxAmount === true ? formatNumber(line.amountDc ?? 0) : ""}
                </td>
                <td className="text-end qv-tabular">
                  {line.showVatAmount === true ? formatNumber(line.amountTaxDc ?? 0) : ""}
                </td>
              </tr>
            ),
          )}
        </tbody>
      </table>
    </div>
  );
}
