import {
  searchChoice,
  searchFlag,
  searchSchema,
  searchStringOr,
  searchText,
} from "../foundation/format/searchSchema";
import {
  listSearchDefaults,
  listSearchSchema,
  makeListSearchSchema,
} from "../foundation/table/listSearchSchema";

export const documentQuickFilters = [
  "paid",
  "unpaid",
  "paidTooLess",
  "recurring",
  "expired",
  "open",
  "task",
  "concept",
] as const;

export type DocumentQuickFilter = (typeof documentQuickFilters)[number];

export const recurringStatusOptions = ["active", "paused", "expired", "dueThisWeek"] as const;

export type RecurringStatus = (typeof recurringStatusOptions)[number];

export const documentListSearch = listSearchSchema.extend({
  quickFilter: searchChoice(documentQuickFilters),
  recurringStatus: searchChoice(recurringStatusOptions),
});

export const createRouteSearch = searchSchema({
  from: searchText(),
  relatedId: searchText(),
  bankStatementLineId: searchText(),
  timesheetIds: searchText(),
  grouping: searchText(),
  details: searchText(),
});

export const documentFollowUpActions = [
  "email",
  "whatsapp",
  "print",
  "eInvoiceJson",
  "eWayBillJson",
  "eWayBillTransport",
] as const;

export const documentEditSearch = searchSchema({ then: searchChoice(documentFollowUpActions) });

export const importSearch = searchSchema({ listId: searchText() });

/** Payment, delivery and document terms lists. */
export const termsListSearch = makeListSearchSchema({ sort: "name", direction: "asc" }).extend({
  documentType: searchStringOr(""),
});

/** The values the terms lists have when the address leaves them out. */
export const termsListDefaults = {
  ...listSearchDefaults,
  sort: "name",
  direction: "asc",
  documentType: "",
} as const;

export const emailSettingsSearch = makeListSearchSchema({ sort: "documentType", direction: "asc" }).extend({
  documentType: searchStringOr(""),
  languageCode: searchStringOr(""),
  edit: searchText(),
  create: searchFlag(),
});

/** The values the e-mail settings list has when the address leaves them out. */
export const emailSettingsDefaults = {
  ...listSearchDefaults,
  sort: "documentType",
  direction: "asc",
  documentType: "",
  languageCode: "",
} as const;

export const reminderTermsSearch = searchSchema({ kind: searchChoice(["invoice", "quote"]) });
