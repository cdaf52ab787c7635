import { useTranslation } from "react-i18next";
import { toneColors } from "../../foundation/ui/reportBlocks/toneColors";
import { deliverySegments } from "../model/dashboardModel";

/** Upcoming deliveries by days ahead: a stacked bar by share of the count and the counts. */
export function DeliveryBar({ buckets }: { buckets: ReadonlyArray<{ label: string; count: number }> }) {
  const { t } = useTranslation();
  const segments = deliverySegments(buckets);
  if (segments === null) {
    return (
      <p className="small text-muted mb-0">
        {t("paragraph.no_upcoming_deliveries", "No upcoming deliveries.")}
      </p>
    );
  }
  return (
    <div>
      <div className="small fw-medium mb-1">
        {t("label.delivery_schedule_days", "Delivery schedule (days)")}
      </div>
      <div className="progress dashboard-bar" aria-hidden="true">
        {segments
          .filter((segment) => segment.width > 0)
          .map((segment) => (
            <div
              key={segment.label}
              className="progress-bar"
              style={{ width: `${segment.width}%`, background: toneColors[segment.tone] }}
              title={`${segment.label} ${t("label.days_dot", "days ·")} ${segment.count}`}
            />
          ))}
      </div>
      <div className="dashboard-delivery-grid small mt-1">
        {segments.map((segment) => (
          <div key={segment.label} className="text-center">
            <div className="fw-bold">{segment.count}</div>
            <div className="text-muted">{segment.label}</div>
          </div>
        ))}
      </div>
    </div>
  );
}
