import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { formatDateTime } from "../../../foundation/format/dateFormat";
import { Card } from "../../../foundation/ui/Card";
import { EmptyState } from "../../../foundation/ui/EmptyState";
import { QueryView } from "../../../foundation/ui/QueryView";
import { timelineQuery } from "../api/timesheets";

/** The company's recent activity at /timeline/, newest first as the service sends it. */
export function TimelinePage() {
  const { t } = useTranslation();
  const timeline = useQuery(timelineQuery());
  return (
    <div className="container-fluid py-3">
      <QueryView
        query={timeline}
        isEmpty={(events) => events.length === 0}
        empty={
          <Card>
            <EmptyState icon="fa-clock" title={t("label.no_timeline_events", "No timeline events yet.")} />
          </Card>
        }
      >
        {(events) => (
          <Card padding="none">
            <ol className="list-group list-group-flush ts-timeline">
              {events.map((event) => (
                <li key={event.id} className="list-group-item d-flex gap-3">
                  <i className="fas fa-clock text-muted mt-1" aria-hidden="true" />
                  <div className="flex-grow-1">
                    <div className="fw-semibold">{event.title ?? "—"}</div>
                    {event.detail ? <div className="small">{event.detail}</div> : null}
                  </div>
                  <time className="small text-muted text-nowrap" dateTime={event.occurredOn ?? undefined}>
                    {event.occurredOn ? formatDateTime(event.occurredOn) : ""}
                  </time>
                </li>
              ))}
            </ol>
          </Card>
        )}
      </QueryView>
    </div>
  );
}
