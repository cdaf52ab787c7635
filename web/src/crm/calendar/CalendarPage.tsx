import "./calendar.css";
import type { DateSelectArg, EventChangeArg, EventClickArg, EventInput } from "@fullcalendar/core";
import dayGridPlugin from "@fullcalendar/daygrid";
import interactionPlugin from "@fullcalendar/interaction";
import listPlugin from "@fullcalendar/list";
import FullCalendar from "@fullcalendar/react";
import timeGridPlugin from "@fullcalendar/timegrid";
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useMemo, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { writeJson } from "../../foundation/api/json";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { Alert } from "../../foundation/ui/Badge";
import { Card } from "../../foundation/ui/Card";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { z } from "zod";
import { calendarEventsQuery, calendarKeys } from "../api/calendar";
import {
  emptyEventForm,
  eventSourceClass,
  eventToForm,
  toLocalInput,
  type CalendarEventData,
  type EventForm,
} from "../model/calendar";
import { CalendarSidebar } from "./CalendarSidebar";
import { EventEditorDialog } from "./EventEditorDialog";

const plugins = [dayGridPlugin, timeGridPlugin, listPlugin, interactionPlugin];

/** The user's events beside tasks and document due dates, with the next events in a sidebar. */
export function CalendarPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const queryClient = useQueryClient();
  const [range, setRange] = useState<{ start: string; end: string } | null>(null);
  const [editing, setEditing] = useState<EventForm | null>(null);
  const calendarRoot = useRef<HTMLDivElement>(null);
  // The toolbar's arrow glyphs are drawn as unnamed images inside buttons that carry the
  // name; they are decoration.
  const hideToolbarIcons = () =>
    requestAnimationFrame(() =>
      calendarRoot.current
        ?.querySelectorAll(".fc-toolbar .fc-icon")
        .forEach((icon) => icon.setAttribute("aria-hidden", "true")),
    );
  const events = useQuery({
    ...calendarEventsQuery(range?.start ?? "", range?.end ?? ""),
    enabled: range !== null,
  });
  const loaded = events.data;

  const calendarEvents = useMemo<EventInput[]>(
    () =>
      (loaded ?? []).map((event) => ({
        id: event.id,
        title: event.title,
        start: event.start ?? undefined,
        end: event.end ?? undefined,
        classNames: [eventSourceClass(event.module)],
        // Only the user's own events can be moved; the rest belong to tasks, documents or another calendar.
        editable: event.module === null && !event.synced,
      })),
    [loaded],
  );

  const open = (event: CalendarEventData | undefined) => {
    if (!event || event.synced) return;
    setEditing(eventToForm(event));
  };
  const onSelect = (selection: DateSelectArg) => {
    selection.view.calendar.unselect();
    setEditing({ ...emptyEventForm, start: toLocalInput(selection.start), end: toLocalInput(selection.end) });
  };
  const onClick = (click: EventClickArg) => {
    click.jsEvent.preventDefault();
    open(loaded?.find((event) => event.id === click.event.id));
  };
  const onChange = (change: EventChangeArg) => {
    const { event } = change;
    writeJson(
      "PATCH",
      `/api/v1/calendar-events/${encodeURIComponent(event.id)}`,
      { start: event.start?.toISOString() ?? null, end: event.end?.toISOString() ?? null },
      z.unknown(),
    )
      .catch((error: unknown) => {
        // The service's events may come back unchanged, which the calendar would not redraw.
        change.revert();
        flash.toast.error(
          error instanceof Error && error.message
            ? error.message
            : t("message.calendar_event_move_failed", "Could not move the event."),
        );
      })
      // Whatever the answer, the service's events are shown again, so a refused change snaps back.
      .finally(() => void queryClient.invalidateQueries({ queryKey: calendarKeys.all }));
  };

  return (
    <div className="container-fluid py-3">
      <PageHeader title={t("label.calendar", "Calendar")} />
      <div className="row g-3">
        <div className="col-xl-3">
          <CalendarSidebar
            onCreate={() => setEditing({ ...emptyEventForm })}
            onOpen={(event) => open(event)}
          />
        </div>
        <div className="col-xl-9">
          {events.isError && <Alert tone="error">{events.error.message}</Alert>}
          <Card className="qv-calendar">
            <div ref={calendarRoot}>
              <FullCalendar
                plugins={plugins}
                initialView="dayGridMonth"
                headerToolbar={{
                  left: "prev,next today",
                  center: "title",
                  right: "dayGridMonth,timeGridWeek,timeGridDay,listMonth",
                }}
                buttonText={{
                  today: t("label.today", "Today"),
                  month: t("label.month", "Month"),
                  week: t("label.week", "Week"),
                  day: t("label.day", "Day"),
                  list: t("label.list", "List"),
                }}
                eventDisplay="block"
                dayMaxEvents={3}
                height="auto"
                selectable
                editable
                events={calendarEvents}
                datesSet={(dates) => {
                  setRange({ start: dates.startStr, end: dates.endStr });
                  hideToolbarIcons();
                }}
                dayCellDidMount={({ el }) => {
                  // A day is named by its content (the date link and its events), not by the
                  // date alone, so that its name holds what it shows.
                  el.removeAttribute("aria-labelledby");
                }}
                select={onSelect}
                eventClick={onClick}
                eventDrop={onChange}
                eventResize={onChange}
              />
            </div>
          </Card>
        </div>
      </div>
      {editing && <EventEditorDialog initial={editing} onClose={() => setEditing(null)} />}
    </div>
  );
}
