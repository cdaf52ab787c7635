// The timesheet and project reports, counted from the company's book of projects and hours.
import { findAccount } from "../accounts/store.js";
import { staff, type StoredProject, type TimeEntry } from "../projects/store.js";
import { isRunning, rateOf, type ProjectsState } from "../projects/store.js";
import { inPeriod, presetPeriod, type Period } from "./period.js";

/** Finished minutes: a running timer counts once it stops, as on the project page. */
const loggedMinutes = (entry: TimeEntry) => (isRunning(entry) ? 0 : (entry.minutes ?? 0));

const sumMinutes = (entries: TimeEntry[]) => entries.reduce((sum, entry) => sum + loggedMinutes(entry), 0);

const roundCents = (value: number) => Math.round(value * 100) / 100;

/** Hours with one decimal. */
const hoursOf = (minutes: number) => Math.round(minutes / 6) / 10;

/** The months ("YYYY-MM") a period touches, at most 36 of them. */
function monthsOf(period: Period, entries: TimeEntry[]): string[] {
  const dates = entries.map((entry) => entry.date).sort();
  const from = period.from === "0000-01-01" ? (dates[0] ?? period.to) : period.from;
  const to = period.to === "9999-12-31" ? (dates[dates.length - 1] ?? from) : period.to;
  const months: string[] = [];
  let year = Number(from.slice(0, 4));
  let month = Number(from.slice(5, 7));
  while (months.length < 36) {
    const key = `${String(year)}-${String(month).padStart(2, "0")}`;
    if (key > to.slice(0, 7)) break;
    months.push(key);
    month += 1;
    if (month > 12) {
      month = 1;
      year += 1;
    }
  }
  return months;
}

function perMonth(period: Period, entries: TimeEntry[], value: (entry: TimeEntry) => number) {
  const labels = monthsOf(period, entries);
  const sums = new Map(labels.map((label) => [label, 0]));
  for (const entry of entries) {
    const key = entry.date.slice(0, 7);
    if (sums.has(key)) sums.set(key, (sums.get(key) ?? 0) + value(entry));
  }
  return { labels, values: labels.map((label) => sums.get(label) ?? 0) };
}

/** One row per person who logged time: minutes, distinct tasks and projects; most minutes first. */
function people(entries: TimeEntry[]) {
  const byUser = new Map<number, TimeEntry[]>();
  for (const entry of entries) byUser.set(entry.userId, [...(byUser.get(entry.userId) ?? []), entry]);
  return [...byUser.entries()]
    .map(([id, logged]) => ({
      id,
      name: staff.find((person) => person.id === id)?.name ?? `#${String(id)}`,
      minutes: sumMinutes(logged),
      tasks: new Set(logged.map((entry) => entry.taskId).filter((taskId) => taskId !== null)).size,
      projects: new Set(logged.map((entry) => entry.projectId).filter((projectId) => projectId !== null))
        .size,
    }))
    .sort((a, b) => b.minutes - a.minutes || a.name.localeCompare(b.name));
}

const liveProjects = (book: ProjectsState) => book.projects.filter((project) => !project.deleted);

const projectChoices = (book: ProjectsState) =>
  liveProjects(book).map((project) => ({ id: project.id, name: project.projectName }));

/** The project a report is narrowed to: a positive whole number, else none. */
export function projectParam(query: URLSearchParams): number | null {
  const value = Number(query.get("projectId") ?? "");
  return Number.isInteger(value) && value > 0 ? value : null;
}

export function timesheetsReport(book: ProjectsState, period: Period, projectId: number | null) {
  const entries = book.entries.filter((entry) => projectId === null || entry.projectId === projectId);
  const within = (preset: string) => {
    const window = presetPeriod(preset);
    return window === null ? 0 : sumMinutes(entries.filter((entry) => inPeriod(entry.date, window)));
  };
  const shown = entries.filter((entry) => inPeriod(entry.date, period));
  const hours = perMonth(period, shown, loggedMinutes);
  return {
    today: within("today"),
    yesterday: within("yesterday"),
    thisWeek: within("thisWeek"),
    lastWeek: within("lastWeek"),
    thisMonth: within("thisMonth"),
    lastMonth: within("lastMonth"),
    approvalApproved: sumMinutes(shown.filter((entry) => entry.approved === true)),
    approvalPending: sumMinutes(
      shown.filter((entry) => entry.approvalId !== null && entry.approved === null),
    ),
    chartData: { labels: hours.labels, values: hours.values.map(hoursOf) },
    people: people(shown),
    projects: projectChoices(book),
  };
}

