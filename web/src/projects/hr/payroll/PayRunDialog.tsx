import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { formatMoney } from "../../../foundation/format/numberFormat";
import { Alert } from "../../../foundation/ui/Badge";
import { Modal } from "../../../foundation/ui/Modal";
import { payRunQuery } from "../api/payroll";
import { PayslipDialog } from "./PayslipDialog";
import { RunActionButtons } from "./RunActionButtons";

export type PayRunDialogProps = { runId: string; onClose: () => void };

/** One pay run: how it was calculated, its totals, its payslips and its actions. */
export function PayRunDialog({ runId, onClose }: PayRunDialogProps) {
  const { t } = useTranslation();
  const run = useQuery(payRunQuery(runId));
  const [payslipId, setPayslipId] = useState<string | null>(null);
  const data = run.data;

  const figure = (label: string, value: string, bold = false) => (
    <div className="col">
      <div className="small text-muted">{label}</div>
      <div className={bold ? "fw-bold fs-5" : "fs-5"}>{formatMoney(value)}</div>
    </div>
  );

  return (
    <Modal
      show
      size="lg"
      onHide={onClose}
      title={`${t("label.pay_run", "Pay run")} ${data?.period ?? ""}`}
      footer={data ? <RunActionButtons runId={data.id} status={data.status} size="md" /> : undefined}
    >
      {run.isLoading && <p className="text-muted">{t("label.loading", "Loading…")}</p>}
      {run.isError && (
        <div className="alert alert-danger" role="alert">
          {run.error.message}
        </div>
      )}
      {data && (
        <>
          <Alert tone="info" className="mb-3">
            <strong className="d-block">{t("label.how_calculated", "How these were calculated")}</strong>
            {data.taxBasis ?? ""}
          </Alert>
          <div className="row mb-3">
            {figure(t("label.gross", "Gross"), data.totalGross)}
            {figure(t("label.deductions", "Deductions"), data.totalDeductions)}
            {figure(t("label.net_pay", "Net pay"), data.totalNet, true)}
            {figure(t("label.employer_cost", "Employer cost"), data.totalEmployerCost)}
          </div>
          <div className="table-responsive">
            <table className="table align-middle">
              <thead>
                <tr>
                  <th>{t("label.employee", "Employee")}</th>
                  <th className="text-end">{t("label.gross", "Gross")}</th>
                  <th className="text-end">{t("label.deductions", "Deductions")}</th>
                  <th className="text-end">{t("label.net_pay", "Net pay")}</th>
                  <th className="text-end">{t("label.employer_cost", "Employer cost")}</th>
                </tr>
              </thead>
              <tbody>
                {data.payslips.length === 0 && (
                  <tr>
                    <td colSpan={5} className="text-muted">
                      {t("label.no_payslips_yet", "No payslips yet — calculate the run.")}
                    </td>
                  </tr>
                )}
                {data.payslips.map((payslip) => (
                  <tr key={payslip.id}>
                    <td>
                      <button
                        type="button"
                        className="btn btn-link p-0"
                        onClick={() => setPayslipId(payslip.id)}
                      >
                        {payslip.employeeName || t("label.unnamed", "Unnamed")}
                      </button>
                      {payslip.note && <div className="small text-warning-emphasis">{payslip.note}</div>}
                    </td>
                    <td className="text-end">{formatMoney(payslip.grossPay)}</td>
                    <td className="text-end">{formatMoney(payslip.totalDeductions)}</td>
                    <td className="text-end fw-bold">{formatMoney(payslip.netPay)}</td>
                    <td className="text-end">{formatMoney(payslip.employerCost)}</td>
                  </tr>
                ))}
              </tbody>
            </table>
          </div>
        </>
      )}
      {payslipId !== null && <PayslipDialog payslipId={payslipId} onClose={() => setPayslipId(null)} />}
    </Modal>
  );
}
