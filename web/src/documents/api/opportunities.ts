import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { toApiError } from "../../foundation/api/apiError";
import { getJson, sendJson } from "../../foundation/api/json";
import { recordKey } from "../../foundation/api/recordKeys";

export const opportunityLinkSchema = z.object({
  id: z.coerce.number(),
  name: z.string().catch(""),
  status: z.string().catch("open"),
  stageName: z
    .string()
    .nullish()
    .transform((value) => value ?? null),
  probabilityPct: z.coerce.number().catch(0),
});
export type OpportunityLink = z.infer<typeof opportunityLinkSchema>;

const byDocumentSchema = z.object({
  opportunity: opportunityLinkSchema.nullish().transform((v) => v ?? null),
});

export const opportunityKeys = {
  byDocument: (documentId: string | number) => recordKey("documents", documentId, "opportunity"),
};

export function opportunityByDocumentQuery(documentId: string | number) {
  return queryOptions({
    queryKey: opportunityKeys.byDocument(documentId),
    queryFn: async () =>
      (
        await getJson(
          `/api/v1/crm/opportunities/by-document/${encodeURIComponent(String(documentId))}`,
          byDocumentSchema,
        )
      ).opportunity,
  });
}

const createdSchema = z.object({ id: z.coerce.number(), existing: z.boolean().catch(false) });

/** Creates the opportunity of a quote, or finds the one it already has; an answer without `id` fails. */
export async function createOpportunityFromDocument(
  documentId: string | number,
): Promise<{ id: number; existing: boolean }> {
  const response = await sendJson(
    "POST",
    `/api/v1/crm/opportunities/from-document/${encodeURIComponent(String(documentId))}`,
  );
  const body: unknown = await response.json().catch(() => null);
  const parsed = createdSchema.safeParse(body);
  if (!response.ok || !parsed.success) throw toApiError(response, body);
  return parsed.data;
}
