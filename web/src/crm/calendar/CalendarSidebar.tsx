import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { calendarStatusQuery, upcomingEventsQuery } from "../api/calendar";
import {
  eventSource,
  eventSourceClass,
  timeRangeLabel,
  upcomingEvents,
  type CalendarEventData,
} from "../model/calendar";

export type CalendarSidebarProps = {
  onCreate: () => void;
  onOpen: (event: CalendarEventData) => void;
};

/** Creating an event, the legend, the next events and whether an outside calendar is synced. */
export function CalendarSidebar({ onCreate, onOpen }: CalendarSidebarProps) {
  const { t } = useTranslation();
  const upcoming = useQuery(upcomingEventsQuery());
  const status = useQuery(calendarStatusQuery());
  const legend = [
    { module: null, label: t("label.your_events", "Your events") },
    { module: "task", label: t("label.tasks", "Tasks") },
    { module: "document", label: t("label.document_due_dates", "Document due dates") },
  ];
  const next = upcoming.data ? upcomingEvents(upcoming.data, new Date()) : null;

  return (
    <div className="d-flex flex-column gap-3">
      <Card>
        <Button className="w-100" onClick={onCreate}>
          {t("label.create_new_event", "Create new event")}
        </Button>
        <p className="small text-muted mt-2 mb-3">
          {t("label.calendar_create_hint", "Or click a day, or drag across days, in the calendar.")}
        </p>
        <ul className="list-unstyled mb-0 small">
          {legend.map((entry) => (
            <li
              key={entry.label}
              className={`d-flex align-items-center gap-2 ${eventSourceClass(entry.module)}`}
            >
              <span className="qv-cal-dot" aria-hidden="true" />
              {entry.label}
            </li>
          ))}
        </ul>
      </Card>
      <Card title={t("label.upcoming_events", "Upcoming events")}>
        <p className="small text-muted">
          {t("label.upcoming_events_hint", "The next events on your calendar.")}
        </p>
        {next === null ? (
          upcoming.isError ? (
            <p className="small text-danger mb-0">{upcoming.error.message}</p>
          ) : (
            <div className="app-skeleton" style={{ height: 88 }} aria-hidden="true" />
          )
        ) : next.length === 0 ? (
          <p className="small text-muted mb-0">
            {t("label.nothing_scheduled", "Nothing scheduled in the next 60 days.")}
          </p>
        ) : (
          <ul
            className="list-unstyled d-flex flex-column gap-2 mb-0"
            aria-label={t("label.upcoming_events", "Upcoming events")}
          >
            {next.map((event) => {
              const clickable = eventSource(event.module) === "own" && !event.synced;
              return (
                <li key={event.id}>
                  <button
                    type="button"
                    className={`qv-cal-upcoming ${eventSourceClass(event.module)}`}
                    disabled={!clickable}
                    onClick={() => onOpen(event)}
                  >
                    <span className="d-flex align-items-center gap-2 small">
                      <span className="qv-cal-dot" aria-hidden="true" />
                      {formatDate(event.start)}
                      <span>{timeRangeLabel(event.start, event.end)}</span>
                    </span>
                    <strong>{event.title}</strong>
                    {event.location && (
                      <span className="small">
                        <i className="fas fa-map-marker-alt me-1" aria-hidden="true" />
                        {event.location}
                      </span>
                    )}
                  </button>
                </li>
              );
            })}
          </ul>
        )}
      </Card>
      {status.data && (
        <Card>
          <div className="d-flex gap-2">
            <i className="fas fa-calendar-alt text-muted mt-1" aria-hidden="true" />
            {status.data.isCalendarConnected ? (
              <div>
                <strong>{t("label.calendar_synced", "Your calendar is synced")}</strong>
                <p className="small text-muted mb-0">
                  {[
                    status.data.hasGoogle &&
                      t("label.google_calendar_connected", "Google Calendar connected"),
                    status.data.hasMs &&
                      t("label.microsoft_calendar_connected", "Microsoft Calendar connected"),
                  ]
                    .filter(Boolean)
                    .join(" · ")}
                </p>
              </div>
            ) : (
              <div>
                <strong>{t("label.sync_your_calendar", "Sync your calendar")}</strong>
                <p className="small text-muted mb-0">
                  {t(
                    "label.sync_calendar_hint",
                    "Connect Google Calendar or Microsoft Calendar in Settings → Integrations to see your events here.",
                  )}
                </p>
              </div>
            )}
          </div>
        </Card>
      )}
    </div>
  );
}
