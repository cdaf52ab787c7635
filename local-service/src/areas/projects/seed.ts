// The demo company's projects, task catalogue, teams, approvals and the hours logged on them:
// one seed that the project pages, approvals, invoicing and the timesheet all read.
import { shiftDay, todayIso } from "../timesheets/store.js";

export type StoredTaskLine = {
  taskId: number;
  isBillable: boolean;
  taskBudget: number | null;
  taskHourlyRate: number | null;
};

export type StoredProject = {
  id: number;
  projectName: string;
  projectTitle: string | null;
  projectCode: string | null;
  reference: string | null;
  accountId: number | null;
  accountContactId: number | null;
  projectStatus: string;
  projectNotes: string | null;
  timeFrame: boolean;
  dateProjectStart: string | null;
  dateProjectEnd: string | null;
  projectType: string;
  invoiceMethod: string | null;
  billType: string | null;
  projectHourlyRate: number | null;
  projectFees: number | null;
  budgetType: string;
  projectBudget: number | null;
  projectBudgetHrs: number | null;
  projectCostBudgetIncludeExpenses: boolean;
  notifyWhenOverBudget: boolean;
  projectOverBudgetNotificationPercentage: number | null;
  isBillable: boolean;
  tasks: StoredTaskLine[];
  /** Typed amounts per month ("YYYY-MM"), as the user typed them. */
  forecast: Record<string, number>;
  deleted: boolean;
};

export type StoredProjectTask = {
  id: number;
  name: string;
  description: string | null;
  hourlyRate: number | null;
  taskBudget: number | null;
  status: boolean;
  taskBillableByDefault: boolean;
  taskIsDefault: boolean;
  issueType: string | null;
  ledgerAccountId: string | null;
  ledgerAccountShow: boolean;
  taxCodeId: string | null;
};

export type StoredMember = {
  id: number;
  contactId: number;
  isBillable: boolean;
  memberBudget: number | null;
  memberDailyRate: number | null;
  memberHourlyRate: number | null;
  hourlyRateCost: number | null;
  weeklyCapacity: number | null;
};

export type StoredTeam = {
  id: number;
  name: string;
  description: string | null;
  hourlyRate: number | null;
  isDefault: boolean;
  members: StoredMember[];
};

export type BillingType = "day" | "week" | "month";

/** One logged stretch of work: the project pages, approvals, invoicing and the timesheet share it. */
export type TimeEntry = {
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
  /** The note the customer sees, on approvals and invoices. */
  description: string | null;
  noteInternal: string | null;
  /** Whether the hours may be invoiced (the project and its task line are billable). */
  billable: boolean;
  /** Minutes to invoice when they differ from the time worked. */
  billableMinutes: number | null;
  billableModifiedOn: string | null;
  billed: boolean;
  /** The customer's decision: null while none is recorded. */
  approved: boolean | null;
  approvalId: number | null;
  billingType: BillingType;
  /** "HH:MM" or null. */
  timeStart: string | null;
  /** Epoch milliseconds while the entry's timer runs. */
  timerStartedAt: number | null;
};

export type StoredTimelineEvent = { id: number; occurredOn: string; title: string; detail: string | null };

export type StoredApproval = {
  id: number;
  name: string;
  sendTo: string | null;
  cc: string | null;
  topic: string;
  message: string;
  createdOn: string;
  approvalStatus: string | null;
  approverName: string | null;
  approvalDate: string | null;
  accountId: number;
  projectId: number | null;
  note: string | null;
  hasSignature: boolean;
};

export type StoredNote = { id: number; subject: string | null; note: string | null; createdOn: string };

export type StoredDocument = {
  id: number;
  originalFileName: string;
  name: string;
  type: string;
  bytes: Buffer;
  createdOn: string;
};

const project = (
  fields: Partial<StoredProject> & Pick<StoredProject, "id" | "projectName">,
): StoredProject => ({
  projectTitle: null,
  projectCode: `P-${String(fields.id).padStart(4, "0")}`,
  reference: null,
  accountId: null,
  accountContactId: null,
  projectStatus: "active",
  projectNotes: null,
  timeFrame: false,
  dateProjectStart: null,
  dateProjectEnd: null,
  projectType: "time_material",
  invoiceMethod: "project_hour",
  billType: null,
  projectHourlyRate: null,
  projectFees: null,
  budgetType: "total_project_hours",
  projectBudget: null,
  projectBudgetHrs: null,
  projectCostBudgetIncludeExpenses: false,
  notifyWhenOverBudget: false,
  projectOverBudgetNotificationPercentage: null,
  isBillable: true,
  tasks: [],
  forecast: {},
  deleted: false,
  ...fields,
});

const line = (taskId: number, isBillable = true, taskBudget: number | null = null): StoredTaskLine => ({
  taskId,
  isBillable,
  taskBudget,
  taskHourlyRate: null,
});

