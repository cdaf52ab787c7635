// The answers of the timesheet views, computed from a company's entries.
import { monthDays, mondayOf, shiftDay, shortWeekday, todayIso } from "./dates.js";
import {
  projectOf,
  timesheetCustomers,
  timesheetTasks,
  timesheetTeams,
  timesheetUsers,
  type StoredEntry,
} from "./seed.js";

export type EntryFilters = {
  customerId: number | null;
  projectId: number | null;
  teamId: number | null;
  taskId: number | null;
};

export const taskName = (id: number | null): string | null =>
  timesheetTasks.find((task) => task.id === id)?.name ?? null;
export const teamName = (id: number | null): string | null =>
  timesheetTeams.find((team) => team.id === id)?.name ?? null;
export const customerName = (id: number | null): string | null =>
  timesheetCustomers.find((customer) => customer.id === id)?.name ?? null;

export function matches(entry: StoredEntry, filters: EntryFilters): boolean {
  return (
    (filters.customerId === null || entry.customerId === filters.customerId) &&
    (filters.projectId === null || entry.projectId === filters.projectId) &&
    (filters.teamId === null || entry.teamId === filters.teamId) &&
    (filters.taskId === null || entry.taskId === filters.taskId)
  );
}

/** The minutes an entry holds, with the time its running timer has counted so far. */
export function minutesOf(entry: StoredEntry, now: number = Date.now()): number {
  const running = entry.timerStartedAt === null ? 0 : Math.floor((now - entry.timerStartedAt) / 60_000);
  return (entry.minutes ?? 0) + Math.max(0, running);
}

const flag = (value: boolean): 0 | 1 => (value ? 1 : 0);

/** An entry as the day list, the mobile page and the edit form read it. */
export function entryRow(entry: StoredEntry) {
  return {
    id: entry.id,
    dateAdded: entry.date,
    timeStart: entry.timeStart,
    projectId: entry.projectId,
    projectName: projectOf(entry.projectId)?.name ?? null,
    taskId: entry.taskId,
    taskName: taskName(entry.taskId),
    teamId: entry.teamId,
    teamName: teamName(entry.teamId),
    accountId: entry.customerId,
    timeAdded: entry.minutes,
    timeBillable: entry.billableMinutes,
    noteInternal: entry.noteInternal,
    noteExternal: entry.description,
    isBilled: flag(entry.billed),
    isApproved: flag(entry.approved),
    runningStatus: flag(entry.timerStartedAt !== null),
  };
}

/** The record the entry form loads. */
export function entryRecord(entry: StoredEntry) {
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
    isApproved: flag(entry.approved),
    timeBillableModifiedOn: entry.billableModifiedOn,
  };
}

const rowKey = (entry: StoredEntry) => `${entry.projectId ?? ""}:${entry.taskId ?? ""}:${entry.teamId ?? ""}`;

/**
 * Rows of project, task and team over the given days: one cell per day. A day that holds
 * several entries of a row shows their sum and carries the first entry's id.
 */
function grid(entries: StoredEntry[], days: string[]) {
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
        projectName: projectOf(entry.projectId)?.name ?? null,
        taskName: taskName(entry.taskId),
        teamName: teamName(entry.teamId),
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
            isApproved: flag(entry.approved),
          }
        : {
            ...cell,
            timeAdded: cell.timeAdded + minutes,
            isRunning: flag(cell.isRunning === 1 || entry.timerStartedAt !== null),
            isApproved: flag(cell.isApproved === 1 && entry.approved),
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

export function weekView(entries: StoredEntry[], date: string) {
  const monday = mondayOf(date);
  const days = Array.from({ length: 7 }, (_, index) => shiftDay(monday, index));
  return {
    weekStart: monday,
    weekEnd: days[6],
    columns: days.map((day) => ({ date: day, label: `${shortWeekday(day)} ${Number(day.slice(8, 10))}` })),
    ...grid(entries, days),
  };
}

export const monthView = (entries: StoredEntry[], month: string) => grid(entries, monthDays(month));

const byStart = (a: StoredEntry, b: StoredEntry) =>
  (a.timeStart ?? "99:99").localeCompare(b.timeStart ?? "99:99") || a.id - b.id;

export function dayView(entries: StoredEntry[], date: string, page: number, pageSize: number) {
  const shown = entries.filter((entry) => entry.date === date).sort(byStart);
  return {
    rows: shown.slice((page - 1) * pageSize, page * pageSize).map((entry) => ({
      ...entryRow(entry),
      timeAdded: entry.timerStartedAt === null ? entry.minutes : minutesOf(entry),
    })),
    pagination: { page, pageSize, total: shown.length },
  };
}

export function mobileDayView(allEntries: StoredEntry[], shown: StoredEntry[], date: string) {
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
        dayTotal: allEntries
          .filter((entry) => entry.date === day)
          .reduce((sum, entry) => sum + minutesOf(entry), 0),
      };
    }),
    rows: shown
      .filter((entry) => entry.date === date)
      .sort(byStart)
      .map((entry) => ({
        id: entry.id,
        projectName: projectOf(entry.projectId)?.name ?? null,
        taskName: taskName(entry.taskId),
        teamName: teamName(entry.teamId),
        timeAdded: entry.minutes ?? 0,
        runningStatus: flag(entry.timerStartedAt !== null),
      })),
  };
}

/**
 * Entries that cannot be invoiced as they stand: hours on a customer's billable project,
 * not yet invoiced, with no minutes, no task, or more billable time than time worked.
 */
export function needsCorrection(entry: StoredEntry): boolean {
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

export function correctionsView(entries: StoredEntry[], filters: CorrectionFilters) {
  const search = filters.search.trim().toLowerCase();
  const rows = entries
    .filter(needsCorrection)
    .filter((entry) => filters.accountId === null || entry.customerId === filters.accountId)
    .filter((entry) => filters.teamId === null || entry.teamId === filters.teamId)
    .filter((entry) => filters.fromDate === null || entry.date >= filters.fromDate)
    .filter((entry) => filters.toDate === null || entry.date <= filters.toDate)
    .map((entry) => {
      const project = projectOf(entry.projectId);
      return {
        id: entry.id,
        dateAdded: entry.date,
        accountName: customerName(entry.customerId),
        projectName: project?.name ?? null,
        projectCode: project?.code ?? null,
        taskName: taskName(entry.taskId),
        taskIssueKey: timesheetTasks.find((task) => task.id === entry.taskId)?.issueKey ?? null,
        employeeName: timesheetUsers.find((user) => user.id === entry.userId)?.name ?? null,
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
    customers: timesheetCustomers.map(({ id, name }) => ({ id, name })),
    teams: timesheetTeams.map(({ id, name }) => ({ id, name })),
  };
}
