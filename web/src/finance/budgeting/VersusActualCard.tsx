import { useTranslation } from "react-i18next";
import { formatNumber } from "../../foundation/format/numberFormat";
import { Card } from "../../foundation/ui/Card";
import type { VersusRow } from "./api/budgeting";

export type VersusActualCardProps = {
  rows: VersusRow[] | undefined;
  error: string | null;
  accountLabel: (id: string) => string;
  centerLabel: (id: string | null) => string;
};

/** Budget against actual per account, cost centre and month. */
export function VersusActualCard({ rows, error, accountLabel, centerLabel }: VersusActualCardProps) {
  const { t } = useTranslation();
  return (
    <Card title={t("label.budget_vs_actual", "Budget vs actual")} padding="none">
      {error && (
        <div className="alert alert-danger m-3" role="alert">
          {error}
        </div>
      )}
      {rows === undefined && !error && (
        <div className="p-3" aria-busy="true">
          {Array.from({ length: 5 }, (_, index) => (
            <p key={index} className="placeholder-glow mb-2">
              <span className="placeholder col-12" />
            </p>
          ))}
        </div>
      )}
      {rows !== undefined && rows.length === 0 && (
        <p className="text-muted p-3 mb-0">{t("label.no_budget_or_actual", "No budget or actual data.")}</p>
      )}
      {rows !== undefined && rows.length > 0 && (
        <div className="table-responsive">
          <table
            className="table table-sm align-middle mb-0"
            aria-label={t("label.budget_vs_actual", "Budget vs actual")}
          >
            <thead>
              <tr>
                <th>{t("label.account", "Account")}</th>
                <th>{t("label.cost_center", "Cost center")}</th>
                <th>{t("label.period", "Period")}</th>
                <th className="text-end">{t("label.budget", "Budget")}</th>
                <th className="text-end">{t("label.actual", "Actual")}</th>
                <th className="text-end">{t("label.variance", "Variance")}</th>
                <th className="text-end">%</th>
              </tr>
            </thead>
            <tbody>
              {rows.map((row, index) => (
                <tr key={`${row.ledgerAccountId}-${row.costCenterId ?? ""}-${row.period ?? ""}-${index}`}>
                  <td>{accountLabel(row.ledgerAccountId)}</td>
                  <td>{centerLabel(row.costCenterId)}</td>
                  <td>{row.period ?? "—"}</td>
                  <td className="text-end qv-sensitive">{formatNumber(row.budget, 2)}</td>
                  <td className="text-end qv-sensitive">{formatNumber(row.actual, 2)}</td>
                  <td className={`text-end qv-sensitive ${row.variance === 0 ? "" : "fw-semibold"}`}>
                    {formatNumber(row.variance, 2)}
                  </td>
                  <td className="text-end">{row.variancePct === null ? "—" : `${row.variancePct}%`}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
    </Card>
  );
}
