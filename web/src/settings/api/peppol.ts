import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { getJson, writeJson } from "../../foundation/api/json";

const num = z
  .number()
  .nullish()
  .transform((value) => value ?? 0);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? "");

const dashboardSchema = z.object({
  kpi: z.object({
    sent30d: num,
    prevSent30d: num,
    completed30d: num,
    error30d: num,
    sent7d: num,
    sentToday: num,
    uniqueReceivers30d: num,
    avgSeconds: num,
  }),
  logs: z.array(
    z.object({
      id: z.union([z.number(), z.string()]),
      createdOn: text,
      action: text,
      transactionStatus: text,
      documentTitle: text,
      documentType: text,
      customerName: text,
      receiverId: text,
      transactionError: text,
    }),
  ),
  actions: z
    .array(z.string())
    .nullish()
    .transform((list) => list ?? []),
});

export const peppolDashboardQuery = (action: string) =>
  queryOptions({
    queryKey: ["peppol-dashboard", action],
    queryFn: () =>
      getJson(
        `/api/v1/peppol-dashboard${action ? `?action=${encodeURIComponent(action)}` : ""}`,
        dashboardSchema,
      ),
  });

const answer = z.object({ msg: z.string().nullish(), data: z.unknown().optional() });

export const peppolAction = (action: string, body: Record<string, string> | undefined) =>
  writeJson("POST", `/api/v1/peppol-dashboard/${action}`, body, answer);
