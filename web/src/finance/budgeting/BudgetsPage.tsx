import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { Badge } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { QueryView } from "../../foundation/ui/QueryView";
import { budgetsQuery } from "./api/budgeting";
import { budgetStatusTones } from "./budgetStatus";
import { NewBudgetModal } from "./NewBudgetModal";

/** The company's budgets. */
export function BudgetsPage() {
  const { t } = useTranslation();
  const budgets = useQuery(budgetsQuery());
  const [creating, setCreating] = useState(false);

  return (
    <div className="container-fluid py-3">
      <PageHeader
        actions={
          <Button onClick={() => setCreating(true)}>{`+ ${t("label.new_budget", "New budget")}`}</Button>
        }
      />
      <QueryView query={budgets}>
        {(list) => (
          <div className="table-responsive">
            <table className="table table-hover align-middle" aria-label={t("label.budgets", "Budgets")}>
              <thead>
                <tr>
                  <th>{t("label.name", "Name")}</th>
                  <th>{t("label.fiscal_year", "Fiscal year")}</th>
                  <th>{t("label.scope", "Scope")}</th>
                  <th>{t("label.status", "Status")}</th>
                  <th className="text-end">
                    <span className="visually-hidden">{t("label.actions", "Actions")}</span>
                  </th>
                </tr>
              </thead>
              <tbody>
                {list.length === 0 && (
                  <tr>
                    <td colSpan={5} className="text-muted">
                      {t("label.no_budgets_yet", "No budgets yet.")}
                    </td>
                  </tr>
                )}
                {list.map((budget) => (
                  <tr key={budget.id}>
                    <td>{budget.name}</td>
                    <td>{budget.fiscalYear ?? "—"}</td>
                    <td>{budget.scope ?? "—"}</td>
                    <td>
                      <Badge tone={budgetStatusTones[budget.status] ?? "neutral"}>{budget.status}</Badge>
                    </td>
                    <td className="text-end">
                      <Link
                        className="btn btn-sm btn-outline-primary"
                        to="/budgeting/budgets/$id"
                        params={{ id: budget.id }}
                        aria-label={`${t("label.open", "Open")} ${budget.name}`}
                      >
                        {t("label.open", "Open")}
                      </Link>
                    </td>
                  </tr>
                ))}
              </tbody>
            </table>
          </div>
        )}
      </QueryView>
      {creating && <NewBudgetModal onClose={() => setCreating(false)} />}
    </div>
  );
}
