import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../../foundation/ui/Badge";
import { Button } from "../../../foundation/ui/Button";
import { TablePagination } from "../../../foundation/table/TablePagination";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { formatDayLong, formatMinutes, nextDay, previousDay, todayIso } from "../../model/time";
import { dayQuery, useTimer, type DayRow, type TimesheetFilters } from "../api/timesheets";
import { isInvoiceable, pageTotal } from "../rules";
import type { EntryTarget } from "../TimesheetPage";
import { useCopyRecentAction } from "../useCopyRecentAction";
import { entryName, useDeleteEntries } from "../useDeleteEntries";

export type DayListProps = {
  date: string;
  filters: TimesheetFilters;
  onDateChange: (date: string) => void;
  onOpenEntry: (target: EntryTarget) => void;
};

const pageSizes = [10, 50, 100, 250] as const;

/** One day's entries, page by page, with timers and ticking of hours to invoice. */
export function DayList({ date, filters, onDateChange, onOpenEntry }: DayListProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const [page, setPage] = useState(1);
  const [pageSize, setPageSize] = useState<number>(50);
  const [ticked, setTicked] = useState<string[]>([]);
  const day = useQuery(dayQuery({ date, page, pageSize, ...filters }));
  const timer = useTimer();
  const copy = useCopyRecentAction();
  const remove = useDeleteEntries();
  const today = todayIso();

  const rows = day.data?.rows ?? [];
  // Only entries shown on this day count; ids ticked on another day are kept for later.
  const tickedRows = rows.filter((row) => ticked.includes(row.id) && isInvoiceable(row));
  const tickedCustomer = tickedRows[0]?.accountId ?? null;
  const toggle = (id: string) =>
    setTicked((current) => (current.includes(id) ? current.filter((item) => item !== id) : [...current, id]));
  const moveTo = (next: string) => {
    setPage(1);
    onDateChange(next);
  };
  const pages = pageTotal(day.data?.pagination.total ?? 0, pageSize);
  const startDisabled = day.data?.runningTimesheetId != null || timer.isPending;
  const runTimer = (row: DayRow, action: "start" | "stop") =>
    timer.mutate({ id: row.id, action }, { onError: (error) => flash.toast.error(error.message) });
  const deleteRow = (row: DayRow) =>
    void remove.run([row.id], {
      title: t("label.delete_timesheet_entry", "Delete timesheet entry"),
      body: t("label.delete_entry_for_question", "Delete this entry for {{name}}?", {
        name: entryName(t, row.projectName, row.taskName),
      }),
      confirmLabel: t("label.delete", "Delete"),
    });

  return (
    <section aria-label={t("label.day", "Day")}>
      <div className="d-flex flex-wrap align-items-center gap-2 mb-2">
        <Button variant="secondary" size="sm" onClick={() => moveTo(previousDay(date))}>
          {t("label.yesterday", "← Yesterday")}
        </Button>
        <Button variant="secondary" size="sm" onClick={() => moveTo(nextDay(date))}>
          {t("label.tomorrow", "Tomorrow →")}
        </Button>
        <strong className="mx-2">{formatDayLong(date)}</strong>
        {date === today ? null : (
          <Button variant="ghost" size="sm" onClick={() => moveTo(today)}>
            {t("label.today", "Today")}
          </Button>
        )}
        <div className="ms-auto d-flex flex-wrap align-items-center gap-2">
          <span className="small text-muted">{t("label.show", "Show:")}</span>
          <div className="btn-group btn-group-sm" role="group" aria-label={t("label.page_size", "Page size")}>
            {pageSizes.map((size) => (
              <button
                key={size}
                type="button"
                className={`btn ${size === pageSize ? "btn-primary" : "btn-outline-secondary"}`}
                aria-pressed={size === pageSize}
                onClick={() => {
                  setPageSize(size);
                  setPage(1);
                }}
              >
                {size}
              </button>
            ))}
          </div>
          <Button
            variant="secondary"
            size="sm"
            disabled={copy.isPending}
            onClick={() => copy.run({ period: "day", date })}
          >
            {t("label.copy_recent", "Copy recent")}
          </Button>
          <Button size="sm" onClick={() => onOpenEntry({ id: null, date, billingType: "day" })}>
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
      {tickedRows.length > 0 ? (
        <div className="d-flex flex-wrap align-items-center gap-2 mb-2 p-2 rounded ts-ticked">
          <span>
            {t("label.count_ticked", "{{count}} ticked", { count: tickedRows.length })}
            {" · "}
            {formatMinutes(tickedRows.reduce((sum, row) => sum + row.timeAdded, 0))}
          </span>
          <Link
            className="btn btn-sm btn-primary"
            to="/project/invoice-hours"
            search={{
              accountId: tickedCustomer ?? undefined,
              timesheetIds: tickedRows.map((row) => row.id).join(","),
            }}
          >
            {t("label.invoice_ticked_hours", "Invoice ticked hours")}
          </Link>
          <Button variant="ghost" size="sm" onClick={() => setTicked([])}>
            {t("label.clear", "Clear")}
          </Button>
        </div>
      ) : null}
      {day.isPending ? (
        <p className="text-muted">{t("label.loading", "Loading…")}</p>
      ) : day.isError ? (
        <Alert tone="error">{day.error.message}</Alert>
      ) : (
        <div className="table-responsive">
          <table className="table table-sm align-middle ts-day">
            <thead>
              <tr>
                <th scope="col" className="ts-day__tick">
                  <span className="visually-hidden">
                    {t("label.tick_for_an_invoice", "Tick for an invoice")}
                  </span>
                </th>
                <th scope="col">{t("label.start", "Start")}</th>
                <th scope="col">{t("label.project", "Project")}</th>
                <th scope="col">{t("label.task", "Task")}</th>
                <th scope="col">{t("label.team", "Team")}</th>
                <th scope="col" className="text-end">
                  {t("label.duration", "Duration")}
                </th>
                <th scope="col" className="text-end">
                  {t("label.billable", "Billable")}
                </th>
                <th scope="col">{t("label.note", "Note")}</th>
                <th scope="col" className="text-end">
                  <span className="visually-hidden">{t("label.actions", "Actions")}</span>
                </th>
              </tr>
            </thead>
            <tbody>
              {rows.length === 0 ? (
                <tr>
                  <td colSpan={9} className="text-center text-muted py-4">
                    {t("label.no_timesheets_for_this_day", "No timesheets for this day.")}
                  </td>
                </tr>
              ) : (
                rows.map((row) => {
                  const running = row.runningStatus;
                  const name = entryName(t, row.projectName, row.taskName);
                  return (
                    <tr key={row.id} className={running ? "ts-day__running" : undefined}>
                      <td>
                        {isInvoiceable(row) ? (
                          <input
                            type="checkbox"
                            className="form-check-input"
                            aria-label={`${t("label.tick_for_an_invoice", "Tick for an invoice")}: ${name}`}
                            title={t("label.tick_for_an_invoice", "Tick for an invoice")}
                            checked={ticked.includes(row.id)}
                            disabled={tickedCustomer !== null && row.accountId !== tickedCustomer}
                            onChange={() => toggle(row.id)}
                          />
                        ) : null}
                      </td>
                      <td>{row.timeStart ?? "—"}</td>
                      <td>{row.projectName ?? "—"}</td>
                      <td>{row.taskName ?? t("label.no_task", "No task")}</td>
                      <td>{row.teamName ?? "—"}</td>
                      <td className="text-end">{formatMinutes(row.timeAdded)}</td>
                      <td className="text-end">
                        {row.timeBillable === null ? "—" : formatMinutes(row.timeBillable)}
                      </td>
                      <td className="text-truncate ts-day__note" title={row.noteInternal ?? undefined}>
                        {row.noteInternal ?? ""}
                      </td>
                      <td className="text-end text-nowrap">
                        {running ? (
                          <button
                            type="button"
                            className="btn btn-sm btn-outline-danger"
                            title={t("label.stop_timer", "Stop timer")}
                            aria-label={`${t("label.stop_timer", "Stop timer")}: ${name}`}
                            disabled={timer.isPending}
                            onClick={() => runTimer(row, "stop")}
                          >
                            ■
                          </button>
                        ) : (
                          <button
                            type="button"
                            className="btn btn-sm btn-outline-success"
                            title={t("label.start_timer", "Start timer")}
                            aria-label={`${t("label.start_timer", "Start timer")}: ${name}`}
                            disabled={startDisabled}
                            onClick={() => runTimer(row, "start")}
                          >
                            ▶
                          </button>
                        )}
                        {row.accountId !== null ? (
                          <Link
                            className="btn btn-sm btn-link"
                            to="/project/approvals/new"
                            search={{ accountId: row.accountId, projectId: row.projectId ?? undefined }}
                            title={t("label.submit_for_approval", "Submit for approval")}
                            aria-label={t("label.submit_for_approval", "Submit for approval")}
                          >
                            <i className="fas fa-paper-plane" aria-hidden="true" />
                          </Link>
                        ) : null}
                        <button
                          type="button"
                          className="btn btn-sm btn-link"
                          onClick={() => onOpenEntry({ id: row.id, date, billingType: "day" })}
                        >
                          {t("label.edit", "Edit")}
                        </button>
                        <button
                          type="button"
                          className="btn btn-sm btn-link text-danger"
                          onClick={() => deleteRow(row)}
                        >
                          {t("label.del", "Del")}
                        </button>
                      </td>
                    </tr>
                  );
                })
              )}
            </tbody>
            <tfoot>
              <tr>
                <th scope="row" colSpan={5}>
                  {t("label.total", "Total")}
                </th>
                <td className="text-end fw-bold">
                  {formatMinutes(rows.reduce((sum, row) => sum + row.timeAdded, 0))}
                </td>
                <td colSpan={3} />
              </tr>
            </tfoot>
          </table>
        </div>
      )}
      <div className="d-flex justify-content-end">
        <TablePagination page={page} count={pages} onPage={setPage} />
      </div>
    </section>
  );
}
