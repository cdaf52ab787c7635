import { useTranslation } from "react-i18next";
import { StackedBarChart } from "../../foundation/ui/reportBlocks/StackedBarChart";
import { numbersAt, textsAt, toNumber, type ReportAnswer } from "../model/answerPaths";
import { CountCard } from "../scheme/CountCard";

const counts: Array<[string, string, string, string]> = [
  ["backlog", "label.backlog", "Backlog", "secondary"],
  ["inProgress", "label.in_progress", "In progress", "info"],
  ["review", "label.review", "Review", "warning"],
  ["done", "label.done", "Done", "success"],
  ["onHold", "label.on_hold", "On hold", "muted"],
  ["issue", "label.issue", "Issue", "danger"],
];

const series: Array<[string, string, string, string]> = [
  ["done", "label.done", "Done", "rgba(75, 192, 92, 0.8)"],
  ["inProgress", "label.in_progress", "In progress", "rgba(54, 162, 235, 0.8)"],
  ["onHold", "label.on_hold", "On hold", "rgba(255, 205, 86, 0.8)"],
  ["backlog", "label.backlog", "Backlog", "rgba(201, 203, 207, 0.8)"],
  ["overdue", "label.overdue", "Overdue", "rgba(255, 99, 132, 0.8)"],
];

/** Tasks by status, and per employee when there are employees. */
export function TasksReport({ answer }: { answer: ReportAnswer }) {
  const { t } = useTranslation();
  const labels = textsAt(answer, "employeeChartData.labels");
  return (
    <div className="d-grid gap-3">
      <div className="row g-3">
        {counts.map(([key, i18n, text, variant]) => (
          <div key={key} className="col-6 col-md-4 col-xl-2">
            <CountCard label={t(i18n, text)} figure={toNumber(answer[key])} variant={variant} />
          </div>
        ))}
      </div>
      {labels.length > 0 && (
        <div className="card">
          <div className="card-header fw-medium">{t("label.tasks_per_employee", "Tasks per employee")}</div>
          <div className="card-body" style={{ height: 360 }}>
            <StackedBarChart
              labels={labels}
              datasets={series.map(([key, i18n, text, color]) => ({
                label: t(i18n, text),
                data: numbersAt(answer, `employeeChartData.${key}`),
                backgroundColor: color,
              }))}
              showToolbar
              title={t("label.tasks_per_employee", "Tasks per employee")}
            />
          </div>
        </div>
      )}
    </div>
  );
}
