import "../timesheets.css";
import { useQuery } from "@tanstack/react-query";
import { Link, useNavigate, useSearch } from "@tanstack/react-router";
import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../../foundation/ui/Badge";
import { formatMinutes, todayIso } from "../../model/time";
import { mobileDayQuery } from "../api/timesheets";
import { swipedDay } from "../rules";
import { TimesheetEntryModal } from "../TimesheetEntryModal";
import { MobileEntryCard } from "./MobileEntryCard";

type FormTarget = { id: string | null };

/** A phone-sized day of entries at /timesheet/mobile, for quick corrections of their minutes. */
export function MobileTimesheetPage() {
  const { t } = useTranslation();
  const search = useSearch({ from: "/timesheet/mobile" });
  const navigate = useNavigate({ from: "/timesheet/mobile" });
  const date = search.date ?? todayIso();
  const day = useQuery(mobileDayQuery({ date, projectId: search.projectId, taskId: search.taskId }));
  const [open, setOpen] = useState<string | null>(null);
  const [drafts, setDrafts] = useState<Record<string, number>>({});
  const [form, setForm] = useState<FormTarget | null>(null);
  const touchStart = useRef<number | null>(null);

  const showDay = (next: string) => {
    if (next === date) return;
    setOpen(null);
    setDrafts({});
    void navigate({ search: (previous) => ({ ...previous, date: next }) });
  };
  const setDraft = (id: string, minutes: number | null) =>
    setDrafts((current) => {
      const { [id]: _dropped, ...rest } = current;
      return minutes === null ? rest : { ...rest, [id]: minutes };
    });

  return (
    <div className="ts-mobile container py-2">
      <div className="d-flex justify-content-end mb-2">
        <Link to="/timesheet" search={{ view: "week", date }} className="small">
          {t("label.to_desktop", "← Desktop")}
        </Link>
      </div>
      {day.isPending ? (
        <p className="text-muted">{t("label.loading", "Loading…")}</p>
      ) : day.isError ? (
        <Alert tone="error">{day.error.message}</Alert>
      ) : (
        <>
          <div className="ts-mobile__strip mb-3" role="group" aria-label={t("label.week", "Week")}>
            {day.data.weekDates.map((item) => {
              const shown = item.date === date;
              const classes = shown ? "btn-primary" : item.isToday ? "btn-outline-primary" : "btn-light";
              return (
                <button
                  key={item.date}
                  type="button"
                  className={`btn btn-sm ${classes} ts-mobile__day`}
                  aria-pressed={shown}
                  onClick={() => showDay(item.date)}
                >
                  <span>{item.label}</span>
                  <span className="fw-bold">{item.dayLabel}</span>
                  {item.dayTotal > 0 ? <span>{formatMinutes(item.dayTotal)}</span> : null}
                </button>
              );
            })}
          </div>
          <div
            className="ts-mobile__list"
            data-testid="mobile-entries"
            onTouchStart={(event) => {
              touchStart.current = event.changedTouches[0]?.clientX ?? null;
            }}
            onTouchEnd={(event) => {
              const end = event.changedTouches[0]?.clientX;
              if (touchStart.current !== null && end !== undefined)
                showDay(swipedDay(date, touchStart.current, end));
              touchStart.current = null;
            }}
          >
            {day.data.rows.length === 0 ? (
              <p className="text-muted text-center py-4">
                {t("label.no_entries_for_this_day", "No entries for this day.")}
              </p>
            ) : (
              day.data.rows.map((row) => (
                <MobileEntryCard
                  key={row.id}
                  row={row}
                  open={open === row.id}
                  draft={drafts[row.id] ?? null}
                  onToggle={() => setOpen((current) => (current === row.id ? null : row.id))}
                  onDraft={(minutes) => setDraft(row.id, minutes)}
                  onSaved={() => {
                    setDraft(row.id, null);
                    setOpen(null);
                  }}
                  onFullEdit={() => setForm({ id: row.id })}
                />
              ))
            )}
          </div>
        </>
      )}
      <button
        type="button"
        className="btn btn-primary rounded-circle ts-mobile__add"
        aria-label={t("label.new_entry", "New entry")}
        onClick={() => setForm({ id: null })}
      >
        <i className="fas fa-plus" aria-hidden="true" />
      </button>
      {form !== null ? (
        <TimesheetEntryModal
          entryId={form.id}
          defaultDate={date}
          defaultBillingType="day"
          onClose={() => setForm(null)}
        />
      ) : null}
    </div>
  );
}
