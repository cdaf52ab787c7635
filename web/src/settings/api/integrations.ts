import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { getJson, sendJson } from "../../foundation/api/json";

const choice = z.object({ value: z.union([z.string(), z.number()]).transform(String), label: z.string() });

const connectorSchema = z.object({
  integrationType: z.string(),
  label: z.string().nullish(),
  isActive: z.boolean(),
  isValidated: z
    .boolean()
    .nullish()
    .transform((value) => value === true),
  usesOauth: z
    .boolean()
    .nullish()
    .transform((value) => value === true),
  lastRun: z.object({ date: z.string().nullish(), status: z.string().nullish() }).nullish(),
  config: z.record(z.string(), z.unknown()),
  storedSecrets: z
    .array(z.string())
    .nullish()
    .transform((list) => list ?? []),
  options: z
    .record(z.string(), z.array(choice))
    .nullish()
    .transform((options) => options ?? {}),
});
export type IntegrationConnector = z.infer<typeof connectorSchema>;

export const connectorKey = (type: string) => ["integration-connector", type] as const;
const path = (type: string) => `/api/v1/integration-connectors/${encodeURIComponent(type)}`;

export const connectorQuery = (type: string) =>
  queryOptions({ queryKey: connectorKey(type), queryFn: () => getJson(path(type), connectorSchema) });

async function post(address: string): Promise<unknown> {
  const response = await sendJson("POST", address);
  if (!response.ok) throw await readApiError(response);
  return response.json().catch(() => ({}));
}

export async function saveConnector(
  type: string,
  isActive: boolean,
  config: Record<string, unknown>,
): Promise<void> {
  const response = await sendJson("PUT", path(type), { isActive, config });
  if (!response.ok) throw await readApiError(response, "Save failed");
}

const syncAnswer = z.object({ success: z.boolean().nullish(), message: z.string().nullish() });
export async function startSync(type: string, action: string): Promise<string | null> {
  const answer = syncAnswer.parse(await post(`${path(type)}/sync/${encodeURIComponent(action)}`));
  if (answer.success === false) throw new Error(answer.message || "Sync failed.");
  return answer.message ?? null;
}

export const testConnection = async (type: string) =>
  z
    .object({ status: z.boolean().nullish(), message: z.string().nullish() })
    .parse(await post(`${path(type)}/test`));

export const oauthUrl = (type: string) => getJson(`${path(type)}/oauth-url`, z.object({ url: z.string() }));

export const disconnectConnector = (type: string) => post(`${path(type)}/disconnect`);

const logSchema = z.object({
  id: z.union([z.number(), z.string()]).nullish(),
  integrationName: z.string().nullish(),
  status: z.string().nullish(),
  startedOn: z.string().nullish(),
  duration: z.number().nullish(),
  rowsProcessed: z.number().nullish(),
  rowsInserted: z.number().nullish(),
  rowsUpdated: z.number().nullish(),
  rowsError: z.number().nullish(),
  rowsWarning: z.number().nullish(),
  taskMessage: z.string().nullish(),
});
export type IntegrationLog = z.infer<typeof logSchema>;

export const integrationLogsQuery = (logType: string) =>
  queryOptions({
    queryKey: ["integration-logs", logType],
    queryFn: async () =>
      (
        await getJson(
          `/api/v1/integration-logs${logType ? `?logType=${encodeURIComponent(logType)}` : ""}`,
          z.object({ logs: z.array(logSchema) }),
        )
      ).logs,
  });

const lineSchema = z.object({
  operation: z.string().nullish(),
  module: z.string().nullish(),
  integrationId: z.union([z.string(), z.number()]).nullish(),
  taskName: z.string().nullish(),
  taskMessage: z.string().nullish(),
  errorCode: z.union([z.string(), z.number()]).nullish(),
  errorMessage: z.string().nullish(),
});
export type LogLine = z.infer<typeof lineSchema>;

export const logLinesQuery = (type: string, headerId: string) =>
  queryOptions({
    queryKey: ["integration-connector-lines", type, headerId],
    queryFn: async () =>
      (
        await getJson(
          `/api/v1/report/integration-connector-lines/${encodeURIComponent(type)}/${encodeURIComponent(headerId)}`,
          z.object({ rows: z.array(lineSchema) }),
        )
      ).rows,
  });
