import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { keyLabel } from "../../../foundation/format/keyLabel";
import { formatMoney } from "../../../foundation/format/numberFormat";
import { PageHeader } from "../../../foundation/navigation/PageHeader";
import { Badge } from "../../../foundation/ui/Badge";
import { Button } from "../../../foundation/ui/Button";
import { payRunsQuery } from "../api/payroll";
import { isOutsideLedger, runStatusTones } from "../model/payroll";
import { NewPayRunDialog } from "./NewPayRunDialog";
import { PayRunDialog } from "./PayRunDialog";
import { RunActionButtons } from "./RunActionButtons";

/** Monthly pay runs from calculation to payment. */
export function PayrollPage() {
  const { t } = useTranslation();
  const runs = useQuery(payRunsQuery());
  const [creating, setCreating] = useState(false);
  const [openId, setOpenId] = useState<string | null>(null);

  return (
    <div className="container-fluid py-3">
      <PageHeader
        title={t("label.payroll", "Payroll")}
        subtitle={
          <>
            {t(
              "label.payroll_subtitle",
              "One run per month: calculate, review the payslips, approve, then post.",
            )}{" "}
            <Link to="/hrm/payroll-components">{t("label.payroll_components", "Payroll components")}</Link>
          </>
        }
        actions={
          <Button onClick={() => setCreating(true)}>{`+ ${t("label.new_pay_run", "New pay run")}`}</Button>
        }
      />
      {runs.isError && (
        <div className="alert alert-danger" role="alert">
          {runs.error.message}
        </div>
      )}
      <div className="table-responsive">
        <table className="table table-hover align-middle">
          <thead>
            <tr>
              <th>{t("label.period", "Period")}</th>
              <th>{t("label.status", "Status")}</th>
              <th className="text-end">{t("label.employees", "Employees")}</th>
              <th className="text-end">{t("label.gross", "Gross")}</th>
              <th className="text-end">{t("label.net_pay", "Net pay")}</th>
              <th className="text-end">{t("label.employer_cost", "Employer cost")}</th>
              <th className="text-end">{t("label.total_cost", "Total cost")}</th>
              <th className="text-end">{t("label.actions", "Actions")}</th>
            </tr>
          </thead>
          <tbody>
            {runs.isLoading && (
              <tr>
                <td colSpan={8} className="text-muted">
                  {t("label.loading", "Loading…")}
                </td>
              </tr>
            )}
            {runs.isSuccess && runs.data.length === 0 && (
              <tr>
                <td colSpan={8} className="text-muted">
                  {t("label.no_pay_runs_yet", "No pay runs yet.")}
                </td>
              </tr>
            )}
            {runs.data?.map((run) => (
              <tr key={run.id}>
                <td>
                  <button type="button" className="btn btn-link p-0" onClick={() => setOpenId(run.id)}>
                    {run.period}
                  </button>
                  {run.name && <div className="small text-muted">{run.name}</div>}
                </td>
                <td>
                  <Badge tone={runStatusTones[run.status] ?? "neutral"}>{keyLabel(run.status)}</Badge>
                  {isOutsideLedger(run) && (
                    <div className="small text-warning-emphasis">
                      {t("label.not_in_ledger", "Not in the ledger")}
                    </div>
                  )}
                </td>
                <td className="text-end">{run.employeeCount}</td>
                <td className="text-end">{formatMoney(run.totalGross)}</td>
                <td className="text-end">{formatMoney(run.totalNet)}</td>
                <td className="text-end">{formatMoney(run.totalEmployerCost)}</td>
                <td className="text-end fw-bold">{formatMoney(run.totalCost)}</td>
                <td className="text-end text-nowrap">
                  <RunActionButtons runId={run.id} status={run.status} />
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      {creating && (
        <NewPayRunDialog
          onClose={() => setCreating(false)}
          onCreated={(id) => {
            setCreating(false);
            setOpenId(id);
          }}
        />
      )}
      {openId !== null && <PayRunDialog runId={openId} onClose={() => setOpenId(null)} />}
    </div>
  );
}
