import { useQueryClient } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../../foundation/api/apiError";
import { parseAnswer, sendJson } from "../../../foundation/api/json";
import type { DemandBatch } from "../../model/demandRuns";

const count = z.coerce.number().int().catch(0);
const money = z.coerce.number().catch(0);

const previewSchema = z.object({
  period: z.object({ label: z.string(), months: count }),
  households: count,
  total: money,
  noRate: count,
  batchSize: count,
});
export type DemandRunPreview = z.output<typeof previewSchema>;

const batchSchema = z.object({
  raised: count,
  skipped: count,
  failed: count,
  messages: z.array(z.string()).catch([]),
  processed: count,
  remaining: count,
}) satisfies z.ZodType<DemandBatch>;

const planSchema = z.object({
  period: z.object({ label: z.string() }),
  invoices: count,
  total: money,
  paid: z.array(z.union([z.string(), z.number()]).transform(String)).catch([]),
});
export type ReversalPlan = z.output<typeof planSchema>;

const base = "/api/v1/society/demand-runs";

/** A call read with `schema`; a failed answer throws the service's message, else `fallback`. */
async function call<S extends z.ZodType>(
  method: string,
  path: string,
  body: unknown,
  schema: S,
  fallback: string,
): Promise<z.output<S>> {
  const response = await sendJson(method, path, body);
  if (!response.ok) throw await readApiError(response, fallback);
  return parseAnswer(schema, await response.json().catch(() => undefined), response.status);
}
const withPeriod = (path: string, period: string) => `${path}?period=${encodeURIComponent(period)}`;

export const fetchDemandRunPreview = (period: string, fallback: string) =>
  call("GET", withPeriod(`${base}/preview`, period), undefined, previewSchema, fallback);

export const raiseDemandBatch = (period: string, offset: number, fallback: string) =>
  call("POST", base, { period, offset }, batchSchema, fallback);

export const fetchReversalPlan = (period: string, fallback: string) =>
  call("GET", withPeriod(`${base}/reversal-plan`, period), undefined, planSchema, fallback);

export const reverseDemandRun = (period: string, fallback: string) =>
  call("DELETE", withPeriod(base, period), undefined, z.object({ reversed: count }), fallback);

/** After a run or an undo: the invoices it raised or removed show in the document lists and figures. */
export function useRefreshAfterRun() {
  const queryClient = useQueryClient();
  return () =>
    Promise.all(
      [["documents"], ["dashboard"]].map((queryKey) => queryClient.invalidateQueries({ queryKey })),
    ).then(() => undefined);
}
