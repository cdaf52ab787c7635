import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import { getJson, sendJson, useInvalidatingMutation, writeJson } from "../../foundation/api/json";
import { recordKey, recordRoot } from "../../foundation/api/recordKeys";

const id = z.union([z.number(), z.string()]).transform(String);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const amount = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => value ?? null);

const addressSchema = z
  .object({
    lines: z.array(z.string()).optional(),
    street: text,
    postalCode: text,
    city: text,
    state: text,
    countryCode: text,
  })
  .nullish()
  .transform((value) => value ?? null);
export type DisplayAddress = z.infer<typeof addressSchema>;

export const ownContactSchema = z.object({
  id,
  salutation: text,
  firstName: text,
  middleName: text,
  lastName: text,
  role: text,
  department: text,
  email: text,
  phoneOffice: text,
  phoneMobile: text,
  isPrimary: z.boolean().catch(false),
});

export const accountShowSchema = z.object({
  account: z.object({
    id,
    name: z.string(),
    accountNumber: text,
    isCustomer: z.boolean().catch(false),
    isSupplier: z.boolean().catch(false),
    isPersonAccount: z.boolean().catch(false),
    email: text,
    phoneOffice: text,
    website: text,
    taxNumber: text,
    cocNumber: text,
    industry: text,
    createdOn: text,
    description: text,
  }),
  contacts: z.array(ownContactSchema).catch([]),
  ownerName: text,
  billing: addressSchema,
  shipping: addressSchema,
});
export type AccountShow = z.infer<typeof accountShowSchema>;

const statSchema = z
  .object({ amount: z.union([z.number(), z.string()]), numberOfDocuments: z.number() })
  .nullish()
  .transform((value) => value ?? null);
export type DocumentStatValue = z.infer<typeof statSchema>;

export const summarySchema = z.object({
  summary: z.object({
    receivable: statSchema,
    receivableOverdue: statSchema,
    payable: statSchema,
    payableOverdue: statSchema,
  }),
});
const chartSchema = z.object({ labels: z.array(z.string()).catch([]), data: z.array(z.number()).catch([]) });
export type ChartSeries = z.infer<typeof chartSchema>;

const tilesSide = z.object({ tiles: z.record(z.string(), statSchema).catch({}) }).optional();
const tilesSchema = z.object({ customer: tilesSide, supplier: tilesSide });
const chartsSide = z.object({ revenueChart: chartSchema.optional(), dso: chartSchema.optional() }).optional();
const chartsSchema = z.object({ customer: chartsSide, supplier: chartsSide });

export type DashboardSide = "customer" | "supplier";
export type DashboardPeriod = { from: string; to: string };

const crmItemSchema = z.object({ id, date: text, subject: text, notes: text });
const crmList = z.array(crmItemSchema).catch([]);
export const crmSchema = z.object({
  calls: crmList,
  emails: crmList,
  meetings: crmList,
  sms: crmList,
  whatsapp: crmList,
});
export type AccountCrm = z.infer<typeof crmSchema>;
export type CrmKind = keyof AccountCrm;

const noteSchema = z.object({ id, subject: text, note: z.string().catch(""), createdOn: text });
export type AccountNote = z.infer<typeof noteSchema>;

const attachmentSchema = z.object({
  id,
  originalFileName: text,
  name: text,
  downloadUrl: text,
  createdOn: text,
  fileSize: z.number().nullish(),
});
export type AccountAttachment = z.infer<typeof attachmentSchema>;

const documentRowSchema = z.object({
  id,
  documentNumber: text,
  createdOn: text,
  amountGrandTotal: amount,
  documentStatus: z.number().nullish(),
});
export type AccountDocumentRow = z.infer<typeof documentRowSchema>;
const paginationSchema = z.object({ page: z.number(), pageSize: z.number(), total: z.number() });
const documentPageSchema = z.object({ rows: z.array(documentRowSchema), pagination: paginationSchema });

const paymentRowSchema = z.object({
  id,
  createdOn: text,
  datePayment: text,
  documentNumber: text,
  amountInvoice: amount,
  amountPayment: amount,
  paymentMethod: text,
  label: text,
});
export type AccountPaymentRow = z.infer<typeof paymentRowSchema>;

const productRowSchema = z.object({
  productId: id,
  productName: text,
  articleCode: text,
  productNumber: text,
  docCount: z.number().catch(0),
});
export type AccountProductRow = z.infer<typeof productRowSchema>;
const productsSchema = z.object({
  invoiceProducts: z.array(productRowSchema).catch([]),
  purchaseProducts: z.array(productRowSchema).catch([]),
});

/** Query keys of the account overview. */
export const accountOverviewKeys = {
  show: (accountId: string) => recordKey("accounts", accountId, "show"),
  dashboard: (accountId: string, section: string, period: DashboardPeriod) =>
    recordKey("accounts", accountId, "dashboard", section, period.from, period.to),
  crm: (accountId: string) => recordKey("accounts", accountId, "crm"),
  notes: (accountId: string) => recordKey("accounts", accountId, "notes"),
  attachments: (accountId: string) => recordKey("accounts", accountId, "attachments"),
  documents: (accountId: string, type: string, page: number) =>
    recordKey("accounts", accountId, "documents", type, page),
  payments: (side: DashboardSide, accountId: string, limit: number | null) =>
    recordKey("accounts", accountId, "payments", side, limit),
  products: (accountId: string) => recordKey("accounts", accountId, "products"),
};

const base = (accountId: string) => `/api/v1/accounts/${encodeURIComponent(accountId)}`;

export const accountShowQuery = (accountId: string) =>
  queryOptions({
    queryKey: accountOverviewKeys.show(accountId),
    queryFn: () => getJson(`${base(accountId)}/show`, accountShowSchema),
  });

