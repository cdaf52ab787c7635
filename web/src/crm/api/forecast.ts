import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { getJson } from "../../foundation/api/json";
import { forecastKeys } from "./keys";

const amount = z.coerce.number().catch(0);

const periodSchema = z.object({
  period: z.string(),
  count: z.coerce.number().catch(0),
  weighted: amount,
  committed: amount,
  bestCase: amount,
  won: amount,
  wonCount: z.coerce.number().catch(0),
});

const forecastSchema = z.object({
  commitThresholdPct: z.coerce.number().catch(0),
  periods: z.array(periodSchema).catch([]),
  totals: z.object({
    count: z.coerce.number().catch(0),
    weighted: amount,
    committed: amount,
    bestCase: amount,
    won: amount,
  }),
  undated: z
    .object({ count: z.coerce.number().catch(0), weighted: amount, bestCase: amount })
    .catch({ count: 0, weighted: 0, bestCase: 0 }),
  snapshotDates: z.array(z.string()).catch([]),
  snapshot: z
    .object({ periods: z.array(z.object({ period: z.string(), weighted: amount })) })
    .nullish()
    .transform((value) => value ?? null),
});
export type Forecast = z.infer<typeof forecastSchema>;
export type ForecastPeriod = z.infer<typeof periodSchema>;

export type ForecastChoice = { pipelineId: string; compareTo: string };

/** The forecast's address: no query string when neither a pipeline nor a comparison is chosen. */
export function forecastPath({ pipelineId, compareTo }: ForecastChoice): string {
  const query = new URLSearchParams();
  if (pipelineId) query.set("pipelineId", pipelineId);
  if (compareTo) query.set("compareTo", compareTo);
  const text = query.toString();
  return text ? `/api/v1/crm/forecast?${text}` : "/api/v1/crm/forecast";
}

export const forecastQuery = (choice: ForecastChoice) =>
  queryOptions({
    queryKey: [...forecastKeys.all, choice.pipelineId, choice.compareTo] as const,
    queryFn: () => getJson(forecastPath(choice), forecastSchema),
  });
