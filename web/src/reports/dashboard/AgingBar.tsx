import { useTranslation } from "react-i18next";
import { formatNumber } from "../../foundation/format/numberFormat";
import { Sensitive } from "../../foundation/ui/Avatar";
import { toneColors, type ColorTone } from "../../foundation/ui/reportBlocks/toneColors";
import { agingPalette, agingSegments, type AgingBucket } from "../model/dashboardModel";

export type AgingBarProps = {
  buckets: readonly AgingBucket[];
  currency: string;
  title?: string;
  palette?: readonly ColorTone[];
};

/** Open amounts by age: a stacked bar by share of the amount and a small table per bucket. */
export function AgingBar({ buckets, currency, title, palette = agingPalette }: AgingBarProps) {
  const { t } = useTranslation();
  const aging = agingSegments(buckets, palette);
  if (aging === null)
    return (
      <p className="small text-muted mb-0">{t("paragraph.nothing_outstanding", "Nothing outstanding.")}</p>
    );
  const days = (label: string) => t("label.bucket_days", "{{label}} days", { label });
  return (
    <div className="dashboard-aging">
      <div className="small fw-medium mb-1">{title ?? t("label.aging", "Aging")}</div>
      <div className="progress dashboard-bar" aria-hidden="true">
        {aging.segments.map((segment) => (
          <div
            key={segment.label}
            className="progress-bar"
            style={{ width: `${segment.width}%`, background: toneColors[segment.tone] }}
            title={`${days(segment.label)} · ${currency} ${formatNumber(segment.amount)}`}
          />
        ))}
      </div>
      <table className="table table-sm table-borderless small mb-0 mt-1">
        <tbody>
          {aging.rows.map((row) => (
            <tr key={row.label}>
              <td>
                <span
                  className="dashboard-swatch"
                  style={{ background: toneColors[row.tone] }}
                  aria-hidden="true"
                />
                {days(row.label)}
              </td>
              <td className="text-end qv-tabular">{row.count}</td>
              <td className="text-end qv-tabular">
                <Sensitive>
                  {currency} {formatNumber(row.amount)}
                </Sensitive>
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
