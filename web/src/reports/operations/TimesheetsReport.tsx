import { useTranslation } from "react-i18next";
import { formatMonthLong } from "../../projects/public";
import { BarChart } from "../../foundation/ui/reportBlocks/BarChart";
import { numbersAt, textsAt, toNumber, type ReportAnswer } from "../model/answerPaths";
import { CountCard } from "../scheme/CountCard";
import { HoursPerPerson } from "./HoursPerPerson";
import { minutesCardText } from "./projectFigures";

const logged: Array<[string, string, string, string | undefined]> = [
  ["today", "label.today", "Today", "info"],
  ["yesterday", "label.yesterday", "Yesterday", undefined],
  ["thisWeek", "label.this_week", "This week", "success"],
  ["lastWeek", "label.last_week", "Last week", undefined],
  ["thisMonth", "label.this_month", "This month", "success"],
  ["lastMonth", "label.last_month", "Last month", undefined],
];

/** Time logged in fixed windows, approvals, hours per month and per person. */
export function TimesheetsReport({ answer }: { answer: ReportAnswer }) {
  const { t } = useTranslation();
  const months = textsAt(answer, "chartData.labels");
  const hours = numbersAt(answer, "chartData.values");
  const card = (key: string, label: string, variant: string | undefined) => (
    <CountCard label={label} figure={minutesCardText(toNumber(answer[key]))} variant={variant} />
  );
  return (
    <div className="d-grid gap-3">
      <section>
        <h2 className="h6 text-muted">{t("label.time_logged", "Time logged")}</h2>
        <div className="row g-3">
          {logged.map(([key, i18n, text, variant]) => (
            <div key={key} className="col-6 col-md-4 col-xl-2">
              {card(key, t(i18n, text), variant)}
            </div>
          ))}
        </div>
      </section>
      <section>
        <h2 className="h6 text-muted">{t("label.approval_status", "Approval status")}</h2>
        <div className="row g-3">
          <div className="col-6 col-md-4 col-xl-2">
            {card("approvalApproved", t("label.approved", "Approved"), "success")}
          </div>
          <div className="col-6 col-md-4 col-xl-2">
            {card("approvalPending", t("label.pending", "Pending"), "warning")}
          </div>
        </div>
      </section>
      <div className="card">
        <div className="card-header fw-medium">{t("label.hours_per_month", "Hours per month")}</div>
        <div className="card-body">
          {hours.some((value) => value > 0) ? (
            <div style={{ height: 260 }}>
              <BarChart
                labels={months.map((month) => formatMonthLong(month))}
                values={hours}
                label={t("label.hours", "Hours")}
                color="rgba(75, 192, 192, 0.8)"
                showToolbar
                title={t("label.hours_per_month", "Hours per month")}
              />
            </div>
          ) : (
            <p className="text-muted mb-0">
              {t("paragraph.no_time_logged_in_period", "No time logged in this period.")}
            </p>
          )}
        </div>
      </div>
      <HoursPerPerson answer={answer} />
    </div>
  );
}
