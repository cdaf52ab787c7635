// Reads and writes of documents and of what the editor starts them from.

import { queryOptions } from "@tanstack/react-query";
import type { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import { parseAnswer, sendJson } from "../../foundation/api/json";
import { translate } from "../../foundation/i18n/i18n";
import type { DocumentPayload } from "../model/documentPayload";
import {
  accountDocumentSettingsSchema,
  archivedDocumentSchema,
  bankLinePrefillSchema,
  createdDocumentSchema,
  documentFormConfigSchema,
  finalizedDocumentSchema,
  productGroupPrefillSchema,
  productPrefillSchema,
  salesDocumentSchema,
  savedDocumentSchema,
  timesheetPrefillSchema,
} from "./documentSchemas";
import { recordKey } from "../../foundation/api/recordKeys";

/** The timesheet entries an invoice is started from, as the create address names them. */
export type TimesheetInvoiceRequest = { timesheetIds: string; grouping: string; details?: string | null };

/**
 * Query keys of documents and of the editor's prefills. Every list, picker, count and view of a
 * document starts with "documents"; changes invalidate the document's root, or `all`.
 */
export const documentKeys = {
  all: ["documents"] as const,
  formConfig: (type: string) => ["document-form-config", type] as const,
  formData: (id: string, type: string) => recordKey("documents", id, "form-data", type),
  bankLinePrefill: (id: string) => ["bank-line-document-prefill", id] as const,
  accountPrefill: (accountId: string, type: string) => ["document-prefill-account", accountId, type] as const,
  productGroupPrefill: (groupId: string) => ["document-prefill-product", groupId] as const,
  productPrefill: (productId: string) => ["document-prefill-product-single", productId] as const,
  timesheetPrefill: (accountId: string, request: TimesheetInvoiceRequest) =>
    ["timesheet-invoice-prefill", accountId, request] as const,
};

/** An answer read with `schema`; a failure carries the service's message, else `fallback`. */
async function readWith<S extends z.ZodType>(
  response: Response,
  schema: S,
  fallback: string,
): Promise<z.output<S>> {
  if (!response.ok) throw await readApiError(response, fallback);
  return parseAnswer(schema, await response.json().catch(() => undefined), response.status);
}

const encode = encodeURIComponent;

export const documentMessages = {
  formConfig: () =>
    translate("message.document_form_load_failed", "Could not load the form. Please refresh the page."),
  document: () =>
    translate("message.document_load_failed", "Could not load this document. It may have been removed."),
  bankLine: () =>
    translate(
      "message.bank_line_prefill_failed",
      "Could not read the bank transaction this document is for.",
    ),
  timesheets: () =>
    translate("message.timesheet_prefill_failed", "Could not read the hours this invoice is for."),
  create: () =>
    translate("message.document_create_failed", "Could not start a new document. Please try again."),
  save: () =>
    translate(
      "message.document_save_failed",
      "Could not save the document. Please check the highlighted fields and try again.",
    ),
  finalize: () =>
    translate("message.document_finalize_failed", "Could not save the document. Please try again."),
};

export function formConfigQuery(type: string) {
  return queryOptions({
    queryKey: documentKeys.formConfig(type),
    queryFn: async () =>
      readWith(
        await apiFetch(`/api/v1/documents/form-config?documentType=${encode(type)}`),
        documentFormConfigSchema,
        documentMessages.formConfig(),
      ),
    staleTime: 5 * 60_000,
  });
}

export type ArchivedDocumentInfo = {
  tier: "warm" | "cold";
  id: string;
  documentNumber: string | null;
  documentDate: string | null;
};

/** A document that was moved to the archive; its `info` says where it went. */
export class ArchivedDocumentError extends Error {
  override readonly name = "ArchivedDocumentError";
  constructor(readonly info: ArchivedDocumentInfo) {
    super(translate("message.document_archived", "This document has been archived."));
  }
}

/** The archived notice of a 410 answer's body, else null. */
export function readArchivedDocument(body: unknown): ArchivedDocumentInfo | null {
  const parsed = archivedDocumentSchema.safeParse(body);
  if (!parsed.success) return null;
  const { tier, id, documentNumber, documentDate } = parsed.data.archived;
  return { tier, id, documentNumber: documentNumber ?? null, documentDate: documentDate ?? null };
}

export function documentFormDataQuery(id: string, type: string) {
  return queryOptions({
    queryKey: documentKeys.formData(id, type),
    queryFn: async () => {
      const response = await apiFetch(`/api/v1/documents/${encode(id)}?documentType=${encode(type)}`);
      if (response.status === 410) {
        const archived = readArchivedDocument(
          await response
            .clone()
            .json()
            .catch(() => undefined),
        );
        if (archived) throw new ArchivedDocumentError(archived);
      }
      return readWith(response, salesDocumentSchema, documentMessages.document());
    },
  });
}

export function bankLinePrefillQuery(bankStatementLineId: string) {
  return queryOptions({
    queryKey: documentKeys.bankLinePrefill(bankStatementLineId),
    queryFn: async () =>
      readWith(
        await apiFetch(`/api/v1/bank-statement-lines/${encode(bankStatementLineId)}/document-prefill`),
        bankLinePrefillSchema,
        documentMessages.bankLine(),
      ),
    staleTime: Infinity,
  });
}

/** The account's document settings; a failed answer counts as no data. */
export function accountPrefillQuery(accountId: string, type: string) {
  return queryOptions({
    queryKey: documentKeys.accountPrefill(accountId, type),
    queryFn: async () => {
      const response = await apiFetch(
        `/api/v1/accounts/${encode(accountId)}/document-settings?documentType=${encode(type)}`,
      );
      if (!response.ok) return null;
      const parsed = accountDocumentSettingsSchema.safeParse(await response.json().catch(() => undefined));
      return parsed.success ? parsed.data : null;
    },
    staleTime: Infinity,
  });
}

export function productGroupPrefillQuery(groupId: string) {
  return queryOptions({
    queryKey: documentKeys.productGroupPrefill(groupId),
    queryFn: async () => {
      const response = await apiFetch(
        `/api/v1/documents/product-group-components?groupId=${encode(groupId)}`,
      );
      if (!response.ok) return null;
      const parsed = productGroupPrefillSchema.safeParse(await response.json().catch(() => undefined));
      return parsed.success ? parsed.data : null;
    },
    staleTime: Infinity,
  });
}

export function productPrefillQuery(productId: string) {
  return queryOptions({
    queryKey: documentKeys.productPrefill(productId),
    queryFn: async () => {
      const response = await apiFetch(`/api/v1/products/${encode(productId)}/form`);
      if (!response.ok) return null;
      const parsed = productPrefillSchema.safeParse(await response.json().catch(() => undefined));
      return parsed.success ? parsed.data : null;
    },
    staleTime: Infinity,
  });
}

export function timesheetPrefillQuery(accountId: string, request: TimesheetInvoiceRequest) {
  const query = new URLSearchParams({
    accountId,
    timesheetIds: request.timesheetIds,
    grouping: request.grouping,
    details: request.details ?? "",
  });
  return queryOptions({
    queryKey: documentKeys.timesheetPrefill(accountId, request),
    queryFn: async () =>
      readWith(
        await apiFetch(`/api/v1/timesheet-invoice/prefill?${query.toString()}`),
        timesheetPrefillSchema,
        documentMessages.timesheets(),
      ),
    staleTime: Infinity,
    retry: false,
  });
}

/** Starts a new document of a type; the answer is its id. */
export async function createDocument(documentType: string): Promise<string> {
  const response = await sendJson("POST", "/api/v1/documents", { documentType });
  return (await readWith(response, createdDocumentSchema, documentMessages.create())).id;
}

/** Writes the whole document. */
export async function putDocument(id: string, payload: DocumentPayload) {
  const response = await sendJson("PUT", `/api/v1/documents/${encode(id)}`, payload);
  return readWith(response, savedDocumentSchema, documentMessages.save());
}

/** Issues a document: the service numbers it from its sequence. */
export async function finalizeDocument(id: string) {
  const response = await sendJson("POST", `/api/v1/documents/${encode(id)}/finalize`);
  return readWith(response, finalizedDocumentSchema, documentMessages.finalize());
}
