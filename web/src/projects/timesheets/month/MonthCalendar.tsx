import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { Alert } from "../../../foundation/ui/Badge";
import { Button } from "../../../foundation/ui/Button";
import {
  currentMonth,
  formatMinutes,
  formatMonthLong,
  nextMonth,
  parseLocalDate,
  previousMonth,
  todayIso,
} from "../../model/time";
import { monthQuery, type GridRow, type TimesheetFilters } from "../api/timesheets";
import { RowMenu } from "../RowMenu";
import { calendarCells, dayEntries, gridRowKey, rowEntryIds } from "../rules";
import type { EntryTarget } from "../TimesheetPage";
import { useCopyRecentAction } from "../useCopyRecentAction";
import { entryName, useDeleteEntries } from "../useDeleteEntries";

export type MonthCalendarProps = {
  month: string;
  filters: TimesheetFilters;
  onMonthChange: (month: string) => void;
  onOpenDay: (date: string) => void;
  onOpenEntry: (target: EntryTarget) => void;
};

const shownPerDay = 3;

/** Short weekday names, Monday first, in the browser's locale (1 January 2024 was a Monday). */
function weekdayNames(): string[] {
  const format = new Intl.DateTimeFormat(undefined, { weekday: "short" });
  return Array.from({ length: 7 }, (_, index) => format.format(new Date(2024, 0, 1 + index)));
}

