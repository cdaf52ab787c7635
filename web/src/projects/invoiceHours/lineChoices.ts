import { translate } from "../../foundation/i18n/i18n";

/** How the chosen hours become invoice lines. */
export const invoiceLineGroupings = () => [
  { value: "project_hour", label: translate("label.one_line_per_project", "One line per project") },
  { value: "task_hour", label: translate("label.one_line_per_task", "One line per task") },
  { value: "person_hour", label: translate("label.one_line_per_member", "One line per team member") },
  { value: "detail_item", label: translate("label.one_line_per_entry", "One line per entry") },
];

/** What describes each line of the grouping "One line per entry". */
export const invoiceLineDetails = () => [
  { value: "date", label: translate("label.date", "Date") },
  { value: "project", label: translate("label.project", "Project") },
  { value: "projectCode", label: translate("label.project_code", "Project code") },
  { value: "task", label: translate("label.task", "Task") },
  { value: "team", label: translate("label.team", "Team") },
  { value: "note", label: translate("label.external_note", "External note") },
];

export const defaultLineDetails = ["date", "task"];

/** The search keys of the invoice's create route for the chosen entries. */
export function invoiceCreateSearch(
  accountId: string,
  entryIds: readonly string[],
  grouping: string,
  details: readonly string[],
): Record<string, string> {
  return {
    from: "timesheets",
    relatedId: accountId,
    timesheetIds: entryIds.join(","),
    grouping,
    ...(grouping === "detail_item" ? { details: details.join(",") } : {}),
  };
}
