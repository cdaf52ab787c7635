import { useTranslation } from "react-i18next";
import { formatMonthLabel } from "../../foundation/ui/reportBlocks/figures";
import { LineChart } from "../../foundation/ui/reportBlocks/LineChart";
import { Sensitive } from "../../foundation/ui/Avatar";
import { rowsAt, toNumber, valueAt } from "../model/answerPaths";
import { changeCaption, marginText, type Caption } from "../model/dashboardModel";
import { dashboardAmount } from "./DashboardSection";

type Figures = { revenue: number; cost: number; profit: number };

const figures = (value: unknown): Figures => ({
  revenue: toNumber(valueAt(value, "revenue")),
  cost: toNumber(valueAt(value, "cost")),
  profit: toNumber(valueAt(value, "profit")),
});

const captionClass = { muted: "text-muted", success: "text-success", danger: "text-danger" } as const;

function AmountTile({
  label,
  amount,
  currency,
  caption,
}: {
  label: string;
  amount: number;
  currency: string;
  caption?: Caption;
}) {
  const { t } = useTranslation();
  return (
    <div className="dashboard-tile">
      <div className="small text-uppercase text-muted">{label}</div>
      <Sensitive className={`fw-bold fs-5 d-block${amount < 0 ? " text-danger" : ""}`}>
        {dashboardAmount(currency, amount)}
      </Sensitive>
      {caption !== undefined && (
        <div className={`small ${captionClass[caption.tone]}`}>
          {caption.change === null
            ? t("label.nothing_last_month", "Nothing last month to compare")
            : t("label.change_vs_last_month", "{{change}} vs last month", { change: caption.change })}
        </div>
      )}
    </div>
  );
}

/** This month against last month, the year to date and the last twelve months. */
export function PerformanceContent({ performance, currency }: { performance: unknown; currency: string }) {
  const { t, i18n } = useTranslation();
  const month = figures(valueAt(performance, "thisMonth"));
  const last = figures(valueAt(performance, "lastMonth"));
  const year = figures(valueAt(performance, "yearToDate"));
  const margin = marginText(year.profit, year.revenue);
  const months = rowsAt(performance, "months");
  const title = "Revenue, costs and profit — last 12 months";
  return (
    <>
      <div className="small fw-medium mb-1">{t("label.this_month", "This month")}</div>
      <div className="dashboard-tiles mb-3">
        <AmountTile
          label={t("label.revenue", "Revenue")}
          amount={month.revenue}
          currency={currency}
          caption={changeCaption(month.revenue, last.revenue, "up")}
        />
        <AmountTile
          label={t("label.costs", "Costs")}
          amount={month.cost}
          currency={currency}
          caption={changeCaption(month.cost, last.cost, "down")}
        />
        <AmountTile
          label={t("label.profit", "Profit")}
          amount={month.profit}
          currency={currency}
          caption={changeCaption(month.profit, last.profit, "up")}
        />
      </div>
      <div className="small fw-medium mb-1">{t("label.year_to_date", "Year to date")}</div>
      <div className="dashboard-tiles mb-3">
        <AmountTile label={t("label.revenue", "Revenue")} amount={year.revenue} currency={currency} />
        <AmountTile label={t("label.profit", "Profit")} amount={year.profit} currency={currency} />
        <div className="dashboard-tile">
          <div className="small text-uppercase text-muted">{t("label.margin", "Margin")}</div>
          <div className={`fw-bold fs-5${margin.negative ? " text-danger" : ""}`}>{margin.text}</div>
        </div>
      </div>
      <div style={{ height: 240 }}>
        <LineChart
          labels={months.map((entry) => formatMonthLabel(String(entry.month ?? ""), i18n.language))}
          series={[
            {
              label: t("label.revenue", "Revenue"),
              data: months.map((entry) => toNumber(entry.revenue)),
              color: "rgba(25, 135, 84, 0.9)",
            },
            {
              label: t("label.costs", "Costs"),
              data: months.map((entry) => toNumber(entry.cost)),
              color: "rgba(220, 53, 69, 0.9)",
            },
            {
              label: t("label.profit", "Profit"),
              data: months.map((entry) => toNumber(entry.profit)),
              color: "rgba(13, 110, 253, 0.9)",
            },
          ]}
          todayIndex={months.length > 0 ? months.length - 1 : null}
          showToolbar
          title={title}
        />
      </div>
    </>
  );
}