/** The period's entries, one row each, for the timesheet export. */
export function timesheetRows(book: ProjectsState, period: Period, projectId: number | null) {
  return book.entries
    .filter((entry) => inPeriod(entry.date, period) && (projectId === null || entry.projectId === projectId))
    .sort((a, b) => a.date.localeCompare(b.date) || a.id - b.id)
    .map((entry) => ({
      id: entry.id,
      date: entry.date,
      project: book.projects.find((project) => project.id === entry.projectId)?.projectName ?? "",
      task: book.tasks.find((task) => task.id === entry.taskId)?.name ?? "",
      person: staff.find((person) => person.id === entry.userId)?.name ?? "",
      minutes: loggedMinutes(entry),
      billable: entry.billable ? "yes" : "no",
      approved: entry.approved === true ? "yes" : entry.approved === false ? "no" : "",
      invoiced: entry.billed ? "yes" : "no",
    }));
}

/** Whether a project ran in the period: hours were logged in it or its time frame overlaps it. */
function ranIn(project: StoredProject, period: Period, logged: TimeEntry[]): boolean {
  if (logged.some((entry) => entry.projectId === project.id)) return true;
  if (!project.timeFrame || project.dateProjectStart === null) return false;
  return project.dateProjectStart <= period.to && (project.dateProjectEnd ?? "9999-12-31") >= period.from;
}

export function projectsReport(
  book: ProjectsState,
  period: Period,
  projectId: number | null,
  today: string = new Date().toISOString().slice(0, 10),
) {
  const inPeriodEntries = book.entries.filter((entry) => inPeriod(entry.date, period));
  const projects = liveProjects(book).filter(
    (project) => (projectId === null || project.id === projectId) && ranIn(project, period, inPeriodEntries),
  );
  const ids = new Set(projects.map((project) => project.id));
  const mine = book.entries.filter((entry) => entry.projectId !== null && ids.has(entry.projectId));
  const shown = mine.filter((entry) => inPeriod(entry.date, period));
  const worth = (entries: TimeEntry[]) =>
    roundCents(
      entries.reduce((sum, entry) => {
        const project = projects.find((candidate) => candidate.id === entry.projectId);
        if (project === undefined || !entry.billable) return sum;
        return sum + (loggedMinutes(entry) / 60) * rateOf(project, entry.taskId, book);
      }, 0),
    );
  const month = today.slice(0, 7);
  const year = today.slice(0, 4);
  const billed = mine.filter((entry) => entry.billed);
  // Invoices of hours fall due after 30 days; the stand-in takes them as paid then.
  const paidBy = new Date(Date.parse(`${today}T00:00:00Z`) - 30 * 86_400_000).toISOString().slice(0, 10);
  const paid = billed.filter((entry) => entry.date <= paidBy);
  const forecastMonths = new Set(monthsOf(period, shown));
  const statuses = [...new Set(projects.map((project) => project.projectStatus))];
  const revenue = perMonth(period, shown, (entry) => worth([entry]));
  return {
    projectCount: projects.length,
    projectHours: sumMinutes(shown),
    projectTasks: projects.reduce((sum, project) => sum + project.tasks.length, 0),
    teamMembers: new Set(shown.map((entry) => entry.userId)).size,
    forecastBudget: roundCents(projects.reduce((sum, project) => sum + (project.projectBudget ?? 0), 0)),
    forecastBurned: worth(mine.filter((entry) => entry.date <= period.to)),
    forecastForecast: roundCents(
      projects.reduce(
        (sum, project) =>
          sum +
          Object.entries(project.forecast)
            .filter(([key]) => forecastMonths.has(key))
            .reduce((total, [, amount]) => total + amount, 0),
        0,
      ),
    ),
    invoicedMonth: worth(billed.filter((entry) => entry.date.startsWith(month))),
    invoicedYear: worth(billed.filter((entry) => entry.date.startsWith(year))),
    outstanding: worth(mine.filter((entry) => !entry.billed)),
    paymentsMonth: worth(paid.filter((entry) => entry.date.startsWith(month))),
    paymentsYear: worth(paid.filter((entry) => entry.date.startsWith(year))),
    projectRows: projects.map((project) => ({
      id: project.id,
      name: project.projectName,
      code: project.projectCode,
      customer: project.accountId === null ? null : (findAccount(project.accountId)?.companyName ?? null),
      periodMinutes: sumMinutes(shown.filter((entry) => entry.projectId === project.id)),
      totalMinutes: sumMinutes(mine.filter((entry) => entry.projectId === project.id)),
      budgetHours: project.projectBudgetHrs ?? 0,
      status: project.projectStatus,
      endDate: project.dateProjectEnd,
    })),
    statusCounts: statuses.map((status) => ({
      status,
      count: projects.filter((project) => project.projectStatus === status).length,
    })),
    chartData: revenue,
    people: people(shown),
    projects: projectChoices(book),
  };
}
