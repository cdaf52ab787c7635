import { formatDate } from "../../foundation/format/dateFormat";
import { BarChart } from "../../foundation/ui/reportBlocks/BarChart";
import { numbersAt, textsAt, type ReportAnswer } from "../model/answerPaths";

/** The answer's `chartData` per day as a bar chart in a card; nothing without days. */
export function DailyChartCard({
  answer,
  title,
  label,
  color,
}: {
  answer: ReportAnswer;
  title: string;
  label?: string;
  color?: string;
}) {
  const labels = textsAt(answer, "chartData.labels");
  if (labels.length === 0) return null;
  return (
    <div className="card">
      <div className="card-header fw-medium">{title}</div>
      <div className="card-body" style={{ height: 260 }}>
        <BarChart
          labels={labels.map((day) => formatDate(day))}
          values={numbersAt(answer, "chartData.values")}
          label={label}
          color={color}
          showToolbar
          title={title}
        />
      </div>
    </div>
  );
}
