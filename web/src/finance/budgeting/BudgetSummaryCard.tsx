import { useTranslation } from "react-i18next";
import { formatNumber } from "../../foundation/format/numberFormat";
import { Card } from "../../foundation/ui/Card";
import type { BudgetSummary } from "../model/budgetSummary";

export type BudgetSummaryCardProps = { summary: BudgetSummary | null };

const red = (negative: boolean) => (negative ? "text-danger" : "");

/** Income, expenses and the net result against the budget; "…" until the figures arrive. */
export function BudgetSummaryCard({ summary }: BudgetSummaryCardProps) {
  const { t } = useTranslation();
  const money = (value: number | undefined) => (value === undefined ? "…" : formatNumber(value, 2));
  const percent = (value: number | null | undefined) =>
    value === undefined ? "…" : value === null ? "—" : `${value}%`;
  const loading = summary === null;
  const income = summary?.income ?? undefined;
  const expenses = summary?.expenses ?? undefined;
  const net = summary?.net ?? undefined;

  return (
    <Card title={t("label.summary", "Summary")} padding="none">
      <table className="table table-sm align-middle mb-0" aria-label={t("label.summary", "Summary")}>
        <tbody>
          {(loading || income) && (
            <tr>
              <th scope="row">{t("label.income", "Income")}</th>
              <td>
                <span className="text-muted small">{t("label.budget", "Budget")}</span>{" "}
                <span className="qv-sensitive">{money(income?.budget)}</span>
              </td>
              <td>
                <span className="text-muted small">{t("label.actual", "Actual")}</span>{" "}
                <span className="qv-sensitive">{money(income?.actual)}</span>
              </td>
              <td>
                <span className="text-muted small">{t("label.difference", "Difference")}</span>{" "}
                <span
                  className={`qv-sensitive ${income ? (income.difference < 0 ? "text-danger" : "text-success") : ""}`}
                >
                  {money(income?.difference)}
                </span>
              </td>
              <td>
                <span className="text-muted small">{t("label.reached", "Reached")}</span>{" "}
                {percent(income ? income.reachedPercent : undefined)}
              </td>
            </tr>
          )}
          {expenses && (
            <tr>
              <th scope="row">{t("label.expenses", "Expenses")}</th>
              <td>
                <span className="text-muted small">{t("label.budget", "Budget")}</span>{" "}
                <span className="qv-sensitive">{money(expenses.budget)}</span>
              </td>
              <td>
                <span className="text-muted small">{t("label.actual", "Actual")}</span>{" "}
                <span className="qv-sensitive">{money(expenses.actual)}</span>
              </td>
              <td>
                <span className="text-muted small">{t("label.remaining", "Remaining")}</span>{" "}
                <span
                  className={`qv-sensitive ${red(expenses.remaining < 0)}`}
                  data-testid="budget-remaining"
                >
                  {money(expenses.remaining)}
                </span>
              </td>
              <td>
                <span className="text-muted small">{t("label.used", "Used")}</span>{" "}
                <span className={red(expenses.overBudget)} data-testid="budget-used">
                  {percent(expenses.usedPercent)}
                </span>
              </td>
            </tr>
          )}
          {net && (
            <tr>
              <th scope="row">{t("label.net_result", "Net result")}</th>
              <td>
                <span className="text-muted small">{t("label.budget", "Budget")}</span>{" "}
                <span className="qv-sensitive">{money(net.budget)}</span>
              </td>
              <td>
                <span className="text-muted small">{t("label.actual", "Actual")}</span>{" "}
                <span className={`qv-sensitive ${red(net.belowBudget)}`}>{money(net.actual)}</span>
              </td>
              <td>
                <span className="text-muted small">{t("label.difference", "Difference")}</span>{" "}
                <span className={`qv-sensitive ${red(net.belowBudget)}`}>{money(net.difference)}</span>
              </td>
              <td />
            </tr>
          )}
        </tbody>
      </table>
    </Card>
  );
}
