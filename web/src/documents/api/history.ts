import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { getJson } from "../../foundation/api/json";
import { recordKey } from "../../foundation/api/recordKeys";

export const historyEventSchema = z.object({
  action: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  remarks: z
    .string()
    .nullish()
    .transform((value) => value ?? null),
  createdOn: z
    .string()
    .nullish()
    .transform((value) => value ?? null),
});
export type HistoryEvent = z.infer<typeof historyEventSchema>;

const historySchema = z.object({ events: z.array(historyEventSchema).catch([]) });

export const historyKeys = {
  detail: (documentId: string | number, documentType: string) =>
    recordKey("documents", documentId, "history", documentType),
};

export function documentHistoryQuery(documentId: string | number, documentType: string) {
  return queryOptions({
    queryKey: historyKeys.detail(documentId, documentType),
    queryFn: async () =>
      (
        await getJson(
          `/api/v1/documents/${encodeURIComponent(String(documentId))}/history?documentType=${encodeURIComponent(documentType)}`,
          historySchema,
        )
      ).events,
    staleTime: 30_000,
  });
}
