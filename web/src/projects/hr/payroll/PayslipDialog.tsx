import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { formatMoney, formatNumber } from "../../../foundation/format/numberFormat";
import { Button } from "../../../foundation/ui/Button";
import { downloadFile } from "../../../foundation/ui/downloadFile";
import { Modal } from "../../../foundation/ui/Modal";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { payslipPdfPath, payslipQuery } from "../api/payroll";
import { payslipLineAmount, payslipLineBasis, type Formatters } from "../model/payroll";

const formatters: Formatters = { number: formatNumber, money: formatMoney };

export type PayslipDialogProps = { payslipId: string; onClose: () => void };

/** One payslip: its lines with rate and base, the totals and the PDF. */
export function PayslipDialog({ payslipId, onClose }: PayslipDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const payslip = useQuery(payslipQuery(payslipId));
  const [downloading, setDownloading] = useState(false);
  const data = payslip.data;
  const ofWord = t("label.of", "of");

  const download = async () => {
    setDownloading(true);
    try {
      await downloadFile(payslipPdfPath(payslipId), "payslip.pdf");
    } catch (error) {
      flash.error("payslip_pdf_failed", (error as Error).message || "Download failed.");
    } finally {
      setDownloading(false);
    }
  };

  return (
    <Modal
      show
      onHide={onClose}
      title={`${t("label.payslip", "Payslip")} — ${data?.employeeName ?? ""}`}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.close", "Close")}
          </Button>
          <Button onClick={() => void download()} loading={downloading} disabled={downloading || !data}>
            {t("label.download_pdf", "Download PDF")}
          </Button>
        </>
      }
    >
      {payslip.isLoading && <p className="text-muted">{t("label.loading", "Loading…")}</p>}
      {payslip.isError && (
        <div className="alert alert-danger" role="alert">
          {payslip.error.message}
        </div>
      )}
      {data && (
        <>
          {data.isPartialPeriod && (
            <div className="alert alert-warning" role="status">
              {`${t("label.partial_period", "Partial period")}: ${data.proratedDays} / ${data.periodDays} ${t("label.days", "days")}`}
            </div>
          )}
          <table className="table table-sm align-middle">
            <tbody>
              {data.lines.map((line) => {
                const basis = payslipLineBasis(line, ofWord, formatters);
                return (
                  <tr key={line.id}>
                    <td>
                      {line.description}
                      {basis !== null && <div className="small text-muted">{basis}</div>}
                    </td>
                    <td className="text-end text-nowrap">
                      {line.type === "employer_cost" && (
                        <span className="text-muted small me-2">{t("label.employer", "Employer")}</span>
                      )}
                      {payslipLineAmount(line, formatters)}
                    </td>
                  </tr>
                );
              })}
            </tbody>
            <tfoot>
              <tr>
                <th>{t("label.gross", "Gross")}</th>
                <th className="text-end">{formatMoney(data.grossPay)}</th>
              </tr>
              <tr className="text-muted">
                <td>{t("label.taxable_gross", "Taxable gross")}</td>
                <td className="text-end">{formatMoney(data.taxableGross)}</td>
              </tr>
              <tr>
                <th>{t("label.net_pay", "Net pay")}</th>
                <th className="text-end">{formatMoney(data.netPay)}</th>
              </tr>
              <tr className="text-muted">
                <td>
                  {t("label.employer_cost", "Employer cost")}
                  <div className="small">{t("label.not_paid_to_employee", "Not paid to the employee")}</div>
                </td>
                <td className="text-end">{formatMoney(data.employerCost)}</td>
              </tr>
            </tfoot>
          </table>
        </>
      )}
    </Modal>
  );
}
