import { z } from "zod";

// Search values arrive parsed by the router: "2" reads as the number 2 and
// "true" as a boolean, so text keys accept numbers too. A value of the wrong
// shape is dropped (or replaced by its default) instead of failing the page.

const text = () =>
  z
    .union([z.string(), z.number()])
    .transform((value) => String(value))
    .optional()
    .catch(undefined);

const nonEmptyText = () =>
  z
    .union([z.string(), z.number()])
    .transform((value) => String(value))
    .refine((value) => value.trim() !== "")
    .optional()
    .catch(undefined);

const positiveInt = () => z.coerce.number().int().positive().optional().catch(undefined);

const flag = () =>
  z
    .union([z.boolean(), z.literal("true"), z.literal("false")])
    .transform((value) => value === true || value === "true")
    .optional()
    .catch(undefined);

const direction = () => z.enum(["asc", "desc"]).optional().catch(undefined);

/** The list keys every list page keeps in its address; other keys pass through. */
const listShape = {
  page: positiveInt(),
  pageSize: positiveInt(),
  sort: text(),
  direction: direction(),
  search: text(),
  filters: text(),
};

export const listSearch = z.looseObject(listShape);

export const accountListSearch = z.looseObject({
  ...listShape,
  create: z.enum(["customer", "supplier"]).optional().catch(undefined),
  createPerson: flag(),
});

/** Lists whose create form opens from the address (`create` = true). */
export const createFlagListSearch = z.looseObject({ ...listShape, create: flag() });

/** Lists whose create dialog opens from the address (`modal` = "new"). */
export const newModalListSearch = z.looseObject({
  ...listShape,
  modal: z.literal("new").optional().catch(undefined),
});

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

export const documentListSearch = z.object({
  ...listShape,
  searchFields: z.array(z.string()).optional().catch(undefined),
  quickFilter: z.enum(documentQuickFilters).optional().catch(undefined),
});

export const createRouteSearch = z.object({
  from: text(),
  relatedId: text(),
  bankStatementLineId: text(),
  timesheetIds: text(),
  grouping: text(),
  details: text(),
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

export const importSearch = z.object({ listId: text() });

/** Payment, delivery and document terms lists. */
export const termsListSearch = z.object({
  page: z.coerce.number().int().positive().catch(1).default(1),
  pageSize: z.coerce.number().int().positive().catch(25).default(25),
  sort: z.string().catch("name").default("name"),
  direction: z.enum(["asc", "desc"]).catch("asc").default("asc"),
  search: z.string().catch("").default(""),
  documentType: z.string().catch("").default(""),
});

export const emailSettingsSearch = z.object({
  page: z.coerce.number().int().positive().catch(1).default(1),
  pageSize: z.coerce.number().int().positive().catch(25).default(25),
  sort: z.string().catch("documentType").default("documentType"),
  direction: z.enum(["asc", "desc"]).catch("asc").default("asc"),
  search: z.string().catch("").default(""),
  documentType: z.string().catch("").default(""),
  languageCode: z.string().catch("").default(""),
  edit: text(),
  create: flag(),
});

export const reminderTermsSearch = z.object({
  kind: z.enum(["invoice", "quote"]).optional().catch(undefined),
});

export const signInSearch = z.object({ signout: text() });

export const registerSearch = z.looseObject({ handoff: nonEmptyText() });

/** The schema of each route whose search values have a known shape; other search routes take `listSearch`. */
export const searchSchemas: Record<string, z.ZodType<Record<string, unknown>>> = {
  "/auth/login": signInSearch,
  "/auth/register": registerSearch,
  "/account/": accountListSearch,
  "/product-category/": createFlagListSearch,
  "/project/tasks/": createFlagListSearch,
  "/project/teams/": createFlagListSearch,
  "/crm/mailing-lists/": newModalListSearch,
  "/crm/mailing-campaigns/": newModalListSearch,
  "/timesheet/": newModalListSearch,
  "/documents/$type/": documentListSearch,
  "/documents/$type/create": createRouteSearch,
  "/documents/$type/edit/$id": documentEditSearch,
  "/import/$type": importSearch,
  "/settings/payment-terms/": termsListSearch,
  "/settings/delivery-terms/": termsListSearch,
  "/settings/document-terms/": termsListSearch,
  "/settings/email-settings/": emailSettingsSearch,
  "/settings/document-reminder-terms/": reminderTermsSearch,
};

export function searchSchemaFor(routeId: string): z.ZodType<Record<string, unknown>> {
  return searchSchemas[routeId] ?? listSearch;
}
