import { translate } from "../../foundation/i18n/i18n";

/** One choice of a project field: the stored key and its translated label. */
export type ProjectOption = { value: string; label: string };

const option = (value: string, key: string, label: string): ProjectOption => ({
  value,
  get label() {
    return translate(key, label);
  },
});

export const projectStatusOptions: ProjectOption[] = [
  option("draft", "label.project_status.draft", "Draft"),
  option("active", "label.project_status.active", "In progress"),
  option("completed", "label.project_status.completed", "Completed"),
  option("inactive", "label.project_status.inactive", "Inactive"),
  option("onhold", "label.project_status.onhold", "On hold"),
];

export const projectTypeOptions: ProjectOption[] = [
  option("time_material", "label.time_material", "Time and material"),
  option("fixed_fee", "label.fixed_fee", "Fixed fee"),
  option("non_billable", "label.non_billable", "Non-billable"),
];

export const invoiceMethodOptions: ProjectOption[] = [
  option("hour_not_used", "label.project_invoice_method.hour_not_used", "No billable rate"),
  option("project_hour", "label.project_invoice_method.project_hour", "Project hourly tariff"),
  option("person_hour", "label.project_invoice_method.person_hour", "Person hourly tariff"),
  option("person_day", "label.project_invoice_method.person_day", "Person daily tariff"),
  option("task_hour", "label.project_invoice_method.task_hour", "Task hourly tariff"),
];

export const budgetTypeOptions: ProjectOption[] = [
  option("no_budget", "label.project_budget_method.no_budget", "No budget"),
  option(
    "total_project_compensation",
    "label.project_budget_method.total_project_compensation",
    "Total project compensation",
  ),
  option("task_compensation", "label.project_budget_method.task_compensation", "Task compensation"),
  option("total_project_hours", "label.project_budget_method.total_project_hours", "Total project hours"),
  option("total_project_days", "label.project_budget_method.total_project_days", "Total project days"),
  option("hours_per_task", "label.project_budget_method.hours_per_task", "Hours per task"),
  option("hours_per_person", "label.project_budget_method.hours_per_person", "Hours per person"),
];

/** The label of `value` in `options`; the value itself when the list lacks it; "" for no value. */
export function optionLabel(options: readonly ProjectOption[], value: string | null | undefined): string {
  if (value === null || value === undefined || value === "") return "";
  return options.find((entry) => entry.value === value)?.label ?? value;
}

export const projectStatusLabel = (value: string | null | undefined) =>
  optionLabel(projectStatusOptions, value);
export const projectTypeLabel = (value: string | null | undefined) => optionLabel(projectTypeOptions, value);
export const invoiceMethodLabel = (value: string | null | undefined) =>
  optionLabel(invoiceMethodOptions, value);

/** The budget types whose budget is an amount of money rather than hours. */
const moneyBudgetTypes = new Set(["total_project_fees", "total_project_compensation", "task_compensation"]);

/** True when the budget type counts money, so the form asks for "Budget (fees)". */
export const isMoneyBudget = (budgetType: string) => moneyBudgetTypes.has(budgetType);
