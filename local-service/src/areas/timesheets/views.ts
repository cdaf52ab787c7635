// The answers of the timesheet views, computed from the entries of a company's book of project work.
import { findAccount } from "../accounts/store.js";
import { staff, type TimeEntry } from "../projects/store.js";
import { findProject, findProjectTask, findTeam, minutesOf, type ProjectsState } from "../projects/store.js";
import { monthDays, mondayOf, shiftDay, shortWeekday, todayIso } from "./dates.js";

export type EntryFilters = {
  customerId: number | null;
  projectId: number | null;
  teamId: number | null;
  taskId: number | null;
};

/** The names an entry's links carry in the company's book. */
export const namesOf = (book: ProjectsState) => ({
  project: (id: number | null): string | null => findProject(id, book)?.projectName ?? null,
  task: (id: number | null): string | null => findProjectTask(id, book)?.name ?? null,
  team: (id: number | null): string | null => findTeam(id, book)?.name ?? null,
});

export const customerName = (id: number | null): string | null =>
  id === null ? null : (findAccount(id)?.companyName ?? null);

/** The customers of the company's live projects, by name. */
export function projectCustomers(book: ProjectsState): Array<{ id: number; name: string }> {
  const ids = new Set(
    book.projects
      .filter((project) => !project.deleted)
      .map((project) => project.accountId)
      .filter((id): id is number => id !== null),
  );
  return [...ids]
    .map((id) => ({ id, name: customerName(id) ?? `#${String(id)}` }))
    .sort((a, b) => a.name.localeCompare(b.name));
}

export function matches(entry: TimeEntry, filters: EntryFilters): boolean {
  return (
    (filters.customerId === null || entry.customerId === filters.customerId) &&
    (filters.projectId === null || entry.projectId === filters.projectId) &&
    (filters.teamId === null || entry.teamId === filters.teamId) &&
    (filters.taskId === null || entry.taskId === filters.taskId)
  );
}

const flag = (value: boolean): 0 | 1 => (value ? 1 : 0);

/** An entry as the day list, the mobile page and the edit form read it. */
export function entryRow(book: ProjectsState, entry: TimeEntry) {
  const name = namesOf(book);
  return {
    id: entry.id,
    dateAdded: entry.date,
    timeStart: entry.timeStart,
    projectId: entry.projectId,
    projectName: name.project(entry.projectId),
    taskId: entry.taskId,
    taskName: name.task(entry.taskId),
    teamId: entry.teamId,
    teamName: name.team(entry.teamId),
    accountId: entry.customerId,
    timeAdded: entry.minutes,
    timeBillable: entry.billableMinutes,
    noteInternal: entry.noteInternal,
    noteExternal: entry.description,
    isBilled: flag(entry.billed),
    isApproved: flag(entry.approved === true),
    runningStatus: flag(entry.timerStartedAt !== null),
  };
}

/** The record the entry form loads. */
export function entryRecord(entry: TimeEntry) {
  return {
    id: entry.id,
    dateAdded: entry.date,
    projectId: entry.projectId,
    taskId: entry.taskId,
    teamId: entry.teamId,
    billingType: entry.billingType,
    timeAdded: entry.minutes,
    timeBillable: entry.billableMinutes,
    noteInternal: entry.noteInternal,
    noteExternal: entry.description,
    isApproved: flag(entry.approved === true),
    timeBillableModifiedOn: entry.billableModifiedOn,
  };
}

const rowKey = (entry: TimeEntry) => `${entry.projectId ?? ""}:${entry.taskId ?? ""}:${entry.teamId ?? ""}`;

/**
 * Rows of project, task and team over the given days: one cell per day. A day that holds
 * several entries of a row shows their sum and carries the first entry's id.
 */
function grid(book: ProjectsState, entries: TimeEntry[], days: string[]) {
  const name = namesOf(book);
  const rows = new Map<
    string,
    {
      projectId: number | null;
      taskId: number | null;
      teamId: number | null;
      projectName: string | null;
      taskName: string | null;
      teamName: string | null;
      accountId: number | null;
      totalTime: number;
      cells: Record<string, { id: number; timeAdded: number; isRunning: 0 | 1; isApproved: 0 | 1 } | null>;
    }
  >();
  const columnTotals: Record<string, number> = Object.fromEntries(days.map((day) => [day, 0]));
  const inRange = new Set(days);
  const ordered = entries
    .filter((entry) => inRange.has(entry.date))
    .sort((a, b) => a.date.localeCompare(b.date) || a.id - b.id);
  for (const entry of ordered) {
    const key = rowKey(entry);
    let row = rows.get(key);
    if (row === undefined) {
      row = {
        projectId: entry.projectId,
        taskId: entry.taskId,
        teamId: entry.teamId,
        projectName: name.project(entry.projectId),
        taskName: name.task(entry.taskId),
        teamName: name.team(entry.teamId),
        accountId: entry.customerId,
        totalTime: 0,
        cells: Object.fromEntries(days.map((day) => [day, null])),
      };
      rows.set(key, row);
    }
    const minutes = minutesOf(entry);
    const cell = row.cells[entry.date];
    row.cells[entry.date] =
      cell === null || cell === undefined
        ? {
            id: entry.id,
            timeAdded: minutes,
            isRunning: flag(entry.timerStartedAt !== null),
            isApproved: flag(entry.approved === true),
          }
        : {
            ...cell,
            timeAdded: cell.timeAdded + minutes,
            isRunning: flag(cell.isRunning === 1 || entry.timerStartedAt !== null),
            isApproved: flag(cell.isApproved === 1 && entry.approved === true),
          };
    row.totalTime += minutes;
    columnTotals[entry.date] = (columnTotals[entry.date] ?? 0) + minutes;
  }
  const sorted = [...rows.values()].sort(
    (a, b) =>
      (a.projectName ?? "").localeCompare(b.projectName ?? "") ||
      (a.taskName ?? "").localeCompare(b.taskName ?? ""),
  );
  const grandTotal = Object.values(columnTotals).reduce((sum, value) => sum + value, 0);
  return { rows: sorted, columnTotals, grandTotal };
}

