import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { getJson } from "../../../foundation/api/json";
import type { HsnRateAnswer } from "../hsnRates";

const codeMap = z.record(z.string(), z.string());

export const hsnDirectorySchema = z.object({
  imported: z.boolean(),
  goods: codeMap.default({}),
  services: codeMap.default({}),
});

export const hsnCodeSearchSchema = z.object({
  imported: z.boolean(),
  codes: z.array(
    z.object({
      code: z.string(),
      description: z
        .string()
        .nullish()
        .transform((value) => value ?? ""),
      kind: z.enum(["goods", "services"]),
    }),
  ),
});
export type HsnCodeSearchAnswer = z.infer<typeof hsnCodeSearchSchema>;

export const hsnRateAnswerSchema = z.object({
  imported: z.boolean(),
  found: z.boolean().default(false),
  rate: z.string().nullable().default(null),
  options: z
    .array(
      z.object({
        rate: z.coerce.string(),
        description: z
          .string()
          .nullish()
          .transform((value) => value ?? ""),
        excludes: z.string().nullable().default(null),
      }),
    )
    .default([]),
  inherited: z.boolean().default(false),
  matchedDigits: z.number().nullable().default(null),
  matchedPrefix: z.string().nullable().default(null),
  matchedDescription: z.string().nullable().default(null),
}) satisfies z.ZodType<HsnRateAnswer, unknown>;

/** Query keys of the HSN/SAC lookups. */
export const hsnKeys = {
  rate: (code: string, date?: string | null) => ["hsn-rate", code.trim(), date ?? ""] as const,
  options: (value: string) => ["hsn-options", value] as const,
};

/** The cache key of one rate lookup, shared by every hint and the document finalize check. */
export const hsnRateQueryKey = hsnKeys.rate;

/** How long a rate lookup stays fresh: one hour. */
export const hsnRateStaleTime = 3_600_000;

/** The GST rate of a code on a date (ISO), or null when the service gives no readable answer. */
export async function fetchHsnRate(code: string, date?: string | null): Promise<HsnRateAnswer | null> {
  const params = new URLSearchParams({ code: code.trim() });
  if (date) params.set("on", date);
  try {
    return await getJson(`/api/v1/gst/hsn-rate?${params.toString()}`, hsnRateAnswerSchema);
  } catch {
    return null;
  }
}

/** The rate lookup of a code on a date; it runs only for codes of at least 4 characters. */
export function hsnRateQuery(code: string, date?: string | null) {
  return queryOptions({
    queryKey: hsnRateQueryKey(code, date),
    queryFn: () => fetchHsnRate(code, date),
    staleTime: hsnRateStaleTime,
    enabled: code.trim().length >= 4,
  });
}

/** The service's own search of codes; null for a failed or unreadable answer. */
export async function fetchHsnCodes(query: string): Promise<HsnCodeSearchAnswer | null> {
  try {
    return await getJson(`/api/v1/gst/hsn-codes?q=${encodeURIComponent(query)}`, hsnCodeSearchSchema);
  } catch {
    return null;
  }
}
