import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import { getJson, sendJson, useInvalidatingMutation } from "../../foundation/api/json";
import { projectKeys } from "./projects";

const id = z.union([z.string(), z.number()]).transform(String);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const loose = z.union([z.number(), z.string()]).nullish();
const flag = z
  .boolean()
  .nullish()
  .transform((value) => value ?? false);
const optionList = z
  .array(z.object({ value: id, label: z.string() }))
  .nullish()
  .transform((value) => value ?? []);

const taskSchema = z.object({
  id,
  name: z.string(),
  description: text,
  hourlyRate: loose,
  taskBudget: loose,
  status: flag,
  taskBillableByDefault: flag,
  taskIsDefault: flag,
  issueType: id.nullish(),
  ledgerAccountId: id.nullish(),
  ledgerAccountShow: flag,
  taxCodeId: id.nullish(),
});
export type ProjectTask = z.infer<typeof taskSchema>;

const listSchema = z.object({
  rows: z.array(taskSchema),
  pagination: z.object({ page: z.number(), pageSize: z.number(), total: z.number() }),
});

const formOptionsSchema = z.object({
  issueTypes: optionList,
  ledgerAccounts: optionList,
  taxCodes: optionList,
});
export type ProjectTaskFormOptions = z.infer<typeof formOptionsSchema>;

/** The body of a task's create and update. */
export type ProjectTaskBody = {
  name: string;
  description: string | null;
  hourlyRate: string | null;
  taskBudget: string | null;
  status: boolean;
  taskBillableByDefault: boolean;
  taskIsDefault: boolean;
  issueType: string | null;
  ledgerAccountId: string | null;
  taxCodeId: string | null;
  ledgerAccountShow: boolean;
  addToAllProjects?: boolean;
};

export type TaskListParams = {
  page: number;
  pageSize: number;
  sort: string;
  direction: "asc" | "desc";
  search: string;
};

export const taskKeys = {
  lists: ["project-tasks"] as const,
  list: (params: TaskListParams) => ["project-tasks", params] as const,
  detail: (taskId: string) => ["project-task", taskId] as const,
  formOptions: ["project-task-form-options"] as const,
};

const base = "/api/v1/project-tasks";
const path = (taskId: string) => `${base}/${encodeURIComponent(taskId)}`;

export const projectTasksQuery = (params: TaskListParams) => {
  const search = new URLSearchParams();
  for (const [key, value] of Object.entries(params)) if (value !== "") search.set(key, String(value));
  return queryOptions({
    queryKey: taskKeys.list(params),
    queryFn: () => getJson(`${base}?${search.toString()}`, listSchema),
  });
};

export const projectTaskQuery = (taskId: string) =>
  queryOptions({
    queryKey: taskKeys.detail(taskId),
    queryFn: async () => (await getJson(path(taskId), z.object({ task: taskSchema }))).task,
  });

export const projectTaskFormOptionsQuery = () =>
  queryOptions({
    queryKey: taskKeys.formOptions,
    queryFn: () => getJson(`${base}/form-options`, formOptionsSchema),
  });

async function expectOk(response: Response, fallback?: string): Promise<void> {
  if (!response.ok) throw await readApiError(response, fallback);
}

/** Creates a task (no id) or saves one; the project form's catalogue follows. */
export function useSaveProjectTask(taskId?: string) {
  return useInvalidatingMutation({
    mutationFn: async (body: ProjectTaskBody) =>
      expectOk(
        taskId === undefined ? await sendJson("POST", base, body) : await sendJson("PUT", path(taskId), body),
      ),
    invalidates: () => [
      taskKeys.lists,
      projectKeys.formOptions,
      ...(taskId === undefined ? [] : [taskKeys.detail(taskId)]),
    ],
  });
}

export function useDeleteProjectTask() {
  return useInvalidatingMutation({
    mutationFn: async (taskId: string) =>
      expectOk(await apiFetch(path(taskId), { method: "DELETE" }), "Could not delete the task."),
    invalidates: () => [taskKeys.lists, projectKeys.formOptions],
  });
}
