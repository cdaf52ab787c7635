import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import {
  isIsoDay,
  isIsoMonth,
  mondayOf,
  monthDays,
  shiftDay,
  shiftDayByMonths,
  shiftMonth,
  todayIso,
} from "./dates.js";
import type { TimeEntry } from "../projects/store.js";
import {
  findProject,
  findTeam,
  minutesOf,
  nextId,
  recordEvent,
  workOf,
  type ProjectsState,
} from "../projects/store.js";
import {
  correctionsView,
  dayView,
  entryRecord,
  matches,
  mobileDayView,
  monthView,
  namesOf,
  projectCustomers,
  weekView,
  type EntryFilters,
} from "./views.js";

const idValue = z.union([z.number().int().positive(), z.string().regex(/^\d+$/).transform(Number)]);
const minutesValue = z
  .number({ error: "Enter whole minutes." })
  .int({ error: "Enter whole minutes." })
  .min(0, { error: "Enter 0 minutes or more." })
  .nullable();
const noteValue = z.string({ error: "Enter a text." }).nullable();

const entryFields = {
  dateAdded: z.string().refine(isIsoDay, { error: "Enter a date." }),
  projectId: idValue.nullable(),
  taskId: idValue.nullable(),
  teamId: idValue.nullable(),
  billingType: z.enum(["day", "week", "month"], { error: "Choose day, week or month." }),
  timeAdded: minutesValue,
  timeBillable: minutesValue,
  noteInternal: noteValue,
  noteExternal: noteValue,
};

const createBody = z.object({
  ...entryFields,
  projectId: entryFields.projectId.optional().default(null),
  taskId: entryFields.taskId.optional().default(null),
  teamId: entryFields.teamId.optional().default(null),
  billingType: entryFields.billingType.optional().default("day"),
  timeAdded: minutesValue.optional().default(null),
  timeBillable: minutesValue.optional().default(null),
  noteInternal: noteValue.optional().default(null),
  noteExternal: noteValue.optional().default(null),
});
const updateBody = z.object(entryFields).partial().extend({ isApproved: z.boolean().optional() });
const dateBody = z.object({ date: z.string().refine(isIsoDay, { error: "Send a date." }) });
const monthBody = z.object({ month: z.string().refine(isIsoMonth, { error: "Send a month." }) });

const bodyOptions = { status: 422, answer: "fieldTexts" } as const;

type EntryLinks = { projectId: number | null; taskId: number | null; teamId: number | null };

/** Problems with the project, task and team an entry names, by field. */
function linkErrors(book: ProjectsState, { projectId, taskId, teamId }: EntryLinks): Record<string, string> {
  const errors: Record<string, string> = {};
  const project = findProject(projectId, book);
  if (projectId !== null && project === undefined) errors.projectId = "Choose a project from the list.";
  if (taskId !== null && !project?.tasks.some((line) => line.taskId === taskId))
    errors.taskId = "Choose a task of the project.";
  if (teamId !== null && findTeam(teamId, book) === undefined) errors.teamId = "Choose a team from the list.";
  return errors;
}

/** The customer and billability an entry takes from its project and the project's task line. */
function billingOf(book: ProjectsState, { projectId, taskId }: EntryLinks) {
  const project = findProject(projectId, book);
  const line = project?.tasks.find((candidate) => candidate.taskId === taskId);
  return {
    customerId: project?.accountId ?? null,
    billable: (project?.isBillable ?? false) && project?.accountId != null && (line?.isBillable ?? true),
  };
}

function refuse(context: RequestContext, errors: Record<string, string>): void {
  sendJson(context.response, 422, { message: "Please correct the highlighted fields.", errors });
}

const numberParam = (params: URLSearchParams, key: string): number | null => {
  const value = Number(params.get(key));
  return Number.isInteger(value) && value > 0 ? value : null;
};

const filtersOf = (params: URLSearchParams): EntryFilters => ({
  customerId: numberParam(params, "customerId"),
  projectId: numberParam(params, "projectId"),
  teamId: numberParam(params, "teamId"),
  taskId: numberParam(params, "taskId"),
});

const dayParam = (params: URLSearchParams): string => {
  const day = params.get("date") ?? "";
  return isIsoDay(day) ? day : todayIso();
};

