/** A task line of a project as the form edits it: the numbers as typed. */
export type TaskLineForm = {
  taskId: string;
  isBillable: boolean;
  taskBudget: string;
  taskHourlyRate: string;
};

/** A task line as the service stores it and the client sends it. */
export type TaskLine = {
  taskId: string | number;
  isBillable: boolean;
  taskBudget: number | null;
  taskHourlyRate: number | null;
};

/** The project form's state: every field as the user sees it. */
export type ProjectFormState = {
  projectName: string;
  projectTitle: string;
  projectCode: string;
  manuallyProjectCode: boolean;
  reference: string;
  accountId: string;
  accountContactId: string;
  projectStatus: string;
  projectNotes: string;
  timeFrame: boolean;
  dateProjectStart: string;
  dateProjectEnd: string;
  projectType: string;
  invoiceMethod: string;
  billType: string | null;
  projectHourlyRate: string;
  projectFees: string;
  budgetType: string;
  projectBudget: string;
  projectBudgetHrs: string;
  projectCostBudgetIncludeExpenses: boolean;
  notifyWhenOverBudget: boolean;
  projectOverBudgetNotificationPercentage: string;
  isBillable: boolean;
};

/** The body of a project's create and update. */
export type ProjectPayload = {
  projectName: string;
  projectTitle: string | null;
  projectCode: string | null;
  manuallyProjectCode: boolean;
  reference: string | null;
  accountId: string | null;
  accountContactId: string | null;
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
  tasks: TaskLine[];
};

export const emptyProjectForm: ProjectFormState = {
  projectName: "",
  projectTitle: "",
  projectCode: "",
  manuallyProjectCode: false,
  reference: "",
  accountId: "",
  accountContactId: "",
  projectStatus: "draft",
  projectNotes: "",
  timeFrame: false,
  dateProjectStart: "",
  dateProjectEnd: "",
  projectType: "time_material",
  invoiceMethod: "project_hour",
  billType: null,
  projectHourlyRate: "",
  projectFees: "",
  budgetType: "total_project_hours",
  projectBudget: "",
  projectBudgetHrs: "",
  projectCostBudgetIncludeExpenses: false,
  notifyWhenOverBudget: false,
  projectOverBudgetNotificationPercentage: "",
  isBillable: false,
};

const orNull = (text: string): string | null => (text.trim() === "" ? null : text);

/** A typed decimal as a number; empty or unreadable text is null. */
export function decimalOrNull(text: string): number | null {
  const trimmed = text.trim();
  if (trimmed === "") return null;
  const value = Number(trimmed);
  return Number.isFinite(value) ? value : null;
}

/** A stored number as the plain decimal text the form shows; empty when missing or unreadable. */
export function numberText(value: unknown): string {
  if (value === null || value === undefined || value === "") return "";
  const number = typeof value === "number" ? value : Number(String(value).trim());
  return Number.isFinite(number) ? String(number) : "";
}

const text = (value: unknown): string =>
  value === null || value === undefined ? "" : typeof value === "string" ? value : String(value);

/** The form's state of a stored project: nulls as empty texts, missing choices at their defaults. */
export function projectFormFrom(stored: Record<string, unknown>): ProjectFormState {
  const choice = (value: unknown, fallback: string) => (text(value) === "" ? fallback : text(value));
  return {
    projectName: text(stored.projectName),
    projectTitle: text(stored.projectTitle),
    projectCode: text(stored.projectCode),
    manuallyProjectCode: true,
    reference: text(stored.reference),
    accountId: text(stored.accountId),
    accountContactId: text(stored.accountContactId),
    projectStatus: choice(stored.projectStatus, "draft"),
    projectNotes: text(stored.projectNotes),
    timeFrame: stored.timeFrame === true,
    dateProjectStart: text(stored.dateProjectStart),
    dateProjectEnd: text(stored.dateProjectEnd),
    projectType: choice(stored.projectType, "time_material"),
    invoiceMethod: choice(stored.invoiceMethod, "project_hour"),
    billType: stored.billType === null || stored.billType === undefined ? null : text(stored.billType),
    projectHourlyRate: numberText(stored.projectHourlyRate),
    projectFees: numberText(stored.projectFees),
    budgetType: choice(stored.budgetType, "total_project_hours"),
    projectBudget: numberText(stored.projectBudget),
    projectBudgetHrs: numberText(stored.projectBudgetHrs),
    projectCostBudgetIncludeExpenses: stored.projectCostBudgetIncludeExpenses === true,
    notifyWhenOverBudget: stored.notifyWhenOverBudget === true,
    projectOverBudgetNotificationPercentage: numberText(stored.projectOverBudgetNotificationPercentage),
    isBillable: stored.isBillable === true,
  };
}

