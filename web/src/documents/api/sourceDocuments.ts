import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { getJson, sendJson } from "../../foundation/api/json";
import { documentKeys } from "./documents";

const amount = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => value ?? null);
const code = z.coerce
  .number()
  .nullish()
  .catch(null)
  .transform((value) => value ?? null);
const optionalText = z
  .string()
  .nullish()
  .transform((value) => value ?? null);

/** A row of the document list, as far as the source picker reads it. */
export const sourceRowSchema = z.object({
  id: z.coerce.number(),
  documentNumber: optionalText,
  accountId: code,
  accountName: optionalText,
  accountTaxNumber: optionalText,
  dateDocument: optionalText,
  documentStatus: code,
  documentStatusAction: code,
  documentStatusAccount: code,
  amountTotal: amount,
  amountAdvancePaymentTotal: amount,
  amountPaid: amount,
  currency: optionalText,
  createdOn: optionalText,
});
export type SourceRow = z.infer<typeof sourceRowSchema>;

const sourceListSchema = z.object({ rows: z.array(sourceRowSchema).catch([]) });

export const sourcePickerKeys = {
  list: (parentType: string, search: string) =>
    [...documentKeys.all, "source-picker", parentType, search] as const,
};

/** The parent documents matching a search, highest number first. */
export function sourceDocumentsQuery(parentType: string, search: string) {
  const query = new URLSearchParams({
    documentType: parentType,
    page: "1",
    sort: "documentNumber",
    direction: "desc",
    search,
  });
  return queryOptions({
    queryKey: sourcePickerKeys.list(parentType, search),
    queryFn: async () => (await getJson(`/api/v1/documents?${query.toString()}`, sourceListSchema)).rows,
  });
}

const createdSchema = z.object({ id: z.coerce.number() });
const reminderSchema = z.object({ msg: z.string().nullish() }).catch({});

async function createdId(response: Response, fallback: string): Promise<number> {
  if (!response.ok) throw await readApiError(response, fallback);
  const parsed = createdSchema.safeParse(await response.json().catch(() => null));
  if (!parsed.success) throw await readApiError(response, fallback);
  return parsed.data.id;
}

/** A child document raised against one parent; answers the new document's id. */
export async function createFromSource(parentType: string, createType: string, id: number): Promise<number> {
  const response = await sendJson("POST", `/api/v1/documents/${id}/duplicate`, {
    documentType: parentType,
    createType,
  });
  return createdId(response, "Could not create the document. Please try again.");
}

/** A child document covering several parents, in the order chosen; answers its id. */
export async function mergeSources(parentType: string, createType: string, ids: number[]): Promise<number> {
  const response = await sendJson("POST", "/api/v1/documents/merge", {
    documentType: parentType,
    createType,
    ids,
  });
  return createdId(response, "Could not create the document. Please try again.");
}

/** Queues a payment reminder of an invoice; answers the service's message, if any. */
export async function queueReminder(invoiceId: number): Promise<string | null> {
  const response = await sendJson("POST", `/api/v1/invoices/${invoiceId}/reminder`);
  if (!response.ok) throw await readApiError(response, "Could not queue the reminder. Please try again.");
  return reminderSchema.parse(await response.json().catch(() => null)).msg ?? null;
}
