import type { Tone } from "../../foundation/ui/Badge";
import { localInputToWire, wireToOptionalInput } from "./activityDates";

/** A task as the form edits it: every field a text or a flag, dates in local time. */
export type TaskForm = {
  subject: string;
  type: string;
  priority: string;
  status: string;
  description: string;
  dateStart: string;
  dateDue: string;
  userAssignedId: string;
  userOwnerId: string;
  label: string;
  reminderDueTime: string;
  sendEmail: boolean;
};

/** A task as sent: the working copy with the dates in UTC and empty choices as null. */
export type TaskPayload = Omit<
  TaskForm,
  "type" | "dateStart" | "dateDue" | "userAssignedId" | "userOwnerId"
> & {
  type: string | null;
  dateStart: string | null;
  dateDue: string | null;
  userAssignedId: string | null;
  userOwnerId: string | null;
};

export const newTaskForm = (): TaskForm => ({
  subject: "",
  type: "",
  priority: "medium",
  status: "in_progress",
  description: "",
  dateStart: "",
  dateDue: "",
  userAssignedId: "",
  userOwnerId: "",
  label: "",
  reminderDueTime: "",
  sendEmail: false,
});

const textOf = (value: unknown) => (value === null || value === undefined ? "" : String(value));

/** The working copy of a loaded task: nulls become empty texts, dates local time. */
export function taskToForm(task: Record<string, unknown>): TaskForm {
  return {
    subject: textOf(task.subject),
    type: textOf(task.type),
    priority: textOf(task.priority),
    status: textOf(task.status),
    description: textOf(task.description),
    dateStart: wireToOptionalInput(textOf(task.dateStart)),
    dateDue: wireToOptionalInput(textOf(task.dateDue)),
    userAssignedId: textOf(task.userAssignedId),
    userOwnerId: textOf(task.userOwnerId),
    label: textOf(task.label),
    reminderDueTime: textOf(task.reminderDueTime),
    sendEmail: task.sendEmail === true,
  };
}

const orNull = (value: string) => (value === "" ? null : value);

/** The task as sent: empty dates, type, assignee and owner become null. */
export function taskFormToPayload(form: TaskForm): TaskPayload {
  return {
    ...form,
    type: orNull(form.type),
    dateStart: orNull(localInputToWire(form.dateStart)),
    dateDue: orNull(localInputToWire(form.dateDue)),
    userAssignedId: orNull(form.userAssignedId),
    userOwnerId: orNull(form.userOwnerId),
  };
}

/** The status the form shows and saves: the working one, else the first offered. */
export function workingStatus(status: string, options: Array<{ value: string }>): string {
  return status !== "" ? status : (options[0]?.value ?? "");
}

/** A value with its first letter in capitals: "high" → "High". */
export const capitalised = (value: string) => value.charAt(0).toUpperCase() + value.slice(1);

/** The company-wide list's priority tones: highest and high warn, medium informs. */
export function listPriorityTone(priority: string): Tone {
  if (priority === "highest" || priority === "high") return "warning";
  return priority === "medium" ? "info" : "neutral";
}

/** The account list's priority colours. */
export function accountPriorityTone(priority: string): Tone {
  switch (priority) {
    case "highest":
      return "error";
    case "high":
      return "warning";
    case "medium":
      return "primary";
    case "low":
      return "success";
    default:
      return "neutral";
  }
}
