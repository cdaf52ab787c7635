// The document lists' reads and the bulk changes on their selection.

import { keepPreviousData, queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError, toApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import { getJson, parseAnswer, sendJson, useInvalidatingMutation } from "../../foundation/api/json";
import type { BulkFinalizeResult } from "../list/bulkFinalize";
import { documentKeys } from "./documents";

const amount = z.union([z.number(), z.string()]).nullable().optional();
const idText = z.union([z.string(), z.number()]);

export const documentListRowSchema = z.looseObject({
  id: idText,
  documentNumber: z.string().nullable().optional(),
  accountId: idText.nullable().optional(),
  accountName: z.string().nullable().optional(),
  accountTaxNumber: z.string().nullable().optional(),
  billingContactFirstName: z.string().nullable().optional(),
  billingContactLastName: z.string().nullable().optional(),
  billingContactAccountId: idText.nullable().optional(),
  amountSubtotal: amount,
  amountDiscount: amount,
  amountTax: amount,
  amountTotal: amount,
  amountAdvancePaymentTotal: amount,
  amountPaid: amount,
  currency: z.string().nullable().optional(),
  dateDocument: z.string().nullable().optional(),
  documentStatus: z.number().nullable().optional(),
  documentStatusAction: z.number().nullable().optional(),
  documentStatusAccount: z.number().nullable().optional(),
  datePayment: z.string().nullable().optional(),
  createdOn: z.string().nullable().optional(),
});

export type DocumentListRow = z.output<typeof documentListRowSchema>;

const documentListSchema = z.object({
  rows: z.array(documentListRowSchema),
  pagination: z.object({ page: z.number(), pageSize: z.number(), total: z.number() }),
  sortState: z.object({ sort: z.string(), direction: z.enum(["asc", "desc"]) }).optional(),
  search: z.string().optional(),
});

const totalsSchema = z.object({
  totals: z.object({
    count: z.number(),
    amountSubtotal: amount,
    amountTax: amount,
    amountTotal: amount,
    amountPendingPayment: amount,
  }),
});

export type DocumentTotals = z.output<typeof totalsSchema>["totals"];

const workflowStatusesSchema = z.looseObject({
  workflowStatuses: z
    .array(z.object({ id: idText.transform(String), name: z.string() }))
    .optional()
    .transform((value) => value ?? []),
});

const finalizeAnswerSchema = z.object({
  results: z.array(
    z.object({
      id: idText.transform(String),
      outcome: z.string(),
      documentNumber: z
        .string()
        .nullable()
        .optional()
        .transform((value) => value ?? null),
      reason: z
        .string()
        .optional()
        .transform((value) => value ?? ""),
      warning: z
        .string()
        .nullable()
        .optional()
        .transform((value) => value ?? null),
    }),
  ),
});

/** Query keys of the lists; list keys start with "documents", so every document change reaches them. */
export const documentListKeys = {
  list: (query: string) => [...documentKeys.all, "list", query] as const,
  totals: (type: string, query: string) => [...documentKeys.all, "totals", type, query] as const,
  workflowStatuses: (type: string) => ["document-form-config-workflow", type] as const,
};

export function documentListQueryOptions(query: string) {
  return queryOptions({
    queryKey: documentListKeys.list(query),
    queryFn: () => getJson(`/api/v1/documents?${query}`, documentListSchema),
    placeholderData: keepPreviousData,
  });
}

export function documentTotalsQueryOptions(type: string, query: string, enabled: boolean) {
  return queryOptions({
    queryKey: documentListKeys.totals(type, query),
    queryFn: async () => (await getJson(`/api/v1/documents/totals?${query}`, totalsSchema)).totals,
    enabled,
  });
}

export function workflowStatusesQuery(type: string) {
  return queryOptions({
    queryKey: documentListKeys.workflowStatuses(type),
    queryFn: async () =>
      (
        await getJson(
          `/api/v1/documents/form-config?documentType=${encodeURIComponent(type)}`,
          workflowStatusesSchema,
        )
      ).workflowStatuses,
    staleTime: 5 * 60_000,
  });
}

type BulkRequest = { documentType: string; ids: Array<string | number> };

/** One finalize request of at most ten ids; the list is refreshed by the caller once the run ends. */
export async function bulkFinalize(request: BulkRequest): Promise<BulkFinalizeResult[]> {
  const response = await sendJson("POST", "/api/v1/documents/bulk-finalize", request);
  if (!response.ok) throw await readApiError(response);
  return parseAnswer(finalizeAnswerSchema, await response.json().catch(() => undefined), response.status)
    .results;
}

async function postBulk(path: string, body: unknown): Promise<unknown> {
  const response = await sendJson("POST", path, body);
  const answer: unknown = await response.json().catch(() => undefined);
  if (!response.ok) throw toApiError(response, answer);
  return answer;
}

const invalidatesDocuments = () => [documentKeys.all];

export function useBulkWorkflowStatus() {
  return useInvalidatingMutation({
    mutationFn: (request: BulkRequest & { workflowStatus: string | null }) =>
      postBulk("/api/v1/documents/workflow-status/bulk", request),
    invalidates: invalidatesDocuments,
  });
}

const deletedSchema = z.looseObject({ deleted: z.number().optional() });

/** Moves the documents to the recycle bin; the answer says how many went, when the service tells. */
export function useBulkDelete() {
  return useInvalidatingMutation({
    mutationFn: async (request: BulkRequest) => {
      const parsed = deletedSchema.safeParse(await postBulk("/api/v1/documents/bulk-delete", request));
      return parsed.success ? (parsed.data.deleted ?? null) : null;
    },
    invalidates: invalidatesDocuments,
  });
}

export function useBulkDownload() {
  return useInvalidatingMutation({
    mutationFn: (request: BulkRequest) => postBulk("/api/v1/documents/bulk-download", request),
    invalidates: () => [],
  });
}

export function useBulkEmail() {
  return useInvalidatingMutation({
    mutationFn: (request: BulkRequest) => postBulk("/api/v1/documents/bulk-email", request),
    invalidates: invalidatesDocuments,
  });
}

export function useDeleteDocument() {
  return useInvalidatingMutation({
    mutationFn: async ({ documentType, id }: { documentType: string; id: string | number }) => {
      const response = await apiFetch(
        `/api/v1/documents/${encodeURIComponent(String(id))}/delete?documentType=${encodeURIComponent(documentType)}`,
        { method: "DELETE" },
      );
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: invalidatesDocuments,
  });
}
