import { queryOptions, useMutation, useQueryClient } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import {
  workflowOptionsSchema,
  workflowRecordSchema,
  workflowSchema,
  type RecordId,
  type ReminderKind,
  type WorkflowDefinition,
} from "./workflowSchemas";

export const crmWorkflowsBase = "/api/v1/crm/workflows";
export const reminderWorkflowsBase = "/api/v1/settings/reminder-workflows";

export const workflowKeys = {
  all: ["crm-workflows"] as const,
  options: ["crm-workflow-options"] as const,
  records: (id: RecordId, apiBase: string) => ["crm-workflow-records", id, apiBase] as const,
};

async function readParsed<Schema extends z.ZodType>(path: string, schema: Schema): Promise<z.infer<Schema>> {
  const response = await apiFetch(path);
  if (!response.ok) throw await readApiError(response);
  return schema.parse(await response.json());
}

async function send(method: "POST" | "PUT" | "DELETE", path: string, body?: unknown): Promise<void> {
  const response = await apiFetch(path, {
    method,
    ...(body === undefined
      ? {}
      : { headers: { "Content-Type": "application/json" }, body: JSON.stringify(body) }),
  });
  if (!response.ok) throw await readApiError(response);
}

const listAnswer = z.object({ workflows: z.array(workflowSchema) });
const recordsAnswer = z.object({ records: z.array(workflowRecordSchema) });

export const workflowsQuery = () =>
  queryOptions({
    queryKey: workflowKeys.all,
    queryFn: async () => (await readParsed(crmWorkflowsBase, listAnswer)).workflows,
  });

export const workflowOptionsQuery = () =>
  queryOptions({
    queryKey: workflowKeys.options,
    queryFn: () => readParsed(`${crmWorkflowsBase}/options`, workflowOptionsSchema),
  });

export const workflowRecordsQuery = (id: RecordId, apiBase: string) =>
  queryOptions({
    queryKey: workflowKeys.records(id, apiBase),
    queryFn: async () => (await readParsed(`${apiBase}/${id}/records`, recordsAnswer)).records,
  });

export type SaveWorkflowInput = {
  id: RecordId | null;
  definition: WorkflowDefinition;
  reminder?: { kind: ReminderKind; isDefault: boolean };
};

/** POST for a new workflow, PUT for a saved one; reminder terms go to their own collection. */
export function saveWorkflow({ id, definition, reminder }: SaveWorkflowInput): Promise<void> {
  const base = reminder ? reminderWorkflowsBase : crmWorkflowsBase;
  const body = reminder
    ? { ...definition, reminderFor: reminder.kind, isDefault: reminder.isDefault }
    : definition;
  return id === null ? send("POST", base, body) : send("PUT", `${base}/${id}`, body);
}

export function useSaveWorkflow() {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: saveWorkflow,
    onSuccess: () => queryClient.invalidateQueries({ queryKey: workflowKeys.all }),
  });
}

export function useDeleteWorkflow() {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: (id: RecordId) => send("DELETE", `${crmWorkflowsBase}/${id}`),
    onSuccess: () => queryClient.invalidateQueries({ queryKey: workflowKeys.all }),
  });
}
