import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { Alert } from "../../../foundation/ui/Badge";
import { Button } from "../../../foundation/ui/Button";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import {
  formatMinutes,
  formatWeekRange,
  nextWeek,
  previousWeek,
  shiftIsoDate,
  todayIso,
  weekStart,
} from "../../model/time";
import {
  useAddGridEntry,
  useChangeDuration,
  weekQuery,
  type GridRow,
  type TimesheetFilters,
} from "../api/timesheets";
import { RowMenu } from "../RowMenu";
import { cellChange, gridRowKey, rowEntryIds } from "../rules";
import type { EntryTarget } from "../TimesheetPage";
import { entryName, useDeleteEntries } from "../useDeleteEntries";
import { useCopyRecentAction } from "../useCopyRecentAction";
import { WeekCell } from "./WeekCell";

export type WeekGridProps = {
  date: string;
  filters: TimesheetFilters;
  onDateChange: (date: string) => void;
  onOpenEntry: (target: EntryTarget) => void;
};

/** The week of the page's date: one row per project, task and team, one typed cell per day. */
export function WeekGrid({ date, filters, onDateChange, onOpenEntry }: WeekGridProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const monday = weekStart(date);
  const today = todayIso();
  const isCurrentWeek = monday === weekStart(today);
  const week = useQuery(weekQuery({ date: monday, ...filters }));
  const change = useChangeDuration();
  const add = useAddGridEntry();
  const copy = useCopyRecentAction();
  const remove = useDeleteEntries();

  const failed = (error: Error) => flash.toast.error(error.message);
  const commit = (row: GridRow, day: string, text: string) => {
    const outcome = cellChange(text, row.cells[day]);
    if (outcome.kind === "create")
      add.mutate(
        {
          projectId: row.projectId,
          taskId: row.taskId,
          teamId: row.teamId,
          dateAdded: day,
          timeAdded: outcome.minutes,
        },
        { onError: failed },
      );
    if (outcome.kind === "update")
      change.mutate({ id: outcome.id, minutes: outcome.minutes }, { onError: failed });
  };
  const removeRow = (row: GridRow) =>
    void remove.run(rowEntryIds(row), {
      title: t("label.remove_timesheet_row", "Remove timesheet row"),
      body: t("label.remove_row_week_question", "Remove all entries for {{name}} this week?", {
        name: entryName(t, row.projectName, row.taskName),
      }),
      confirmLabel: t("label.remove", "Remove"),
    });

  const range = formatWeekRange(
    week.data?.weekStart ?? monday,
    week.data?.weekEnd ?? shiftIsoDate(monday, 6),
  );

  return (
    <section aria-label={t("label.week", "Week")}>
      <div className="d-flex flex-wrap align-items-center gap-2 mb-2">
        <Button variant="secondary" size="sm" onClick={() => onDateChange(previousWeek(date))}>
          {t("label.prev", "← Prev")}
        </Button>
        <Button variant="secondary" size="sm" onClick={() => onDateChange(nextWeek(date))}>
          {t("label.next", "Next →")}
        </Button>
        <strong className="mx-2">{range}</strong>
        {isCurrentWeek ? null : (
          <Button variant="ghost" size="sm" onClick={() => onDateChange(today)}>
            {t("label.today", "Today")}
          </Button>
        )}
        <div className="ms-auto d-flex gap-2">
          <Button
            variant="secondary"
            size="sm"
            disabled={copy.isPending}
            onClick={() => copy.run({ period: "week", date: monday })}
          >
            {t("label.copy_recent_week", "Copy recent week")}
          </Button>
          <Button
            size="sm"
            onClick={() =>
              onOpenEntry({ id: null, date: isCurrentWeek ? today : monday, billingType: "week" })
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
      {week.isPending ? (
        <p className="text-muted">{t("label.loading_week", "Loading week…")}</p>
      ) : week.isError ? (
        <Alert tone="error">{week.error.message}</Alert>
      ) : (
        <div className="table-responsive">
          <table className="table table-sm align-middle ts-week">
            <thead>
              <tr>
                <th scope="col">{t("label.project_task", "Project / Task")}</th>
                {week.data.columns.map((column) => (
                  <th
                    key={column.date}
                    scope="col"
                    className={`text-center ts-week__day${column.date === today ? " is-today" : ""}`}
                  >
                    {column.label}
                  </th>
                ))}
                <th scope="col" className="text-end">
                  {t("label.total", "Total")}
                </th>
                <th scope="col" className="ts-week__menu">
                  <span className="visually-hidden">{t("label.actions", "Actions")}</span>
                </th>
              </tr>
            </thead>
            <tbody>
              {week.data.rows.length === 0 ? (
                <tr>
                  <td colSpan={week.data.columns.length + 3} className="text-center text-muted py-4">
                    {t("label.no_timesheets_this_week", "No timesheets this week.")}
                  </td>
                </tr>
              ) : (
                week.data.rows.map((row) => {
                  const name = entryName(t, row.projectName, row.taskName);
                  return (
                    <tr key={gridRowKey(row)}>
                      <th scope="row" className="fw-normal">
                        <div className="fw-semibold">{row.projectName ?? "—"}</div>
                        <div className="small">{row.taskName ?? t("label.no_task", "No task")}</div>
                        {row.teamName ? (
                          <div className="small fst-italic text-muted">{row.teamName}</div>
                        ) : null}
                      </th>
                      {week.data.columns.map((column) => (
                        <td key={column.date} className={column.date === today ? "is-today" : undefined}>
                          <WeekCell
                            cell={row.cells[column.date]}
                            label={`${name}, ${column.label}`}
                            onCommit={(text) => commit(row, column.date, text)}
                          />
                        </td>
                      ))}
                      <td className="text-end fw-semibold">{formatMinutes(row.totalTime)}</td>
                      <td className="text-end">
                        <RowMenu row={row} onRemove={() => removeRow(row)} />
                      </td>
                    </tr>
                  );
                })
              )}
            </tbody>
            <tfoot>
              <tr>
                <th scope="row">{t("label.total", "Total")}</th>
                {week.data.columns.map((column) => (
                  <td key={column.date} className="text-center fw-semibold">
                    {formatMinutes(week.data.columnTotals[column.date])}
                  </td>
                ))}
                <td className="text-end fw-bold">{formatMinutes(week.data.grandTotal)}</td>
                <td />
              </tr>
            </tfoot>
          </table>
        </div>
      )}
    </section>
  );
}
