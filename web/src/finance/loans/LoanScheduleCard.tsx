import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { formatMoney } from "../../foundation/format/numberFormat";
import { Badge } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { QueryView } from "../../foundation/ui/QueryView";
import { loanScheduleQuery } from "./api/loans";

export type LoanScheduleCardProps = { loanId: string; onClose: () => void };

/** A loan's amortisation schedule, one row per instalment. */
export function LoanScheduleCard({ loanId, onClose }: LoanScheduleCardProps) {
  const { t } = useTranslation();
  const schedule = useQuery(loanScheduleQuery(loanId));
  return (
    <Card
      className="mt-3"
      padding="none"
      title={<h2 className="h6 mb-0">{t("label.amortisation_schedule", "Amortisation schedule")}</h2>}
      actions={
        <Button size="sm" variant="secondary" onClick={onClose}>
          {t("label.close", "Close")}
        </Button>
      }
    >
      <QueryView query={schedule}>
        {(lines) => (
          <div className="table-responsive">
            <table
              className="table table-sm align-middle mb-0"
              aria-label={t("label.amortisation_schedule", "Amortisation schedule")}
            >
              <thead>
                <tr>
                  <th>#</th>
                  <th>{t("label.due", "Due")}</th>
                  <th className="text-end">{t("label.opening", "Opening")}</th>
                  <th className="text-end">{t("label.payment", "Payment")}</th>
                  <th className="text-end">{t("label.interest", "Interest")}</th>
                  <th className="text-end">{t("label.principal", "Principal")}</th>
                  <th className="text-end">{t("label.closing", "Closing")}</th>
                  <th>{t("label.status", "Status")}</th>
                </tr>
              </thead>
              <tbody>
                {lines.length === 0 && (
                  <tr>
                    <td colSpan={8} className="text-muted">
                      {t("label.no_schedule_yet", "No schedule yet.")}
                    </td>
                  </tr>
                )}
                {lines.map((line) => (
                  <tr key={line.id}>
                    <td>{line.periodNumber}</td>
                    <td>{line.dueDate ? formatDate(line.dueDate) : "—"}</td>
                    <td className="text-end qv-sensitive">{formatMoney(line.openingBalance)}</td>
                    <td className="text-end qv-sensitive">{formatMoney(line.paymentAmount)}</td>
                    <td className="text-end qv-sensitive">{formatMoney(line.interestAmount)}</td>
                    <td className="text-end qv-sensitive">{formatMoney(line.principalAmount)}</td>
                    <td className="text-end qv-sensitive">{formatMoney(line.closingBalance)}</td>
                    <td>
                      <Badge tone={line.status === "posted" ? "success" : "neutral"}>{line.status}</Badge>
                    </td>
                  </tr>
                ))}
              </tbody>
            </table>
          </div>
        )}
      </QueryView>
    </Card>
  );
}