export function projectSeed(): StoredProject[] {
  return [
    project({
      id: 1,
      projectName: "Web shop relaunch",
      projectTitle: "New storefront and checkout",
      accountId: 1,
      accountContactId: 1,
      reference: "PO-7781",
      timeFrame: true,
      dateProjectStart: "2026-10-01",
      dateProjectEnd: "2027-01-31",
      projectHourlyRate: 95,
      projectBudgetHrs: 400,
      notifyWhenOverBudget: true,
      projectOverBudgetNotificationPercentage: 80,
      tasks: [line(1), line(2), line(3), line(5, false)],
    }),
    project({
      id: 2,
      projectName: "Intranet support",
      accountId: 1,
      invoiceMethod: "task_hour",
      budgetType: "hours_per_task",
      tasks: [line(2, true, 40), line(4, true, 20)],
    }),
    project({
      id: 3,
      projectName: "ERP roll-out",
      accountId: 2,
      projectType: "fixed_fee",
      invoiceMethod: null,
      projectFees: 12000,
      budgetType: "total_project_compensation",
      projectBudget: 12000,
      tasks: [line(1), line(3)],
    }),
    project({
      id: 4,
      projectName: "Warehouse audit",
      accountId: 5,
      projectStatus: "onhold",
      invoiceMethod: "person_hour",
      tasks: [line(6)],
    }),
    project({
      id: 5,
      projectName: "Internal tooling",
      projectStatus: "draft",
      projectType: "non_billable",
      invoiceMethod: null,
      budgetType: "no_budget",
      isBillable: false,
      tasks: [line(5, false)],
    }),
  ];
}

const task = (
  fields: Partial<StoredProjectTask> & Pick<StoredProjectTask, "id" | "name">,
): StoredProjectTask => ({
  description: null,
  hourlyRate: null,
  taskBudget: null,
  status: true,
  taskBillableByDefault: true,
  taskIsDefault: false,
  issueType: "service",
  ledgerAccountId: "8100",
  ledgerAccountShow: false,
  taxCodeId: "21",
  ...fields,
});

export function projectTaskSeed(): StoredProjectTask[] {
  return [
    task({
      id: 1,
      name: "Design",
      hourlyRate: 95,
      taskIsDefault: true,
      description: "Concepts and mock-ups",
    }),
    task({ id: 2, name: "Development", hourlyRate: 85, taskBudget: 80, taskIsDefault: true }),
    task({ id: 3, name: "Project management", hourlyRate: 75 }),
    task({ id: 4, name: "Support", hourlyRate: 65, taskBudget: 20 }),
    task({ id: 5, name: "Internal meeting", taskBillableByDefault: false, issueType: null }),
    task({ id: 6, name: "Travel", hourlyRate: 40, status: false }),
  ];
}

const member = (id: number, contactId: number, fields: Partial<StoredMember> = {}): StoredMember => ({
  id,
  contactId,
  isBillable: true,
  memberBudget: null,
  memberDailyRate: null,
  memberHourlyRate: null,
  hourlyRateCost: null,
  weeklyCapacity: 40,
  ...fields,
});

export function teamSeed(): StoredTeam[] {
  return [
    {
      id: 1,
      name: "Delivery",
      description: "Designers and developers",
      hourlyRate: 90,
      isDefault: true,
      members: [
        member(1, 1, { memberHourlyRate: 95, memberDailyRate: 720, hourlyRateCost: 45 }),
        member(2, 2, { memberHourlyRate: 85, hourlyRateCost: 40, weeklyCapacity: 32 }),
        member(3, 101, { isBillable: false, weeklyCapacity: null }),
      ],
    },
    {
      id: 2,
      name: "Support desk",
      description: null,
      hourlyRate: 65,
      isDefault: false,
      members: [member(4, 3, { memberHourlyRate: 65, hourlyRateCost: 30 })],
    },
  ];
}

/** The company's own people that can join teams: the employees' contacts and the unassigned ones. */
export const teamContactIds = [1, 2, 3, ...Array.from({ length: 10 }, (_, index) => 101 + index)];

/** Weekdays of November and the first half of December 2026. */
function workdays(): string[] {
  const days: string[] = [];
  for (let time = Date.UTC(2026, 10, 2); time <= Date.UTC(2026, 11, 11); time += 86_400_000) {
    const date = new Date(time);
    if (date.getUTCDay() !== 0 && date.getUTCDay() !== 6) days.push(date.toISOString().slice(0, 10));
  }
  return days;
}

const entry = (fields: Partial<TimeEntry> & Pick<TimeEntry, "id" | "date" | "projectId">): TimeEntry => ({
  minutes: 60,
  taskId: null,
  teamId: null,
  customerId: null,
  userId: 1,
  description: null,
  noteInternal: null,
  billable: true,
  billableMinutes: null,
  billableModifiedOn: null,
  billed: false,
  approved: null,
  approvalId: null,
  billingType: "day",
  timeStart: null,
  timerStartedAt: null,
  ...fields,
});