function dashboardPath(accountId: string, section: string, period: DashboardPeriod): string {
  const query = new URLSearchParams({ section });
  if (period.from) query.set("from", period.from);
  if (period.to) query.set("to", period.to);
  return `${base(accountId)}/dashboard?${query.toString()}`;
}

const noPeriod: DashboardPeriod = { from: "", to: "" };

/** The summary row: never limited by the period. */
export const accountSummaryQuery = (accountId: string) =>
  queryOptions({
    queryKey: accountOverviewKeys.dashboard(accountId, "summary", noPeriod),
    queryFn: async () =>
      (await getJson(dashboardPath(accountId, "summary", noPeriod), summarySchema)).summary,
  });

export const accountTilesQuery = (accountId: string, side: DashboardSide, period: DashboardPeriod) =>
  queryOptions({
    queryKey: accountOverviewKeys.dashboard(accountId, `${side}Tiles`, period),
    queryFn: async () => {
      const answer = await getJson(dashboardPath(accountId, `${side}Tiles`, period), tilesSchema);
      return answer[side]?.tiles ?? {};
    },
  });

export const accountChartQuery = (
  accountId: string,
  side: DashboardSide,
  chart: "Revenue" | "Dso",
  period: DashboardPeriod,
) =>
  queryOptions({
    queryKey: accountOverviewKeys.dashboard(accountId, `${side}${chart}`, period),
    queryFn: async () => {
      const answer = await getJson(dashboardPath(accountId, `${side}${chart}`, period), chartsSchema);
      const charts = answer[side];
      return (chart === "Revenue" ? charts?.revenueChart : charts?.dso) ?? { labels: [], data: [] };
    },
  });

export const accountCrmQuery = (accountId: string) =>
  queryOptions({
    queryKey: accountOverviewKeys.crm(accountId),
    queryFn: () => getJson(`${base(accountId)}/crm`, crmSchema),
  });

export const accountNotesQuery = (accountId: string) =>
  queryOptions({
    queryKey: accountOverviewKeys.notes(accountId),
    queryFn: async () =>
      (await getJson(`${base(accountId)}/notes`, z.object({ rows: z.array(noteSchema) }))).rows,
  });

export const accountAttachmentsQuery = (accountId: string) =>
  queryOptions({
    queryKey: accountOverviewKeys.attachments(accountId),
    queryFn: async () =>
      (await getJson(`${base(accountId)}/attachments`, z.object({ rows: z.array(attachmentSchema) }))).rows,
  });

export const accountDocumentsQuery = (accountId: string, type: string, page: number) =>
  queryOptions({
    queryKey: accountOverviewKeys.documents(accountId, type, page),
    queryFn: () =>
      getJson(
        `${base(accountId)}/documents?documentType=${encodeURIComponent(type)}&page=${page}`,
        documentPageSchema,
      ),
  });

export const accountPaymentsQuery = (side: DashboardSide, accountId: string, limit: number | null) =>
  queryOptions({
    queryKey: accountOverviewKeys.payments(side, accountId, limit),
    queryFn: async () => {
      const query = new URLSearchParams({ [side === "customer" ? "accountId" : "supplierId"]: accountId });
      if (limit !== null) query.set("pageSize", String(limit));
      const path = `/api/v1/${side === "customer" ? "invoice" : "purchase"}-payments?${query.toString()}`;
      return (await getJson(path, z.object({ rows: z.array(paymentRowSchema) }))).rows;
    },
  });

export const accountProductsQuery = (accountId: string) =>
  queryOptions({
    queryKey: accountOverviewKeys.products(accountId),
    queryFn: () => getJson(`${base(accountId)}/products`, productsSchema),
  });

async function sendOrThrow(method: string, path: string, body?: unknown): Promise<void> {
  const response = await sendJson(method, path, body);
  if (!response.ok) throw await readApiError(response);
}

export type NoteDraft = { id: string | null; subject: string; note: string };

export function useSaveNote(accountId: string) {
  return useInvalidatingMutation({
    mutationFn: (draft: NoteDraft) =>
      writeJson(
        draft.id === null ? "POST" : "PUT",
        draft.id === null
          ? `${base(accountId)}/notes`
          : `${base(accountId)}/notes/${encodeURIComponent(draft.id)}`,
        { subject: draft.subject, note: draft.note },
        z.unknown(),
      ),
    invalidates: () => [recordRoot("accounts", accountId)],
  });
}

export function useDeleteNote(accountId: string) {
  return useInvalidatingMutation({
    mutationFn: (noteId: string) =>
      sendOrThrow("DELETE", `${base(accountId)}/notes/${encodeURIComponent(noteId)}`),
    invalidates: () => [recordRoot("accounts", accountId)],
  });
}

export function useUploadAttachment(accountId: string) {
  return useInvalidatingMutation({
    mutationFn: async (file: File) => {
      const body = new FormData();
      body.set("file", file);
      const response = await apiFetch(`${base(accountId)}/attachments`, { method: "POST", body });
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [recordRoot("accounts", accountId)],
  });
}

export function useDeleteAttachment(accountId: string) {
  return useInvalidatingMutation({
    mutationFn: (attachmentId: string) =>
      sendOrThrow("DELETE", `/api/v1/account-attachments/${encodeURIComponent(attachmentId)}`),
    invalidates: () => [recordRoot("accounts", accountId)],
  });
}

export function useDeleteCrmActivity(accountId: string) {
  return useInvalidatingMutation({
    mutationFn: (activity: { kind: CrmKind; id: string }) =>
      sendOrThrow("DELETE", `/api/v1/crm/${activity.kind}/${encodeURIComponent(activity.id)}`),
    invalidates: () => [recordRoot("accounts", accountId)],
  });
}
