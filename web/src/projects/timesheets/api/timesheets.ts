import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../../foundation/api/apiError";
import { getJson, sendJson, useInvalidatingMutation, writeJson } from "../../../foundation/api/json";
import { idField, nullableId, nullableText, segment } from "../../hr/api/fields";
import type { BillingType } from "../../model/time";
import { recordKey } from "../../../foundation/api/recordKeys";

/** A 1/0, true/false or "1" flag of the service. */
const flag = z
  .union([z.number(), z.boolean(), z.string()])
  .nullish()
  .transform((value) => value === true || value === 1 || value === "1");

/** Whole minutes, or null when the service sends none. */
const nullableMinutes = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => {
    if (value === null || value === undefined || value === "") return null;
    const number = Number(value);
    return Number.isFinite(number) ? number : null;
  });
const minutes = nullableMinutes.transform((value) => value ?? 0);

const option = z.object({ id: idField, name: z.string().catch("") });
export type TimesheetOption = z.infer<typeof option>;

const gridCell = z.object({ id: nullableId, timeAdded: minutes, isRunning: flag, isApproved: flag });
export type GridCell = z.infer<typeof gridCell>;

const gridRow = z.object({
  projectId: nullableId,
  taskId: nullableId,
  teamId: nullableId,
  projectName: nullableText,
  taskName: nullableText,
  teamName: nullableText,
  accountId: nullableId,
  totalTime: minutes,
  cells: z.record(z.string(), gridCell.nullable()).catch({}),
});
export type GridRow = z.infer<typeof gridRow>;

const totals = z.record(z.string(), minutes).catch({});

const weekSchema = z.object({
  weekStart: z.string(),
  weekEnd: z.string(),
  columns: z.array(z.object({ date: z.string(), label: z.string().catch("") })),
  rows: z.array(gridRow),
  columnTotals: totals,
  grandTotal: minutes,
});
export type WeekTimesheet = z.infer<typeof weekSchema>;

const monthSchema = z.object({ rows: z.array(gridRow), columnTotals: totals, grandTotal: minutes });
export type MonthTimesheet = z.infer<typeof monthSchema>;

const dayRow = z.object({
  id: idField,
  timeStart: nullableText,
  projectId: nullableId,
  projectName: nullableText,
  taskName: nullableText,
  teamName: nullableText,
  accountId: nullableId,
  timeAdded: minutes,
  timeBillable: nullableMinutes,
  noteInternal: nullableText,
  isBilled: flag,
  runningStatus: flag,
});
export type DayRow = z.infer<typeof dayRow>;

const daySchema = z.object({
  rows: z.array(dayRow),
  pagination: z.object({ total: minutes }),
  runningTimesheetId: nullableId,
});
export type DayTimesheet = z.infer<typeof daySchema>;

const mobileSchema = z.object({
  weekDates: z.array(
    z.object({
      date: z.string(),
      label: z.string().catch(""),
      dayLabel: z.union([z.string(), z.number()]).transform(String),
      isToday: flag,
      dayTotal: minutes,
    }),
  ),
  rows: z.array(
    z.object({
      id: idField,
      projectName: nullableText,
      taskName: nullableText,
      teamName: nullableText,
      timeAdded: minutes,
      runningStatus: flag,
    }),
  ),
});
export type MobileDayTimesheet = z.infer<typeof mobileSchema>;
export type MobileRow = MobileDayTimesheet["rows"][number];

const entrySchema = z.object({
  dateAdded: nullableText,
  projectId: nullableId,
  taskId: nullableId,
  teamId: nullableId,
  billingType: z.enum(["day", "week", "month"]).nullish().catch(null),
  timeAdded: nullableMinutes,
  timeBillable: nullableMinutes,
  noteInternal: nullableText,
  noteExternal: nullableText,
  isApproved: flag,
  timeBillableModifiedOn: nullableText,
});
export type TimesheetEntry = z.infer<typeof entrySchema>;

const filterOptionsSchema = z.object({
  customers: z.array(option),
  projects: z.array(option),
  teams: z.array(option),
});
export type TimesheetFilterOptions = z.infer<typeof filterOptionsSchema>;

const projectOptionsSchema = z.object({ tasks: z.array(option), teams: z.array(option) });