export function weekView(book: ProjectsState, entries: TimeEntry[], date: string) {
  const monday = mondayOf(date);
  const days = Array.from({ length: 7 }, (_, index) => shiftDay(monday, index));
  return {
    weekStart: monday,
    weekEnd: days[6],
    columns: days.map((day) => ({ date: day, label: `${shortWeekday(day)} ${Number(day.slice(8, 10))}` })),
    ...grid(book, entries, days),
  };
}

export const monthView = (book: ProjectsState, entries: TimeEntry[], month: string) =>
  grid(book, entries, monthDays(month));

const byStart = (a: TimeEntry, b: TimeEntry) =>
  (a.timeStart ?? "99:99").localeCompare(b.timeStart ?? "99:99") || a.id - b.id;

export function dayView(
  book: ProjectsState,
  entries: TimeEntry[],
  date: string,
  page: number,
  pageSize: number,
) {
  const shown = entries.filter((entry) => entry.date === date).sort(byStart);
  return {
    rows: shown.slice((page - 1) * pageSize, page * pageSize).map((entry) => ({
      ...entryRow(book, entry),
      timeAdded: entry.timerStartedAt === null ? entry.minutes : minutesOf(entry),
    })),
    pagination: { page, pageSize, total: shown.length },
  };
}

export function mobileDayView(book: ProjectsState, shown: TimeEntry[], date: string) {
  const name = namesOf(book);
  const monday = mondayOf(date);
  const today = todayIso();
  return {
    date,
    weekDates: Array.from({ length: 7 }, (_, index) => {
      const day = shiftDay(monday, index);
      return {
        date: day,
        label: shortWeekday(day),
        dayLabel: String(Number(day.slice(8, 10))),
        isToday: day === today,
        dayTotal: book.entries
          .filter((entry) => entry.date === day)
          .reduce((sum, entry) => sum + minutesOf(entry), 0),
      };
    }),
    rows: shown
      .filter((entry) => entry.date === date)
      .sort(byStart)
      .map((entry) => ({
        id: entry.id,
        projectName: name.project(entry.projectId),
        taskName: name.task(entry.taskId),
        teamName: name.team(entry.teamId),
        timeAdded: entry.minutes ?? 0,
        runningStatus: flag(entry.timerStartedAt !== null),
      })),
  };
}

/**
 * Entries that cannot be invoiced as they stand: hours on a customer's billable project,
 * not yet invoiced, with no minutes, no task, or more billable time than time worked.
 */
export function needsCorrection(entry: TimeEntry): boolean {
  if (entry.billed || entry.customerId === null || !entry.billable) return false;
  return (
    (entry.minutes ?? 0) === 0 ||
    entry.taskId === null ||
    (entry.billableMinutes !== null && entry.billableMinutes > (entry.minutes ?? 0))
  );
}

export type CorrectionFilters = {
  accountId: number | null;
  teamId: number | null;
  fromDate: string | null;
  toDate: string | null;
  search: string;
};

export function correctionsView(book: ProjectsState, filters: CorrectionFilters) {
  const name = namesOf(book);
  const search = filters.search.trim().toLowerCase();
  const rows = book.entries
    .filter(needsCorrection)
    .filter((entry) => filters.accountId === null || entry.customerId === filters.accountId)
    .filter((entry) => filters.teamId === null || entry.teamId === filters.teamId)
    .filter((entry) => filters.fromDate === null || entry.date >= filters.fromDate)
    .filter((entry) => filters.toDate === null || entry.date <= filters.toDate)
    .map((entry) => {
      const project = findProject(entry.projectId, book);
      return {
        id: entry.id,
        dateAdded: entry.date,
        accountName: customerName(entry.customerId),
        projectName: project?.projectName ?? null,
        projectCode: project?.projectCode ?? null,
        taskName: name.task(entry.taskId),
        taskIssueKey: null,
        employeeName: staff.find((user) => user.id === entry.userId)?.name ?? null,
        timeAdded: entry.minutes,
        timeBillable: entry.billableMinutes,
        noteExternal: entry.description,
      };
    })
    .filter(
      (row) =>
        search === "" ||
        [row.accountName, row.projectName, row.projectCode, row.taskName, row.employeeName, row.noteExternal]
          .filter((value): value is string => value !== null)
          .some((value) => value.toLowerCase().includes(search)),
    )
    .sort((a, b) => b.dateAdded.localeCompare(a.dateAdded) || b.id - a.id);
  return {
    timesheets: rows,
    customers: projectCustomers(book),
    teams: book.teams.map(({ id, name }) => ({ id, name })),
  };
}