/** The form's lines of stored task lines. */
export function taskLinesFrom(stored: readonly Record<string, unknown>[]): TaskLineForm[] {
  return stored.map((line) => ({
    taskId: text(line.taskId),
    isBillable: line.isBillable === true,
    taskBudget: numberText(line.taskBudget),
    taskHourlyRate: numberText(line.taskHourlyRate),
  }));
}

/**
 * The body to send for the form. The rate and invoice method of another type than time and
 * material, the fees of another type than fixed fee, the dates of a switched-off time frame
 * and a threshold without notification are sent as null, even when the form still holds
 * what the user typed.
 */
export function buildProjectPayload(form: ProjectFormState, lines: readonly TaskLineForm[]): ProjectPayload {
  const timeMaterial = form.projectType === "time_material";
  const threshold = decimalOrNull(form.projectOverBudgetNotificationPercentage);
  return {
    projectName: form.projectName,
    projectTitle: orNull(form.projectTitle),
    projectCode: orNull(form.projectCode),
    manuallyProjectCode: form.manuallyProjectCode,
    reference: orNull(form.reference),
    accountId: orNull(form.accountId),
    accountContactId: orNull(form.accountContactId),
    projectStatus: form.projectStatus === "" ? "draft" : form.projectStatus,
    projectNotes: orNull(form.projectNotes),
    timeFrame: form.timeFrame,
    dateProjectStart: form.timeFrame ? orNull(form.dateProjectStart) : null,
    dateProjectEnd: form.timeFrame ? orNull(form.dateProjectEnd) : null,
    projectType: form.projectType,
    invoiceMethod: timeMaterial ? orNull(form.invoiceMethod) : null,
    billType: form.billType,
    projectHourlyRate: timeMaterial ? decimalOrNull(form.projectHourlyRate) : null,
    projectFees: form.projectType === "fixed_fee" ? decimalOrNull(form.projectFees) : null,
    budgetType: form.budgetType,
    projectBudget: decimalOrNull(form.projectBudget),
    projectBudgetHrs: decimalOrNull(form.projectBudgetHrs),
    projectCostBudgetIncludeExpenses: form.projectCostBudgetIncludeExpenses,
    notifyWhenOverBudget: form.notifyWhenOverBudget,
    projectOverBudgetNotificationPercentage:
      form.notifyWhenOverBudget && threshold !== null ? Math.round(threshold) : null,
    isBillable: form.isBillable,
    tasks: lines.map((line) => ({
      taskId: line.taskId,
      isBillable: line.isBillable,
      taskBudget: decimalOrNull(line.taskBudget),
      taskHourlyRate: decimalOrNull(line.taskHourlyRate),
    })),
  };
}

/** A catalogue task as the form offers it. */
export type CatalogueTask = {
  id: string;
  name: string;
  taskIsDefault: boolean;
  taskBillableByDefault: boolean;
  taskBudget?: unknown;
  hourlyRate?: unknown;
};

/** A new line for a catalogue task, with the task's defaults. */
export const lineForTask = (task: CatalogueTask): TaskLineForm => ({
  taskId: task.id,
  isBillable: task.taskBillableByDefault,
  taskBudget: numberText(task.taskBudget),
  taskHourlyRate: numberText(task.hourlyRate),
});

/** The lines a new project starts with: one per default task of the catalogue. */
export const defaultTaskLines = (catalogue: readonly CatalogueTask[]): TaskLineForm[] =>
  catalogue.filter((task) => task.taskIsDefault).map(lineForTask);