const correctionRow = z.object({
  id: idField,
  dateAdded: z.string().catch(""),
  accountName: nullableText,
  projectName: nullableText,
  projectCode: nullableText,
  taskName: nullableText,
  taskIssueKey: nullableText,
  employeeName: nullableText,
  timeAdded: nullableMinutes,
  timeBillable: nullableMinutes,
  noteExternal: nullableText,
});
export type CorrectionRow = z.infer<typeof correctionRow>;

const correctionsSchema = z.object({
  timesheets: z.array(correctionRow),
  customers: z.array(option),
  teams: z.array(option),
});

const timelineSchema = z.object({
  timelines: z.array(
    z.object({
      id: idField,
      occurredOn: nullableText,
      title: nullableText,
      detail: nullableText,
    }),
  ),
});
export type TimelineEvent = z.infer<typeof timelineSchema>["timelines"][number];

const copyAnswer = z.object({ status: z.boolean().catch(false), message: nullableText });
export type CopyAnswer = z.infer<typeof copyAnswer>;

/** The filters of the timesheet views; only those set are sent. */
export type TimesheetFilters = { customerId?: string; projectId?: string; teamId?: string };
export type WeekParams = TimesheetFilters & { date: string };
export type DayParams = TimesheetFilters & { date: string; page: number; pageSize: number };
export type MonthParams = TimesheetFilters & { month: string };
export type MobileParams = { date: string; projectId?: string; taskId?: string };
export type CorrectionFilters = {
  accountId?: string;
  teamId?: string;
  fromDate?: string;
  toDate?: string;
  search?: string;
};

export const timesheetKeys = {
  all: ["timesheets"] as const,
  weekly: (params: WeekParams) => ["timesheets", "weekly", params] as const,
  daily: (params: DayParams) => ["timesheets", "daily", params] as const,
  monthly: (params: MonthParams) => ["timesheets", "monthly", params] as const,
  mobileDaily: (params: MobileParams) => ["timesheets", "mobile-daily", params] as const,
  filterOptions: ["timesheets", "filter-options"] as const,
  entry: (id: string) => recordKey("timesheets", id),
  projectOptions: (projectId: string) => ["timesheet-project-options", projectId] as const,
  corrections: (filters: CorrectionFilters) => ["timesheets", "corrections", filters] as const,
  timeline: ["timesheets", "timeline"] as const,
};

/** A query text of the values that are set, in the order given. */
function query(values: Record<string, string | number | undefined>): string {
  const params = new URLSearchParams();
  for (const [key, value] of Object.entries(values)) {
    if (value !== undefined && value !== "") params.set(key, String(value));
  }
  return params.toString();
}

export const weekQuery = (params: WeekParams) =>
  queryOptions({
    queryKey: timesheetKeys.weekly(params),
    queryFn: () =>
      getJson(
        `/api/v1/timesheets/weekly?${query({
          date: params.date,
          customerId: params.customerId,
          projectId: params.projectId,
          teamId: params.teamId,
        })}`,
        weekSchema,
      ),
  });

export const dayQuery = (params: DayParams) =>
  queryOptions({
    queryKey: timesheetKeys.daily(params),
    queryFn: () =>
      getJson(
        `/api/v1/timesheets/daily?${query({
          date: params.date,
          page: params.page,
          pageSize: params.pageSize,
          customerId: params.customerId,
          projectId: params.projectId,
          teamId: params.teamId,
        })}`,
        daySchema,
      ),
  });

export const monthQuery = (params: MonthParams) =>
  queryOptions({
    queryKey: timesheetKeys.monthly(params),
    queryFn: () =>
      getJson(
        `/api/v1/timesheets/monthly?${query({
          month: params.month,
          customerId: params.customerId,
          projectId: params.projectId,
          teamId: params.teamId,
        })}`,
        monthSchema,
      ),
  });

export const mobileDayQuery = (params: MobileParams) =>
  queryOptions({
    queryKey: timesheetKeys.mobileDaily(params),
    queryFn: () =>
      getJson(
        `/api/v1/timesheets/mobile-daily?${query({
          date: params.date,
          projectId: params.projectId,
          taskId: params.taskId,
        })}`,
        mobileSchema,
      ),
  });

export const filterOptionsQuery = () =>
  queryOptions({
    queryKey: timesheetKeys.filterOptions,
    queryFn: () => getJson("/api/v1/timesheets/filter-options", filterOptionsSchema),
    staleTime: 5 * 60_000,
  });

