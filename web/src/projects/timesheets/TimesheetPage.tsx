import "./timesheets.css";
import { useQuery } from "@tanstack/react-query";
import { Link, useNavigate, useSearch } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { currentMonth, todayIso, weekStart, type BillingType } from "../model/time";
import { filterOptionsQuery, type TimesheetFilters } from "./api/timesheets";
import { DayList } from "./day/DayList";
import { MonthCalendar } from "./month/MonthCalendar";
import type { TimesheetView } from "./search";
import { TimesheetEntryModal } from "./TimesheetEntryModal";
import { WeekGrid } from "./week/WeekGrid";

/** Which entry the form is open for: an id, or a new one with its date and period. */
export type EntryTarget = { id: string | null; date: string; billingType: BillingType };

const toOptions = (items: { id: string; name: string }[] | undefined) =>
  (items ?? []).map((item) => ({ value: item.id, label: item.name }));

/** The timesheet at /timesheet/: a week grid, a day list or a month calendar of the same entries. */
export function TimesheetPage() {
  const { t } = useTranslation();
  const search = useSearch({ from: "/timesheet/" });
  const navigate = useNavigate({ from: "/timesheet/" });
  const options = useQuery(filterOptionsQuery());
  const [editing, setEditing] = useState<EntryTarget | null>(null);

  const view = search.view;
  const date = search.date ?? todayIso();
  const month = search.month ?? currentMonth();
  const filters: TimesheetFilters = {
    customerId: search.customerId,
    projectId: search.projectId,
    teamId: search.teamId,
  };
  const filtered = filters.customerId ?? filters.projectId ?? filters.teamId;

  const setFilter = (change: TimesheetFilters) =>
    void navigate({ search: (previous) => ({ ...previous, ...change }), replace: true });
  const openDay = (day: string) =>
    void navigate({ search: (previous) => ({ ...previous, view: "day", date: day }) });
  const tabSearch = (tab: TimesheetView) => ({
    view: tab,
    ...(tab === "month" ? { month } : { date: view === "month" ? weekStart(date) : search.date }),
    ...filters,
  });
  const tabs: { view: TimesheetView; label: string }[] = [
    { view: "day", label: t("label.day", "Day") },
    { view: "week", label: t("label.week", "Week") },
    { view: "month", label: t("label.month", "Month") },
  ];

  const formOpen =
    editing ?? (search.modal === "new" ? { id: null, date: todayIso(), billingType: "day" } : null);
  const closeForm = () => {
    setEditing(null);
    if (search.modal !== undefined)
      void navigate({ search: (previous) => ({ ...previous, modal: undefined }), replace: true });
  };

  return (
    <div className="container-fluid py-3 ts-page">
      <div className="d-flex flex-wrap align-items-center gap-2 mb-3">
        <nav className="nav nav-pills" aria-label={t("label.timesheet_views", "Timesheet views")}>
          {tabs.map((tab) => (
            <Link
              key={tab.view}
              to="/timesheet"
              search={tabSearch(tab.view)}
              activeProps={{}}
              className={`nav-link${tab.view === view ? " active" : ""}`}
              aria-current={tab.view === view ? "page" : undefined}
            >
              {tab.label}
            </Link>
          ))}
        </nav>
        <Link
          to="/timesheet/mobile"
          search={{ date, ...(filters.projectId ? { projectId: filters.projectId } : {}) }}
          className="ms-auto small"
        >
          {t("label.mobile_view", "Mobile view →")}
        </Link>
      </div>
      <div className="d-flex flex-wrap align-items-center gap-2 mb-3 ts-filters">
        <NativeSelect
          aria-label={t("label.customer", "Customer")}
          className="form-select-sm"
          placeholder={`${t("label.customer", "Customer")}: ${t("label.all", "All")}`}
          value={filters.customerId ?? ""}
          options={toOptions(options.data?.customers)}
          onChange={(value) => setFilter({ customerId: value || undefined })}
        />
        <NativeSelect
          aria-label={t("label.project", "Project")}
          className="form-select-sm"
          placeholder={`${t("label.project", "Project")}: ${t("label.all", "All")}`}
          value={filters.projectId ?? ""}
          options={toOptions(options.data?.projects)}
          onChange={(value) => setFilter({ projectId: value || undefined })}
        />
        <NativeSelect
          aria-label={t("label.team", "Team")}
          className="form-select-sm"
          placeholder={`${t("label.team", "Team")}: ${t("label.all", "All")}`}
          value={filters.teamId ?? ""}
          options={toOptions(options.data?.teams)}
          onChange={(value) => setFilter({ teamId: value || undefined })}
        />
        {filtered !== undefined ? (
          <button
            type="button"
            className="btn btn-sm btn-link"
            onClick={() => setFilter({ customerId: undefined, projectId: undefined, teamId: undefined })}
          >
            {t("label.reset", "Reset")}
          </button>
        ) : null}
      </div>
      {view === "week" ? (
        <WeekGrid
          date={date}
          filters={filters}
          onDateChange={(day) => void navigate({ search: (previous) => ({ ...previous, date: day }) })}
          onOpenEntry={setEditing}
        />
      ) : view === "day" ? (
        <DayList
          date={date}
          filters={filters}
          onDateChange={(day) => void navigate({ search: (previous) => ({ ...previous, date: day }) })}
          onOpenEntry={setEditing}
        />
      ) : (
        <MonthCalendar
          month={month}
          filters={filters}
          onMonthChange={(next) => void navigate({ search: (previous) => ({ ...previous, month: next }) })}
          onOpenDay={openDay}
          onOpenEntry={setEditing}
        />
      )}
      {formOpen !== null ? (
        <TimesheetEntryModal
          entryId={formOpen.id}
          defaultDate={formOpen.date}
          defaultBillingType={formOpen.billingType}
          onClose={closeForm}
        />
      ) : null}
    </div>
  );
}
