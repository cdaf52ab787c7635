import { useQuery } from "@tanstack/react-query";
import { useParams } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { ApiRequestError } from "../../foundation/api/apiError";
import { RecordNotFound } from "../../foundation/navigation/RecordNotFound";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useLedgerAccountOptions } from "../ledger/options/useLedgerAccountOptions";
import { budgetSummary } from "../model/budgetSummary";
import { budgetQuery, costCenterOptionsQuery, useBudgetAction, versusActualQuery } from "./api/budgeting";
import { BudgetLinesCard } from "./BudgetLinesCard";
import { budgetStatusTones } from "./budgetStatus";
import { BudgetSummaryCard } from "./BudgetSummaryCard";
import { VersusActualCard } from "./VersusActualCard";

const listPath = "/budgeting/budgets";

/** One budget: its summary against actual, its lines, approval and lock. */
export function BudgetPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const { id } = useParams({ from: "/budgeting/budgets/$id" });
  const budget = useQuery(budgetQuery(id));
  const versus = useQuery(versusActualQuery(id));
  const centers = useQuery(costCenterOptionsQuery());
  const { ledgerAccounts } = useLedgerAccountOptions();
  const action = useBudgetAction(id);

  if (budget.isError) {
    if (budget.error instanceof ApiRequestError && budget.error.status === 404) {
      return (
        <RecordNotFound
          record={t("label.budget", "Budget")}
          backTo={listPath}
          backLabel={t("label.back_to_budgets", "Back to budgets")}
        />
      );
    }
    return (
      <div className="container-fluid py-3">
        <Alert tone="error">{budget.error.message}</Alert>
      </div>
    );
  }
  if (budget.data === undefined) {
    return (
      <div className="container-fluid py-3" aria-busy="true">
        {Array.from({ length: 6 }, (_, index) => (
          <p key={index} className="placeholder-glow mb-2">
            <span className="placeholder col-8" />
          </p>
        ))}
      </div>
    );
  }

  const record = budget.data;
  const locked = record.status === "locked";
  const savedLines = record.lines.flatMap((line) =>
    line.ledgerAccountId === null ? [] : [{ ledgerAccountId: line.ledgerAccountId }],
  );
  const summary = versus.data ? budgetSummary(versus.data, savedLines) : null;
  const accountLabel = (accountId: string) =>
    ledgerAccounts.find((account) => String(account.id) === accountId)?.label ?? accountId;
  const centerLabel = (centerId: string | null) =>
    centerId === null ? "—" : (centers.data?.find((option) => option.value === centerId)?.label ?? centerId);

  return (
    <div className="container-fluid py-3">
      {action.error && (
        <Alert tone="error" onDismiss={() => action.reset()}>
          {action.error.message}
        </Alert>
      )}
      <RecordHeader
        back={{ to: listPath }}
        recordName={record.name}
        badges={
          <>
            <Badge tone="neutral">{`FY ${record.fiscalYear ?? "—"}`}</Badge>
            <Badge tone={budgetStatusTones[record.status] ?? "neutral"}>{record.status}</Badge>
          </>
        }
        actions={
          <>
            {record.status !== "approved" && !locked && (
              <Button
                size="sm"
                disabled={action.isPending}
                onClick={() =>
                  action.mutate(
                    { kind: "approve" },
                    { onSuccess: () => flash.success("budget_approve_success", "Budget approved.") },
                  )
                }
              >
                {t("label.approve", "Approve")}
              </Button>
            )}
            {!locked && (
              <Button
                size="sm"
                variant="soft"
                disabled={action.isPending}
                onClick={() =>
                  action.mutate(
                    { kind: "lock" },
                    { onSuccess: () => flash.success("budget_lock_success", "Budget locked.") },
                  )
                }
              >
                {t("label.lock", "Lock")}
              </Button>
            )}
          </>
        }
      />
      <div className="d-flex flex-column gap-3 mt-2">
        <BudgetSummaryCard summary={summary} />
        <BudgetLinesCard
          key={`${record.status}-${budget.dataUpdatedAt}`}
          lines={record.lines}
          locked={locked}
          saving={action.isPending}
          onSave={(lines) =>
            action.mutate(
              { kind: "lines", lines },
              { onSuccess: () => flash.success("budget_lines_save_success", "Budget lines saved.") },
            )
          }
        />
        <VersusActualCard
          rows={versus.data}
          error={versus.error?.message ?? null}
          accountLabel={accountLabel}
          centerLabel={centerLabel}
        />
      </div>
    </div>
  );
}
