// The demo company's logged hours: three customers, five projects, six tasks and two teams,
// with about two months of entries up to today. The customer, project, task and team ids and
// names are the ones the projects records use, so both stores describe the same work.
import { dateOf, isoOf, shiftDay, todayIso } from "./dates.js";

export type BillingType = "day" | "week" | "month";

export type StoredEntry = {
  id: number;
  /** The day, or the first day of the week or month the entry covers. */
  date: string;
  /** Time worked, whole minutes; null when not given. */
  minutes: number | null;
  projectId: number | null;
  taskId: number | null;
  teamId: number | null;
  /** The project's customer; null for internal work. */
  customerId: number | null;
  userId: number;
  /** The external note: the one invoices and approvals show. */
  description: string | null;
  noteInternal: string | null;
  /** Whether the hours may be invoiced (the project is billable). */
  billable: boolean;
  /** Minutes to invoice when they differ from the time worked. */
  billableMinutes: number | null;
  billableModifiedOn: string | null;
  billed: boolean;
  approved: boolean;
  billingType: BillingType;
  /** "HH:MM" or null. */
  timeStart: string | null;
  /** Epoch milliseconds while the entry's timer runs. */
  timerStartedAt: number | null;
};

export type StoredTimelineEvent = { id: number; occurredOn: string; title: string; detail: string | null };

export const timesheetCustomers = [
  { id: 1, name: "Acme Retail GmbH" },
  { id: 2, name: "Bharat Traders" },
  { id: 3, name: "Northwind Supplies Ltd" },
] as const;

export type SeedProject = {
  id: number;
  code: string;
  name: string;
  customerId: number | null;
  billable: boolean;
  invoiceMethod: "hourly" | "fixed_fee";
  teamIds: number[];
};

export const timesheetProjects: readonly SeedProject[] = [
  {
    id: 501,
    code: "PRJ-0501",
    name: "Website relaunch",
    customerId: 1,
    billable: true,
    invoiceMethod: "hourly",
    teamIds: [701, 702],
  },
  {
    id: 502,
    code: "PRJ-0502",
    name: "Support retainer",
    customerId: 1,
    billable: true,
    invoiceMethod: "fixed_fee",
    teamIds: [701],
  },
  {
    id: 503,
    code: "PRJ-0503",
    name: "Warehouse app",
    customerId: 2,
    billable: true,
    invoiceMethod: "hourly",
    teamIds: [702],
  },
  {
    id: 504,
    code: "PRJ-0504",
    name: "ERP rollout",
    customerId: 3,
    billable: true,
    invoiceMethod: "hourly",
    teamIds: [],
  },
  {
    id: 505,
    code: "PRJ-0505",
    name: "Internal tooling",
    customerId: null,
    billable: false,
    invoiceMethod: "hourly",
    teamIds: [702],
  },
];

export const timesheetTasks = [
  { id: 601, projectId: 501, name: "Design", issueKey: "WEB-1" },
  { id: 602, projectId: 501, name: "Development", issueKey: "WEB-2" },
  { id: 603, projectId: 502, name: "Support", issueKey: null },
  { id: 604, projectId: 503, name: "Build", issueKey: "WH-7" },
  { id: 605, projectId: 504, name: "Consulting", issueKey: null },
  { id: 606, projectId: 505, name: "Maintenance", issueKey: "INT-3" },
] as const;

export const timesheetTeams = [
  { id: 701, name: "Design studio" },
  { id: 702, name: "Engineering" },
] as const;

export const timesheetUsers = [
  { id: 1, name: "Dana Demo" },
  { id: 2, name: "Casey Colleague" },
] as const;

type Combo = { projectId: number; taskId: number | null; teamId: number | null };

// The rows people log against most days, in the order the seed cycles through them.
const combos: Combo[] = [
  { projectId: 501, taskId: 601, teamId: 701 },
  { projectId: 501, taskId: 602, teamId: 702 },
  { projectId: 503, taskId: 604, teamId: 702 },
  { projectId: 504, taskId: 605, teamId: null },
  { projectId: 505, taskId: 606, teamId: 702 },
  { projectId: 502, taskId: 603, teamId: 701 },
];

export const projectOf = (id: number | null) => timesheetProjects.find((project) => project.id === id);

function firstOfPreviousMonth(today: string): string {
  const date = dateOf(today);
  return isoOf(new Date(date.getFullYear(), date.getMonth() - 1, 1));
}

/**
 * Fresh entries from the first of last month to today: two a working day, a running timer
 * today, billed hours older than a month, approved ones in the weeks before, and now and
 * then an entry of no minutes or without a task (which the corrections list reports).
 */
export function entrySeed(today: string = todayIso(), now: number = Date.now()): StoredEntry[] {
  const entries: StoredEntry[] = [];
  let id = 0;
  const add = (day: string, combo: Combo, minutes: number | null, extra: Partial<StoredEntry> = {}) => {
    const project = projectOf(combo.projectId);
    entries.push({
      id: ++id,
      date: day,
      minutes,
      ...combo,
      customerId: project?.customerId ?? null,
      userId: id % 5 === 0 ? 2 : 1,
      description: id % 3 === 0 ? null : `Work on ${project?.name ?? "the project"}`,
      noteInternal: null,
      billable: project?.billable ?? false,
      billableMinutes: null,
      billableModifiedOn: null,
      billed: false,
      approved: false,
      billingType: "day",
      timeStart: null,
      timerStartedAt: null,
      ...extra,
    });
  };
  let index = 0;
  for (let day = firstOfPreviousMonth(today); day < today; day = shiftDay(day, 1)) {
    const weekday = dateOf(day).getDay();
    if (weekday === 0 || weekday === 6) continue;
    const age = Math.round((dateOf(today).getTime() - dateOf(day).getTime()) / 86_400_000);
    const state = (combo: Combo): Partial<StoredEntry> => {
      const invoiceable = projectOf(combo.projectId)?.customerId != null;
      return {
        billed: invoiceable && age > 30 && index % 2 === 0,
        approved: invoiceable && age > 30 ? index % 2 === 0 : invoiceable && age > 10 && index % 3 === 0,
      };
    };
    const first = combos[index % combos.length] as Combo;
    add(day, first, 60 * (1 + (index % 4)) + (index % 2) * 30, { timeStart: "09:00", ...state(first) });
    const second = combos[(index + 2) % combos.length] as Combo;
    add(day, second, index % 7 === 3 ? 0 : 45 + 15 * (index % 3), { timeStart: "14:00", ...state(second) });
    index += 1;
  }
  // A correction: hours on a customer's project without a task.
  add(shiftDay(today, -2), { projectId: 504, taskId: null, teamId: null }, 90, { timeStart: "11:00" });
  // Today: finished work and a timer that runs since 30 minutes ago.
  add(today, combos[1] as Combo, 120, { timeStart: "08:30" });
  add(today, combos[0] as Combo, 30, { timeStart: "11:00", timerStartedAt: now - 30 * 60_000 });
  return entries;
}

export function timelineSeed(today: string = todayIso()): StoredTimelineEvent[] {
  return [
    {
      id: 1,
      occurredOn: `${shiftDay(today, -7)}T09:12`,
      title: "Timesheet approved",
      detail: "Website relaunch",
    },
    {
      id: 2,
      occurredOn: `${shiftDay(today, -3)}T16:40`,
      title: "Hours invoiced",
      detail: "Support retainer",
    },
    {
      id: 3,
      occurredOn: `${shiftDay(today, -1)}T11:00`,
      title: "Timer started",
      detail: "Website relaunch · Design",
    },
  ];
}
