import { z } from "zod";
import { searchFlag, searchText } from "../foundation/format/searchValues";
import { listSearchSchema, makeListSearchSchema } from "../foundation/table/listSearchSchema";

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

export const documentListSearch = listSearchSchema.extend({
  quickFilter: z.enum(documentQuickFilters).optional().catch(undefined),
});

export const createRouteSearch = z.object({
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

export const documentEditSearch = z.object({
  then: z.enum(documentFollowUpActions).optional().catch(undefined),
});

export const importSearch = z.object({ listId: searchText() });

/** Payment, delivery and document terms lists. */
export const termsListSearch = makeListSearchSchema({ sort: "name", direction: "asc" }).extend({
  documentType: z.string().catch("").default(""),
});

export const emailSettingsSearch = makeListSearchSchema({ sort: "documentType", direction: "asc" }).extend({
  documentType: z.string().catch("").default(""),
  languageCode: z.string().catch("").default(""),
  edit: searchText(),
  create: searchFlag(),
});

export const reminderTermsSearch = z.object({
  kind: z.enum(["invoice", "quote"]).optional().catch(undefined),
});
