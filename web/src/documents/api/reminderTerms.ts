import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { getJson, sendJson, useInvalidatingMutation } from "../../foundation/api/json";
import {
  reminderWorkflowsBase,
  workflowOptionsSchema,
  workflowSchema,
  workflowToDraft,
  type ReminderKind,
  type Workflow,
} from "../../accounts/public";

export const reminderTermsKeys = {
  all: ["reminder-workflows"] as const,
  ofKind: (kind: ReminderKind) => ["reminder-workflows", kind] as const,
  options: ["reminder-workflow-options"] as const,
};

const listAnswer = z.object({ workflows: z.array(workflowSchema) });

export const reminderTermsQuery = (kind: ReminderKind) =>
  queryOptions({
    queryKey: reminderTermsKeys.ofKind(kind),
    queryFn: async () =>
      (await getJson(`${reminderWorkflowsBase}?kind=${encodeURIComponent(kind)}`, listAnswer)).workflows,
  });

export const reminderTermsOptionsQuery = () =>
  queryOptions({
    queryKey: reminderTermsKeys.options,
    queryFn: () => getJson(`${reminderWorkflowsBase}/options`, workflowOptionsSchema),
  });

/** The body that switches a set on or off or makes it the default: the whole set, with the change. */
export function reminderTermsChange(
  workflow: Workflow,
  kind: ReminderKind,
  change: { isActive: boolean } | { isDefault: true },
) {
  return {
    ...workflowToDraft(workflow),
    reminderFor: kind,
    isDefault: workflow.isDefaultReminder === true,
    ...change,
  };
}

async function send(method: "PUT" | "DELETE", path: string, body?: unknown): Promise<void> {
  const response = await sendJson(method, path, body);
  if (!response.ok) throw await readApiError(response);
}

export function useChangeReminderTerms() {
  return useInvalidatingMutation({
    mutationFn: ({ workflow, body }: { workflow: Workflow; body: unknown }) =>
      send("PUT", `${reminderWorkflowsBase}/${String(workflow.id)}`, body),
    invalidates: () => [reminderTermsKeys.all],
  });
}

export function useDeleteReminderTerms() {
  return useInvalidatingMutation({
    mutationFn: (workflow: Workflow) => send("DELETE", `${reminderWorkflowsBase}/${String(workflow.id)}`),
    invalidates: () => [reminderTermsKeys.all],
  });
}