/** The month as a calendar of the days' entries, and its totals per project, task and team. */
export function MonthCalendar({ month, filters, onMonthChange, onOpenDay, onOpenEntry }: MonthCalendarProps) {
  const { t } = useTranslation();
  const data = useQuery(monthQuery({ month, ...filters }));
  const copy = useCopyRecentAction();
  const remove = useDeleteEntries();
  const today = todayIso();
  const isCurrentMonth = month === currentMonth();

  const removeRow = (row: GridRow) =>
    void remove.run(rowEntryIds(row), {
      title: t("label.remove_timesheet_row", "Remove timesheet row"),
      body: t("label.remove_row_month_question", "Remove all entries for {{name}} this month?", {
        name: entryName(t, row.projectName, row.taskName),
      }),
      confirmLabel: t("label.remove", "Remove"),
    });

  return (
    <section aria-label={t("label.month", "Month")}>
      <div className="d-flex flex-wrap align-items-center gap-2 mb-2">
        <Button variant="secondary" size="sm" onClick={() => onMonthChange(previousMonth(month))}>
          {t("label.prev", "← Prev")}
        </Button>
        <Button variant="secondary" size="sm" onClick={() => onMonthChange(nextMonth(month))}>
          {t("label.next", "Next →")}
        </Button>
        <strong className="mx-2">{formatMonthLong(month)}</strong>
        {isCurrentMonth ? null : (
          <Button variant="ghost" size="sm" onClick={() => onMonthChange(currentMonth())}>
            {t("label.this_month", "This month")}
          </Button>
        )}
        {data.isSuccess ? (
          <span className="small">
            {t("label.month_total", "Month total")}: <strong>{formatMinutes(data.data.grandTotal)}</strong>
          </span>
        ) : null}
        <div className="ms-auto d-flex gap-2">
          <Button
            variant="secondary"
            size="sm"
            disabled={copy.isPending}
            onClick={() => copy.run({ period: "month", month })}
          >
            {t("label.copy_recent_month", "Copy recent month")}
          </Button>
          <Button
            size="sm"
            onClick={() =>
              onOpenEntry({ id: null, date: isCurrentMonth ? today : `${month}-01`, billingType: "month" })
            }
          >
            {"+ "}
            {t("label.new_entry", "New entry")}
          </Button>
        </div>
      </div>
      {copy.warning !== null ? (
        <Alert tone="warning" onDismiss={copy.dismiss}>
          {copy.warning}
        </Alert>
      ) : null}
      {data.isPending ? (
        <p className="text-muted">{t("label.loading_month", "Loading month…")}</p>
      ) : data.isError ? (
        <Alert tone="error">{data.error.message}</Alert>
      ) : (
        <>
          <div className="ts-cal mb-4">
            {weekdayNames().map((name, index) => (
              <div key={name} className={`ts-cal__head${index >= 5 ? " is-weekend" : ""}`}>
                {name}
              </div>
            ))}
            {calendarCells(month).map((cell, index) => {
              const classes = ["ts-cal__cell", cell.weekend ? "is-weekend" : ""];
              if (cell.date === null)
                return <div key={`outside-${index}`} className={[...classes, "is-outside"].join(" ")} />;
              const date = cell.date;
              const entries = dayEntries(data.data.rows, date);
              const total = data.data.columnTotals[date] ?? 0;
              const more = entries.length - shownPerDay;
              return (
                <div key={date} className={[...classes, date === today ? "is-today" : ""].join(" ")}>
                  <div className="d-flex align-items-center gap-1">
                    <button
                      type="button"
                      className="btn btn-link btn-sm p-0 ts-cal__day"
                      title={t("label.open_this_day", "Open this day")}
                      onClick={() => onOpenDay(date)}
                    >
                      {parseLocalDate(date).getDate()}
                    </button>
                    {total > 0 ? <span className="small text-muted">{formatMinutes(total)}</span> : null}
                    <button
                      type="button"
                      className="btn btn-link btn-sm p-0 ms-auto ts-cal__add"
                      aria-label={t("label.new_entry_on_date", "New entry on {{date}}", { date })}
                      title={t("label.new_entry_on_date", "New entry on {{date}}", { date })}
                      onClick={() => onOpenEntry({ id: null, date, billingType: "day" })}
                    >
                      <i className="fas fa-plus" aria-hidden="true" />
                    </button>
                  </div>
                  {entries.slice(0, shownPerDay).map((entry) => (
                    <button
                      key={entry.id}
                      type="button"
                      className={`ts-cal__entry${entry.approved ? " is-approved" : ""}`}
                      title={[entry.projectName, entry.taskName, entry.teamName].filter(Boolean).join(" · ")}
                      onClick={() => onOpenEntry({ id: entry.id, date, billingType: "month" })}
                    >
                      <span className="text-truncate">{entry.taskName ?? entry.projectName ?? "—"}</span>
                      <span>{formatMinutes(entry.minutes)}</span>
                    </button>
                  ))}
                  {more > 0 ? (
                    <button type="button" className="btn btn-link btn-sm p-0" onClick={() => onOpenDay(date)}>
                      {t("label.count_more", "{{count}} more", { count: more })}
                    </button>
                  ) : null}
                </div>
              );
            })}
          </div>
          <h2 className="h6">{t("label.this_month_by_project", "This month by project")}</h2>
          <div className="table-responsive">
            <table className="table table-sm align-middle">
              <thead>
                <tr>
                  <th scope="col">{t("label.project_task", "Project / Task")}</th>
                  <th scope="col">{t("label.team", "Team")}</th>
                  <th scope="col" className="text-end">
                    {t("label.total", "Total")}
                  </th>
                  <th scope="col">
                    <span className="visually-hidden">{t("label.actions", "Actions")}</span>
                  </th>
                </tr>
              </thead>
              <tbody>
                {data.data.rows.length === 0 ? (
                  <tr>
                    <td colSpan={4} className="text-center text-muted py-4">
                      {t("label.no_timesheets_this_month", "No timesheets this month.")}
                    </td>
                  </tr>
                ) : (
                  data.data.rows.map((row) => (
                    <tr key={gridRowKey(row)}>
                      <td>
                        <span className="fw-semibold">{row.projectName ?? "—"}</span>
                        {" / "}
                        {row.taskName ?? t("label.no_task", "No task")}
                      </td>
                      <td>{row.teamName ?? "—"}</td>
                      <td className="text-end">{formatMinutes(row.totalTime)}</td>
                      <td className="text-end">
                        <RowMenu row={row} onRemove={() => removeRow(row)} />
                      </td>
                    </tr>
                  ))
                )}
              </tbody>
              <tfoot>
                <tr>
                  <th scope="row" colSpan={2}>
                    {t("label.total", "Total")}
                  </th>
                  <td className="text-end fw-bold">{formatMinutes(data.data.grandTotal)}</td>
                  <td />
                </tr>
              </tfoot>
            </table>
          </div>
        </>
      )}
    </section>
  );
}
