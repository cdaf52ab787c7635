import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { getJson, sendJson, useInvalidatingMutation } from "../../foundation/api/json";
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

async function send(method: "POST" | "PUT" | "DELETE", path: string, body?: unknown): Promise<void> {
  const response = await sendJson(method, path, body);
  if (!response.ok) throw await readApiError(response);
}

const listAnswer = z.object({ workflows: z.array(workflowSchema) });
const recordsAnswer = z.object({ records: z.array(workflowRecordSchema) });

export const workflowsQuery = () =>
  queryOptions({
    queryKey: workflowKeys.all,
    queryFn: async () => (await getJson(crmWorkflowsBase, listAnswer)).workflows,
  });

export const workflowOptionsQuery = () =>
  queryOptions({
    queryKey: workflowKeys.options,
    queryFn: () => getJson(`${crmWorkflowsBase}/options`, workflowOptionsSchema),
  });

export const workflowRecordsQuery = (id: RecordId, apiBase: string) =>
  queryOptions({
    queryKey: workflowKeys.records(id, apiBase),
    queryFn: async () => (await getJson(`${apiBase}/${id}/records`, recordsAnswer)).records,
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
  return useInvalidatingMutation({ mutationFn: saveWorkflow, invalidates: () => [workflowKeys.all] });
}

export function useDeleteWorkflow() {
  return useInvalidatingMutation({
    mutationFn: (id: RecordId) => send("DELETE", `${crmWorkflowsBase}/${id}`),
    invalidates: () => [workflowKeys.all],
  });
}
