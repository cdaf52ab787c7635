// Follow-ups on customers and suppliers, with their comments and history.

export type TaskModule = "customer" | "supplier";

export type StoredTaskComment = { id: number; userId: string; createdOn: string; description: string };
export type StoredTaskHistory = {
  id: number;
  event: string;
  prev: string | null;
  new: string | null;
  userId: string;
  createdOn: string;
};

export type StoredTask = {
  id: number;
  module: TaskModule;
  accountId: number;
  subject: string;
  type: string | null;
  priority: string;
  status: string;
  description: string;
  /** UTC without a zone, "YYYY-MM-DDTHH:MM". */
  dateStart: string | null;
  dateDue: string | null;
  userAssignedId: string | null;
  userOwnerId: string | null;
  label: string;
  reminderDueTime: string;
  sendEmail: boolean;
  comments: StoredTaskComment[];
  history: StoredTaskHistory[];
};

/** The people a task can be assigned to; the third has no e-mail address. */
export const taskUsers = [
  { value: "1", label: "Dana Demo", email: "demo@kestrane.test" },
  { value: "2", label: "Casey Colleague", email: "colleague@kestrane.test" },
  { value: "3", label: "Robin Warehouse", email: null },
];

export const taskOptions = {
  typeOptions: [
    { value: "call", label: "Call" },
    { value: "email", label: "Email" },
    { value: "meeting", label: "Meeting" },
    { value: "follow_up", label: "Follow-up" },
    { value: "to_do", label: "To do" },
  ],
  statusOptions: [
    { value: "in_progress", label: "In progress" },
    { value: "not_started", label: "Not started" },
    { value: "waiting", label: "Waiting on someone else" },
    { value: "done", label: "Done" },
  ],
  ownerOptions: taskUsers.map(({ value, label }) => ({ value, label })),
  reminderDueTimeOptions: [
    { value: "15m", label: "15 minutes before" },
    { value: "1h", label: "1 hour before" },
    { value: "1d", label: "1 day before" },
  ],
  priorityOptions: ["highest", "high", "medium", "low", "lowest"],
};

const subjects = [
  "Call back about the offer",
  "Send the revised quote",
  "Chase the delivery",
  "Check the payment",
];
const priorities = ["highest", "high", "medium", "low", "lowest"];

/** A moment `hours` from now in the wire form. */
export function wireMoment(hoursFromNow: number, now = Date.now()): string {
  return new Date(now + hoursFromNow * 3_600_000).toISOString().slice(0, 16);
}

/** Forty tasks over the first twenty accounts: some overdue, some done, some due this week. */
export function taskSeed(now = Date.now()): StoredTask[] {
  const result: StoredTask[] = [];
  for (let index = 0; index < 40; index += 1) {
    const id = index + 1;
    const done = index % 5 === 4;
    // Every third task is overdue, the rest due within the next weeks.
    const dueHours = index % 3 === 0 ? -24 * (1 + (index % 4)) : 24 * (1 + (index % 12));
    result.push({
      id,
      module: index % 6 === 5 ? "supplier" : "customer",
      accountId: (index % 20) + 1,
      subject: `${subjects[index % subjects.length] ?? "Follow up"} ${id}`,
      type: taskOptions.typeOptions[index % taskOptions.typeOptions.length]?.value ?? null,
      priority: priorities[index % priorities.length] ?? "medium",
      status: done ? "done" : index % 4 === 1 ? "not_started" : "in_progress",
      description: "",
      dateStart: wireMoment(dueHours - 48, now),
      dateDue: wireMoment(dueHours, now),
      userAssignedId: index % 2 === 0 ? "1" : "2",
      userOwnerId: "1",
      label: "",
      reminderDueTime: "",
      sendEmail: false,
      comments:
        index === 0
          ? [
              { id: 1, userId: "1", createdOn: wireMoment(-30, now), description: "Left a message." },
              { id: 2, userId: "2", createdOn: wireMoment(-20, now), description: "They call back Monday." },
            ]
          : [],
      history: [
        { id: 1, event: "created", prev: null, new: null, userId: "1", createdOn: wireMoment(-72, now) },
      ],
    });
  }
  return result;
}
