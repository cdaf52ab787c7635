import type { ProjectTask, ProjectTaskBody } from "../api/projectTasks";
import { numberText } from "../model/projectForm";

/** A task's fields as the dialog and the edit page hold them. */
export type TaskFormState = {
  name: string;
  description: string;
  hourlyRate: string;
  taskBudget: string;
  status: boolean;
  taskBillableByDefault: boolean;
  taskIsDefault: boolean;
  issueType: string;
  ledgerAccountId: string;
  taxCodeId: string;
  ledgerAccountShow: boolean;
  addToAllProjects: boolean;
};

export const emptyTaskForm: TaskFormState = {
  name: "",
  description: "",
  hourlyRate: "",
  taskBudget: "",
  status: true,
  taskBillableByDefault: false,
  taskIsDefault: false,
  issueType: "",
  ledgerAccountId: "",
  taxCodeId: "",
  ledgerAccountShow: false,
  addToAllProjects: false,
};

export const taskFormFrom = (task: ProjectTask): TaskFormState => ({
  name: task.name,
  description: task.description ?? "",
  hourlyRate: numberText(task.hourlyRate),
  taskBudget: numberText(task.taskBudget),
  status: task.status,
  taskBillableByDefault: task.taskBillableByDefault,
  taskIsDefault: task.taskIsDefault,
  issueType: task.issueType ?? "",
  ledgerAccountId: task.ledgerAccountId ?? "",
  taxCodeId: task.taxCodeId ?? "",
  ledgerAccountShow: task.ledgerAccountShow,
  addToAllProjects: false,
});

const orNull = (text: string) => (text.trim() === "" ? null : text);

/** The body of a task: amounts as typed, empty texts as null; only a new task says whether to join every project. */
export function taskBody(form: TaskFormState, creating: boolean): ProjectTaskBody {
  return {
    name: form.name,
    description: orNull(form.description),
    hourlyRate: orNull(form.hourlyRate),
    taskBudget: orNull(form.taskBudget),
    status: form.status,
    taskBillableByDefault: form.taskBillableByDefault,
    taskIsDefault: form.taskIsDefault,
    issueType: orNull(form.issueType),
    ledgerAccountId: orNull(form.ledgerAccountId),
    taxCodeId: orNull(form.taxCodeId),
    ledgerAccountShow: form.ledgerAccountShow,
    ...(creating ? { addToAllProjects: form.addToAllProjects } : {}),
  };
}