export const projectOptionsQuery = (projectId: string) =>
  queryOptions({
    queryKey: timesheetKeys.projectOptions(projectId),
    queryFn: () => getJson(`/api/v1/timesheets/project-options/${segment(projectId)}`, projectOptionsSchema),
  });

export const entryQuery = (id: string) =>
  queryOptions({
    queryKey: timesheetKeys.entry(id),
    queryFn: async () =>
      (await getJson(`/api/v1/timesheets/${segment(id)}`, z.object({ timesheet: entrySchema }))).timesheet,
  });

export const correctionsQuery = (filters: CorrectionFilters) =>
  queryOptions({
    queryKey: timesheetKeys.corrections(filters),
    queryFn: () =>
      getJson(
        `/api/v1/timesheet-corrections?${query({
          accountId: filters.accountId,
          teamId: filters.teamId,
          fromDate: filters.fromDate,
          toDate: filters.toDate,
          search: filters.search,
        })}`,
        correctionsSchema,
      ),
  });

export const timelineQuery = () =>
  queryOptions({
    queryKey: timesheetKeys.timeline,
    queryFn: async () => (await getJson("/api/v1/timeline", timelineSchema)).timelines,
  });

async function send(method: string, path: string, body?: unknown): Promise<void> {
  const response = await sendJson(method, path, body);
  if (!response.ok) throw await readApiError(response);
}

// An entry shows in the week, the month, the day lists (desktop and mobile), the corrections and
// the timeline: a change to any entry refreshes every view of the entries.
const everyEntryView = () => [timesheetKeys.all];

/** Sets an entry's minutes. */
export function useChangeDuration() {
  return useInvalidatingMutation({
    mutationFn: ({ id, minutes }: { id: string; minutes: number }) =>
      send("PUT", `/api/v1/timesheets/${segment(id)}`, { timeAdded: minutes }),
    invalidates: everyEntryView,
  });
}

export type GridEntry = {
  projectId: string | null;
  taskId: string | null;
  teamId: string | null;
  dateAdded: string;
  timeAdded: number;
};

/** A week entry typed into an empty day of the grid. */
export function useAddGridEntry() {
  return useInvalidatingMutation({
    mutationFn: (entry: GridEntry) => send("POST", "/api/v1/timesheets", { ...entry, billingType: "week" }),
    invalidates: everyEntryView,
  });
}

export function useDeleteTimesheet() {
  return useInvalidatingMutation({
    mutationFn: (id: string) => send("DELETE", `/api/v1/timesheets/${segment(id)}`),
    invalidates: everyEntryView,
  });
}

export function useTimer() {
  return useInvalidatingMutation({
    mutationFn: ({ id, action }: { id: string; action: "start" | "stop" }) =>
      send("POST", `/api/v1/timesheets/${segment(id)}/timer/${action}`, {}),
    invalidates: everyEntryView,
  });
}

export type CopyRequest =
  { period: "week"; date: string } | { period: "day"; date: string } | { period: "month"; month: string };

const copyPaths = {
  week: "/api/v1/timesheets/copy-recent-week",
  day: "/api/v1/timesheets/copy-recent-day",
  month: "/api/v1/timesheets/copy-recent-month",
} as const;

/** Copies the most recent period with entries onto the one shown. */
export function useCopyRecent() {
  return useInvalidatingMutation({
    mutationFn: ({ period, ...body }: CopyRequest) => writeJson("POST", copyPaths[period], body, copyAnswer),
    invalidates: everyEntryView,
  });
}

export type EntryBody = {
  dateAdded: string;
  projectId: string | null;
  taskId: string | null;
  teamId: string | null;
  billingType: BillingType;
  timeAdded: number | null;
  timeBillable: number | null;
  noteInternal: string | null;
  noteExternal: string | null;
  isApproved?: boolean;
};

/** Creates (no id) or changes an entry from the entry form. */
export function useSaveEntry() {
  return useInvalidatingMutation({
    mutationFn: ({ id, body }: { id: string | null; body: EntryBody }) =>
      id === null
        ? send("POST", "/api/v1/timesheets", body)
        : send("PUT", `/api/v1/timesheets/${segment(id)}`, body),
    invalidates: everyEntryView,
  });
}