/** The people who log hours: the company's users. */
export const staff = [
  { id: 1, name: "Dana Demo" },
  { id: 2, name: "Casey Colleague" },
] as const;

/**
 * Hours from November to mid-December 2026, one entry a working day, with the first two weeks
 * invoiced and approved; a zero-minute placeholder, a non-billable internal sync, an entry
 * without a task, and today's work with a timer that runs since 30 minutes ago.
 */
export function entrySeed(today: string = todayIso(), now: number = Date.now()): TimeEntry[] {
  const plan: Array<[projectId: number, taskId: number, teamId: number, minutes: number]> = [
    [1, 1, 1, 240],
    [1, 2, 1, 360],
    [2, 4, 2, 90],
    [3, 3, 1, 120],
    [5, 5, 1, 60],
  ];
  const customers: Record<number, number | null> = { 1: 1, 2: 1, 3: 2, 4: 5, 5: null };
  const entries: TimeEntry[] = [];
  workdays().forEach((date, day) => {
    const [projectId, taskId, teamId, minutes] = plan[day % plan.length] ?? [1, 1, 1, 60];
    entries.push(
      entry({
        id: 1001 + day,
        date,
        minutes,
        projectId,
        taskId,
        teamId,
        customerId: customers[projectId] ?? null,
        userId: day % 5 === 4 ? 2 : 1,
        noteInternal: `Work on day ${String(day + 1)}`,
        description: projectId === 5 ? null : `Progress ${date}`,
        billable: projectId !== 5 && taskId !== 5,
        // The first two weeks are invoiced already.
        billed: day < 10,
        approved: day < 10 ? true : null,
        timeStart: "09:00",
      }),
    );
  });
  const sample = entries[12];
  if (sample)
    entries.push({ ...sample, id: 1101, minutes: 0, noteInternal: "Placeholder", description: null });
  entries.push(
    entry({
      id: 1102,
      date: "2026-12-09",
      minutes: 30,
      projectId: 1,
      taskId: 5,
      customerId: 1,
      teamId: 1,
      noteInternal: "Internal sync",
      billable: false,
      timeStart: "16:00",
    }),
    // Hours on a customer's project without a task: the corrections list reports them.
    entry({ id: 1103, date: "2026-12-10", minutes: 90, projectId: 3, customerId: 2, timeStart: "11:00" }),
    // Today: finished work and a running timer.
    entry({
      id: 1104,
      date: today,
      minutes: 120,
      projectId: 1,
      taskId: 2,
      teamId: 1,
      customerId: 1,
      description: "Checkout flow",
      timeStart: "08:30",
    }),
    entry({
      id: 1100,
      date: today,
      minutes: 30,
      projectId: 1,
      taskId: 1,
      teamId: 1,
      customerId: 1,
      noteInternal: "Timer",
      timeStart: "11:00",
      timerStartedAt: now - 30 * 60_000,
    }),
  );
  // Hours in the open approval and in the approved one.
  for (const logged of entries) {
    if (logged.id === 1011 || logged.id === 1016) logged.approvalId = 1;
    if (logged.id === 1012 || logged.id === 1017) {
      logged.approvalId = 2;
      logged.approved = true;
    }
  }
  return entries;
}

export function timelineSeed(today: string = todayIso()): StoredTimelineEvent[] {
  return [
    {
      id: 1,
      occurredOn: `${shiftDay(today, -7)}T09:12`,
      title: "Timesheet approved",
      detail: "Intranet support",
    },
    {
      id: 2,
      occurredOn: `${shiftDay(today, -3)}T16:40`,
      title: "Hours invoiced",
      detail: "Web shop relaunch",
    },
    {
      id: 3,
      occurredOn: `${shiftDay(today, -1)}T11:00`,
      title: "Timer started",
      detail: "Web shop relaunch · Design",
    },
  ];
}

export function approvalSeed(): StoredApproval[] {
  return [
    {
      id: 1,
      name: "Dana Demo",
      sendTo: "accounts@acme-retail.example",
      cc: null,
      topic: "Hours for approval: Acme Retail GmbH",
      message: "<p>Please approve the hours: [timesheetLink]</p>",
      createdOn: "2026-11-20 09:30:00",
      approvalStatus: "in_progress",
      approverName: null,
      approvalDate: null,
      accountId: 1,
      projectId: null,
      note: null,
      hasSignature: false,
    },
    {
      id: 2,
      name: "Dana Demo",
      sendTo: "accounts@acme-retail.example",
      cc: null,
      topic: "Hours of November",
      message: "<p>Please approve the hours: [timesheetLink]</p>",
      createdOn: "2026-11-25 14:00:00",
      approvalStatus: "approved",
      approverName: "Alex Buyer",
      approvalDate: "2026-11-26",
      accountId: 1,
      projectId: 2,
      note: "All good.",
      hasSignature: true,
    },
  ];
}
