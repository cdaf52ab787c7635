// Requests of the status dialogs: workflow and shipping status, their histories, and the
// journal a document posted.

import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { getJson, sendJson, useInvalidatingMutation } from "../../foundation/api/json";
import { readApiError } from "../../foundation/api/apiError";
import { documentKeys } from "./documents";
import { recordKey } from "../../foundation/api/recordKeys";

const encode = encodeURIComponent;
const text = z
  .union([z.string(), z.number()])
  .nullish()
  .transform((value) => (value === null || value === undefined ? null : String(value)));

const optionSchema = z.object({
  value: z.union([z.string(), z.number()]).transform(String),
  label: z.string(),
});
const shippingOptionsSchema = z.object({
  statusOptions: z.array(optionSchema).catch([]),
  providerOptions: z.array(optionSchema).catch([]),
});
export type ShippingOptions = z.output<typeof shippingOptionsSchema>;

export type StatusHistoryKind = "workflow" | "shipping";

const historyEventSchema = z.object({
  status: text,
  remarks: text,
  provider: text,
  trackingNumber: text,
  comments: text,
  createdByName: text,
  createdOn: text,
});
export type StatusHistoryEvent = z.output<typeof historyEventSchema>;
const historySchema = z.object({ events: z.array(historyEventSchema).catch([]) });

const journalRowSchema = z.object({
  date: text,
  ledgerAccountCode: text,
  ledgerAccountDescription: text,
  debit: text,
  credit: text,
});
export type JournalRow = z.output<typeof journalRowSchema>;
const journalSchema = z.object({ rows: z.array(journalRowSchema).catch([]) });

export const documentStatusKeys = {
  shippingOptions: ["document-shipping-options"] as const,
  history: (kind: StatusHistoryKind, type: string, id: string) =>
    recordKey("documents", id, "status-history", kind, type),
  journal: (type: string, id: string) => recordKey("documents", id, "journal", type),
};

export function shippingOptionsQuery() {
  return queryOptions({
    queryKey: documentStatusKeys.shippingOptions,
    queryFn: () => getJson("/api/v1/documents/shipping-options", shippingOptionsSchema),
    retry: false,
  });
}

export function statusHistoryQuery(kind: StatusHistoryKind, type: string, id: string) {
  return queryOptions({
    queryKey: documentStatusKeys.history(kind, type, id),
    queryFn: async () =>
      (
        await getJson(
          `/api/v1/documents/${encode(id)}/${kind}-history?documentType=${encode(type)}`,
          historySchema,
        )
      ).events,
    retry: false,
  });
}

export function journalQuery(type: string, id: string) {
  return queryOptions({
    queryKey: documentStatusKeys.journal(type, id),
    queryFn: async () =>
      (await getJson(`/api/v1/documents/${encode(type)}/${encode(id)}/journal`, journalSchema)).rows,
    retry: false,
  });
}

export type WorkflowStatusBody = {
  documentType: string;
  workflowStatus: string | null;
  remark: string | null;
  tags: string | null;
};

export type ShippingStatusBody = {
  documentType: string;
  shippingStatus: string | null;
  shipmentProvider: string | null;
  shipmentTrackingNumber: string | null;
  shipmentComments: string | null;
  notifyCustomer: boolean;
  dateShipped: string | null;
};

async function patch(path: string, body: unknown): Promise<void> {
  const response = await sendJson("PATCH", path, body);
  if (!response.ok) throw await readApiError(response);
}

export function useSetWorkflowStatus(documentId: string) {
  return useInvalidatingMutation({
    mutationFn: (body: WorkflowStatusBody) =>
      patch(`/api/v1/documents/${encode(documentId)}/workflow-status`, body),
    invalidates: () => [documentKeys.all],
  });
}

export function useSetShippingStatus(documentId: string) {
  return useInvalidatingMutation({
    mutationFn: (body: ShippingStatusBody) =>
      patch(`/api/v1/documents/${encode(documentId)}/shipping-status`, body),
    invalidates: () => [documentKeys.all],
  });
}
