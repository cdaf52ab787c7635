import { keepPreviousData, queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { writeWithFieldErrors } from "../../foundation/api/fieldErrors";
import { getJson, sendJson, useInvalidatingMutation } from "../../foundation/api/json";
import type { TaskPayload } from "../model/taskForm";
import { contactKeys } from "./contacts";

const id = z.union([z.number(), z.string()]).transform(String);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const optionList = z.array(z.object({ value: z.coerce.string(), label: z.string() })).catch([]);

export type TaskModule = "customer" | "supplier";

const optionsShape = {
  typeOptions: optionList,
  statusOptions: optionList,
  ownerOptions: optionList,
  reminderDueTimeOptions: optionList,
  priorityOptions: z.array(z.coerce.string()).catch([]),
  accountName: text,
};
const formOptionsSchema = z.object(optionsShape);
export type TaskFormOptions = z.infer<typeof formOptionsSchema>;

const taskDetailSchema = z.object({
  ...optionsShape,
  task: z.record(z.string(), z.unknown()),
  module: z.enum(["customer", "supplier"]).catch("customer"),
  accountId: id,
});
export type TaskDetail = z.infer<typeof taskDetailSchema>;

const crmTaskRowSchema = z.object({
  id,
  subject: text,
  accountId: id.nullish(),
  accountName: text,
  module: text,
  assignedToName: text,
  priority: text,
  status: text,
  dateDue: text,
  isOverdue: z.boolean().catch(false),
});
export type CrmTaskRow = z.infer<typeof crmTaskRowSchema>;
const crmTasksSchema = z.object({ tasks: z.array(crmTaskRowSchema), statusOptions: optionList });

const accountTaskRowSchema = z.object({
  id,
  subject: text,
  priority: text,
  type: text,
  status: text,
  dateDue: text,
});
export type AccountTaskRow = z.infer<typeof accountTaskRowSchema>;
const accountTasksSchema = z.object({ tasks: z.array(accountTaskRowSchema), accountName: text });

const activitySchema = z.object({
  comments: z
    .array(z.object({ id, userId: text, createdOn: text, description: z.string().catch("") }))
    .catch([]),
  history: z
    .array(z.object({ id, event: text, prev: text, new: text, userId: text, createdOn: text }))
    .catch([]),
  userOptions: optionList,
  currentUserId: id.nullish().transform((value) => value ?? null),
});
export type TaskActivity = z.infer<typeof activitySchema>;

const createdSchema = z.object({
  emailSent: z.boolean().nullish(),
  emailSkippedReason: text,
});

export type CrmTaskFilter = {
  assigned: "me" | "all";
  status: "open" | "done" | "all";
  due: "any" | "overdue" | "week";
  search: string;
};

const enc = encodeURIComponent;

export const taskKeys = {
  crm: (filter: CrmTaskFilter) =>
    ["crm-tasks", filter.assigned, filter.status, filter.due, filter.search] as const,
  crmAll: ["crm-tasks"] as const,
  account: (module: string, accountId: string) => ["tasks", module, accountId] as const,
  accountAll: ["tasks"] as const,
  formOptions: (module: string, accountId: string) => ["task-form-options", module, accountId] as const,
  detail: (taskId: string) => ["task-detail", taskId] as const,
  activity: (taskId: string) => ["task-activity", taskId] as const,
};

export const crmTasksQuery = (filter: CrmTaskFilter) =>
  queryOptions({
    queryKey: taskKeys.crm(filter),
    queryFn: () => {
      const query = new URLSearchParams({
        assigned: filter.assigned,
        status: filter.status,
        due: filter.due,
        search: filter.search,
      });
      return getJson(`/api/v1/tasks?${query.toString()}`, crmTasksSchema);
    },
    placeholderData: keepPreviousData,
  });

export const accountTasksQuery = (module: string, accountId: string) =>
  queryOptions({
    queryKey: taskKeys.account(module, accountId),
    queryFn: () => getJson(`/api/v1/tasks/${enc(module)}/${enc(accountId)}`, accountTasksSchema),
  });

export const taskFormOptionsQuery = (module: string, accountId: string) =>
  queryOptions({
    queryKey: taskKeys.formOptions(module, accountId),
    queryFn: () => getJson(`/api/v1/tasks/${enc(module)}/${enc(accountId)}/form-options`, formOptionsSchema),
  });

export const taskDetailQuery = (taskId: string) =>
  queryOptions({
    queryKey: taskKeys.detail(taskId),
    queryFn: () => getJson(`/api/v1/tasks/task/${enc(taskId)}`, taskDetailSchema),
  });

export const taskActivityQuery = (taskId: string) =>
  queryOptions({
    queryKey: taskKeys.activity(taskId),
    queryFn: () => getJson(`/api/v1/tasks/task/${enc(taskId)}/activity`, activitySchema),
  });

/** Every list a task shows in; the contacts' keys hold each contact's dashboard too. */
const listKeys = () => [taskKeys.crmAll, taskKeys.accountAll, contactKeys.lists];

export function useCreateTask(module: string, accountId: string) {
  return useInvalidatingMutation({
    mutationFn: (task: TaskPayload) =>
      writeWithFieldErrors("POST", `/api/v1/tasks/${enc(module)}/${enc(accountId)}`, task, createdSchema),
    invalidates: listKeys,
  });
}

export function useUpdateTask(taskId: string) {
  return useInvalidatingMutation({
    mutationFn: (task: TaskPayload) =>
      writeWithFieldErrors("PUT", `/api/v1/tasks/task/${enc(taskId)}`, task, z.unknown()),
    invalidates: () => [...listKeys(), taskKeys.detail(taskId), taskKeys.activity(taskId)],
  });
}

async function sendOrThrow(method: string, path: string, body?: unknown): Promise<void> {
  const response = await sendJson(method, path, body);
  if (!response.ok) throw await readApiError(response);
}

export function useDeleteTask() {
  return useInvalidatingMutation({
    mutationFn: (taskId: string) => sendOrThrow("DELETE", `/api/v1/tasks/task/${enc(taskId)}`),
    invalidates: listKeys,
  });
}

export type CommentChange =
  | { action: "add"; comment: string }
  | { action: "edit"; commentId: string; comment: string }
  | { action: "delete"; commentId: string };

export function useTaskComment(taskId: string) {
  return useInvalidatingMutation({
    mutationFn: (change: CommentChange) => {
      const base = `/api/v1/tasks/task/${enc(taskId)}/comments`;
      if (change.action === "add") return sendOrThrow("POST", base, { comment: change.comment });
      if (change.action === "edit")
        return sendOrThrow("PUT", `${base}/${enc(change.commentId)}`, { comment: change.comment });
      return sendOrThrow("DELETE", `${base}/${enc(change.commentId)}`);
    },
    invalidates: () => [taskKeys.activity(taskId)],
  });
}