function entryOf(context: RequestContext): { book: ProjectsState; entry: TimeEntry } | null {
  const book = workOf(context);
  if (book === null) return null;
  const entry = book.entries.find((candidate) => candidate.id === Number(context.params.id));
  if (!entry) {
    sendError(context.response, 404, "Timesheet entry not found.");
    return null;
  }
  return { book, entry };
}

/** The local date and time as "YYYY-MM-DDTHH:MM". */
const nowText = (now: Date = new Date()) =>
  `${todayIso()}T${String(now.getHours()).padStart(2, "0")}:${String(now.getMinutes()).padStart(2, "0")}`;

function record(book: ProjectsState, title: string, entry: TimeEntry): void {
  const name = namesOf(book);
  const detail = [name.project(entry.projectId), name.task(entry.taskId)].filter(Boolean).join(" · ");
  recordEvent(book, nowText(), title, detail || null);
}

/** Folds the time a running timer counted into the entry and stops it. */
function stopTimer(entry: TimeEntry): void {
  if (entry.timerStartedAt === null) return;
  entry.minutes = minutesOf(entry);
  entry.timerStartedAt = null;
}

/**
 * Copies the entries of the latest earlier period that has any into the period asked for,
 * moved by whole periods; a period that already holds entries is left alone.
 */
function copyRecent(
  book: ProjectsState,
  target: string[],
  earlier: (steps: number) => string[],
  move: (day: string, steps: number) => string,
): { status: boolean; message: string } {
  const mine = book.entries.filter((entry) => entry.userId === 1);
  const targetDays = new Set(target);
  if (mine.some((entry) => targetDays.has(entry.date)))
    return { status: false, message: "This period already has timesheet entries." };
  const oldest = mine.reduce((first, entry) => (entry.date < first ? entry.date : first), target[0] ?? "");
  for (let steps = 1; (earlier(steps)[0] ?? "") >= oldest.slice(0, 7); steps++) {
    const days = new Set(earlier(steps));
    const found = mine.filter((entry) => days.has(entry.date));
    if (found.length === 0) continue;
    for (const entry of found) {
      book.entries.push({
        ...entry,
        id: nextId(book),
        date: move(entry.date, steps),
        billed: false,
        approved: null,
        approvalId: null,
        timerStartedAt: null,
        billableModifiedOn: null,
      });
    }
    return { status: true, message: `Copied ${found.length} timesheet entries.` };
  }
  return { status: false, message: "No recent timesheet found." };
}

const options = <T extends { id: number; name: string }>(items: readonly T[]) =>
  items.map(({ id, name }) => ({ id, name }));

