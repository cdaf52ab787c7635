import {
  nonEmptySearchText,
  searchChoice,
  searchChoiceOr,
  searchSchema,
  type SearchField,
} from "../../foundation/format/searchSchema";

/** A YYYY-MM-DD day, or nothing. */
function searchDay(): SearchField<string | undefined, string> {
  return {
    read: (value) => (typeof value === "string" && /^\d{4}-\d{2}-\d{2}$/.test(value) ? value : undefined),
  };
}

/** A YYYY-MM month, or nothing. */
function searchMonth(): SearchField<string | undefined, string> {
  return {
    read: (value) => (typeof value === "string" && /^\d{4}-(0[1-9]|1[0-2])$/.test(value) ? value : undefined),
  };
}

export const timesheetViews = ["week", "day", "month"] as const;
export type TimesheetView = (typeof timesheetViews)[number];

/** The timesheet page: the view, its day or month, the filters and the new-entry dialog. */
export const timesheetSearchSchema = searchSchema({
  view: searchChoiceOr(timesheetViews, "week"),
  date: searchDay(),
  month: searchMonth(),
  customerId: nonEmptySearchText(),
  projectId: nonEmptySearchText(),
  teamId: nonEmptySearchText(),
  modal: searchChoice(["new"]),
});
export const timesheetSearchDefaults = { view: "week" } as const;

export const correctionsSearchSchema = searchSchema({
  accountId: nonEmptySearchText(),
  teamId: nonEmptySearchText(),
  fromDate: searchDay(),
  toDate: searchDay(),
  search: nonEmptySearchText(),
});

export const mobileSearchSchema = searchSchema({
  date: searchDay(),
  projectId: nonEmptySearchText(),
  taskId: nonEmptySearchText(),
});