/** The timesheet views and entries; the hours live in the projects' book, which that area resets. */
export const timesheets: RouteModule = {
  name: "timesheets",
  routes: [
    {
      method: "GET",
      path: "/api/v1/timesheets/weekly",
      handler: (context) => {
        const book = workOf(context);
        if (book === null) return;
        const filters = filtersOf(context.url.searchParams);
        const shown = book.entries.filter((entry) => matches(entry, filters));
        sendJson(context.response, 200, weekView(book, shown, dayParam(context.url.searchParams)));
      },
    },
    {
      method: "GET",
      path: "/api/v1/timesheets/daily",
      handler: (context) => {
        const book = workOf(context);
        if (book === null) return;
        const params = context.url.searchParams;
        const filters = filtersOf(params);
        const page = numberParam(params, "page") ?? 1;
        const pageSize = Math.min(numberParam(params, "pageSize") ?? 50, 500);
        const shown = book.entries.filter((entry) => matches(entry, filters));
        sendJson(context.response, 200, {
          ...dayView(book, shown, dayParam(params), page, pageSize),
          runningTimesheetId: book.entries.find((entry) => entry.timerStartedAt !== null)?.id ?? null,
        });
      },
    },
    {
      method: "GET",
      path: "/api/v1/timesheets/monthly",
      handler: (context) => {
        const book = workOf(context);
        if (book === null) return;
        const params = context.url.searchParams;
        const month = params.get("month") ?? "";
        const filters = filtersOf(params);
        const shown = book.entries.filter((entry) => matches(entry, filters));
        sendJson(
          context.response,
          200,
          monthView(book, shown, isIsoMonth(month) ? month : todayIso().slice(0, 7)),
        );
      },
    },
    {
      method: "GET",
      path: "/api/v1/timesheets/mobile-daily",
      handler: (context) => {
        const book = workOf(context);
        if (book === null) return;
        const params = context.url.searchParams;
        const filters = { ...filtersOf(params), customerId: null, teamId: null };
        const shown = book.entries.filter((entry) => matches(entry, filters));
        sendJson(context.response, 200, mobileDayView(book, shown, dayParam(params)));
      },
    },
    {
      method: "GET",
      path: "/api/v1/timesheets/filter-options",
      handler: (context) => {
        const book = workOf(context);
        if (book === null) return;
        sendJson(context.response, 200, {
          customers: projectCustomers(book),
          projects: book.projects
            .filter((project) => !project.deleted)
            .map((project) => ({ id: project.id, name: project.projectName })),
          teams: options(book.teams),
        });
      },
    },
    {
      method: "GET",
      path: "/api/v1/timesheets/project-options/:projectId",
      handler: (context) => {
        const book = workOf(context);
        if (book === null) return;
        const project = findProject(Number(context.params.projectId), book);
        if (!project) return sendError(context.response, 404, "Project not found.");
        const name = namesOf(book);
        sendJson(context.response, 200, {
          tasks: project.tasks.map((line) => ({ id: line.taskId, name: name.task(line.taskId) ?? "" })),
          teams: options(book.teams),
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/timesheets/copy-recent-week",
      handler: async (context) => {
        const book = workOf(context);
        if (book === null) return;
        const { date } = await readBody(context.request, dateBody, bodyOptions);
        const monday = mondayOf(date);
        const week = (start: string) => Array.from({ length: 7 }, (_, index) => shiftDay(start, index));
        sendJson(
          context.response,
          200,
          copyRecent(
            book,
            week(monday),
            (steps) => week(shiftDay(monday, -7 * steps)),
            (day, steps) => shiftDay(day, 7 * steps),
          ),
        );
      },
    },
    {
      method: "POST",
      path: "/api/v1/timesheets/copy-recent-day",
      handler: async (context) => {
        const book = workOf(context);
        if (book === null) return;
        const { date } = await readBody(context.request, dateBody, bodyOptions);
        sendJson(
          context.response,
          200,
          copyRecent(
            book,
            [date],
            (steps) => [shiftDay(date, -steps)],
            (day, steps) => shiftDay(day, steps),
          ),
        );
      },
    },
    {
      method: "POST",
      path: "/api/v1/timesheets/copy-recent-month",
      handler: async (context) => {
        const book = workOf(context);
        if (book === null) return;
        const { month } = await readBody(context.request, monthBody, bodyOptions);
        sendJson(
          context.response,
          200,
          copyRecent(
            book,
            monthDays(month),
            (steps) => monthDays(shiftMonth(month, -steps)),
            (day, steps) => shiftDayByMonths(day, steps),
          ),
        );
      },
    },
    {
      method: "GET",
      path: "/api/v1/timesheets/:id",
      handler: (context) => {
        const found = entryOf(context);
        if (found) sendJson(context.response, 200, { timesheet: entryRecord(found.entry) });
      },
    },
    {
      method: "POST",
      path: "/api/v1/timesheets",
      handler: async (context) => {
        const book = workOf(context);
        if (book === null) return;
        const body = await readBody(context.request, createBody, bodyOptions);
        const errors = linkErrors(book, body);
        if (Object.keys(errors).length > 0) return refuse(context, errors);
        const entry: TimeEntry = {
          id: nextId(book),
          date: body.dateAdded,
          minutes: body.timeAdded,
          projectId: body.projectId,
          taskId: body.taskId,
          teamId: body.teamId,
          ...billingOf(book, body),
          userId: 1,
          description: body.noteExternal,
          noteInternal: body.noteInternal,
          billableMinutes: body.timeBillable,
          billableModifiedOn: body.timeBillable === null ? null : nowText(),
          billed: false,
          approved: null,
          approvalId: null,
          billingType: body.billingType,
          timeStart: null,
          timerStartedAt: null,
        };
        book.entries.push(entry);
        record(book, "Time logged", entry);
        sendJson(context.response, 201, { id: entry.id, timesheet: entryRecord(entry) });
      },
    },
    {
      method: "PUT",
      path: "/api/v1/timesheets/:id",
      handler: async (context) => {
        const found = entryOf(context);
        if (!found) return;
        const { entry } = found;
        const body = await readBody(context.request, updateBody, bodyOptions);
        const links = {
          projectId: body.projectId === undefined ? entry.projectId : body.projectId,
          taskId: body.taskId === undefined ? entry.taskId : body.taskId,
          teamId: body.teamId === undefined ? entry.teamId : body.teamId,
        };
        const errors = linkErrors(found.book, links);
        if (Object.keys(errors).length > 0) return refuse(context, errors);
        Object.assign(entry, links, billingOf(found.book, links));
        if (body.dateAdded !== undefined) entry.date = body.dateAdded;
        if (body.billingType !== undefined) entry.billingType = body.billingType;
        if (body.timeAdded !== undefined) {
          // A typed duration replaces what a running timer has counted so far.
          if (entry.timerStartedAt !== null) entry.timerStartedAt = Date.now();
          entry.minutes = body.timeAdded;
        }
        if (body.timeBillable !== undefined && body.timeBillable !== entry.billableMinutes) {
          entry.billableMinutes = body.timeBillable;
          entry.billableModifiedOn = nowText();
        }
        if (body.noteInternal !== undefined) entry.noteInternal = body.noteInternal;
        if (body.noteExternal !== undefined) entry.description = body.noteExternal;
        if (body.isApproved !== undefined) entry.approved = body.isApproved;
        sendJson(context.response, 200, { timesheet: entryRecord(entry) });
      },
    },
    {
      method: "DELETE",
      path: "/api/v1/timesheets/:id",
      handler: (context) => {
        const found = entryOf(context);
        if (!found) return;
        const { book, entry } = found;
        book.entries = book.entries.filter((candidate) => candidate !== entry);
        record(book, "Time entry deleted", entry);
        sendJson(context.response, 200, { success: true });
      },
    },
    {
      method: "POST",
      path: "/api/v1/timesheets/:id/timer/start",
      handler: (context) => {
        const found = entryOf(context);
        if (!found) return;
        const { book, entry } = found;
        if (entry.billed) return sendError(context.response, 409, "This entry is already invoiced.");
        if (entry.timerStartedAt === null) {
          book.entries.forEach(stopTimer);
          entry.timerStartedAt = Date.now();
          record(book, "Timer started", entry);
        }
        sendJson(context.response, 200, { timesheet: entryRecord(entry) });
      },
    },
    {
      method: "POST",
      path: "/api/v1/timesheets/:id/timer/stop",
      handler: (context) => {
        const found = entryOf(context);
        if (!found) return;
        const { book, entry } = found;
        if (entry.timerStartedAt === null)
          return sendError(context.response, 409, "This timer is not running.");
        stopTimer(entry);
        record(book, "Timer stopped", entry);
        sendJson(context.response, 200, { timesheet: entryRecord(entry) });
      },
    },
    {
      method: "GET",
      path: "/api/v1/timesheet-corrections",
      handler: (context) => {
        const book = workOf(context);
        if (book === null) return;
        const params = context.url.searchParams;
        const day = (key: string) => {
          const value = params.get(key) ?? "";
          return isIsoDay(value) ? value : null;
        };
        sendJson(
          context.response,
          200,
          correctionsView(book, {
            accountId: numberParam(params, "accountId"),
            teamId: numberParam(params, "teamId"),
            fromDate: day("fromDate"),
            toDate: day("toDate"),
            search: params.get("search") ?? "",
          }),
        );
      },
    },
    {
      method: "GET",
      path: "/api/v1/timeline",
      handler: (context) => {
        const book = workOf(context);
        if (book === null) return;
        sendJson(context.response, 200, {
          timelines: [...book.events].sort((a, b) => b.occurredOn.localeCompare(a.occurredOn) || b.id - a.id),
        });
      },
    },
  ],
};
