import { fieldsBody, readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { findAccount } from "../accounts/store.js";
import { currentUserId } from "../contacts/store.js";
import { taskOptions, taskUsers, wireMoment, type StoredTask, type TaskModule } from "./seed.js";
import { addTask, allTasks, findTask, newEntryId, removeTask, resetTasks } from "./store.js";

type Body = Record<string, unknown>;
type TaskFields = Omit<StoredTask, "id" | "module" | "accountId" | "comments" | "history">;

const dateTimePattern = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}$/;
const userIds = new Set(taskUsers.map((user) => user.value));
const userName = (id: string | null) => taskUsers.find((user) => user.value === id)?.label ?? null;

const textOf = (value: unknown): string => (typeof value === "string" ? value : "");
const optionalText = (value: unknown): string | null =>
  typeof value === "string" && value.trim() !== "" ? value.trim() : null;

/** The task's fields from a body, or the problems by field. */
function readTask(body: Body): { fields: TaskFields } | { errors: Record<string, string> } {
  const errors: Record<string, string> = {};
  const subject = textOf(body.subject).trim();
  if (subject === "") errors.subject = "Enter a subject.";
  const type = optionalText(body.type);
  if (type !== null && !taskOptions.typeOptions.some((option) => option.value === type))
    errors.type = "Choose a type from the list.";
  const priority = optionalText(body.priority) ?? "medium";
  if (!taskOptions.priorityOptions.includes(priority)) errors.priority = "Choose a priority from the list.";
  const status = optionalText(body.status) ?? "in_progress";
  if (!taskOptions.statusOptions.some((option) => option.value === status))
    errors.status = "Choose a status from the list.";
  const moment = (field: "dateStart" | "dateDue") => {
    const value = optionalText(body[field]);
    if (value !== null && !dateTimePattern.test(value)) errors[field] = "Enter a date and time.";
    return value;
  };
  const user = (field: "userAssignedId" | "userOwnerId") => {
    const value = body[field] === null || body[field] === undefined ? null : String(body[field]);
    if (value !== null && !userIds.has(value)) errors[field] = "Choose a user from the list.";
    return value;
  };
  const fields: TaskFields = {
    subject,
    type,
    priority,
    status,
    description: textOf(body.description),
    dateStart: moment("dateStart"),
    dateDue: moment("dateDue"),
    userAssignedId: user("userAssignedId"),
    userOwnerId: user("userOwnerId"),
    label: textOf(body.label),
    reminderDueTime: textOf(body.reminderDueTime),
    sendEmail: body.sendEmail === true,
  };
  if (fields.dateStart !== null && fields.dateDue !== null && fields.dateDue < fields.dateStart)
    errors.dateDue = "The due date cannot be before the start date.";
  return Object.keys(errors).length > 0 ? { errors } : { fields };
}

function refuse(context: RequestContext, errors: Record<string, string>): void {
  sendJson(context.response, 422, { message: "Please correct the highlighted fields.", errors });
}

/** The module and live account of the address, or an answer of 401 or 404 and null. */
function moduleAccount(
  context: RequestContext,
  username: string | null = requireUser(context),
): { module: TaskModule; accountId: number; name: string } | null {
  if (username === null) return null;
  const module = context.params.module;
  const account = findAccount(Number(context.params.accountId));
  if ((module !== "customer" && module !== "supplier") || !account || account.deleted) {
    sendError(context.response, 404, "Account not found.");
    return null;
  }
  return { module, accountId: account.id, name: account.companyName };
}

/** The task of the address and the signed-in user's id, or an answer of 401 or 404 and null. */
function taskOf(context: RequestContext): { task: StoredTask; userId: string } | null {
  const username = requireUser(context);
  if (username === null) return null;
  const task = findTask(Number(context.params.id));
  if (!task) {
    sendError(context.response, 404, "Task not found.");
    return null;
  }
  return { task, userId: currentUserId(username) };
}

const isOverdue = (task: StoredTask, now: string) =>
  task.status !== "done" && task.dateDue !== null && task.dateDue < now;

/** The tasks of the company-wide list that pass its four filters. */
function listed(params: URLSearchParams, me: string): StoredTask[] {
  const now = wireMoment(0);
  const weekEnd = wireMoment(24 * 7);
  const search = (params.get("search") ?? "").trim().toLowerCase();
  const assigned = params.get("assigned") === "all" ? "all" : "me";
  const status = params.get("status") ?? "open";
  const due = params.get("due") ?? "any";
  return allTasks()
    .filter((task) => assigned === "all" || task.userAssignedId === me)
    .filter((task) =>
      status === "done" ? task.status === "done" : status === "all" || task.status !== "done",
    )
    .filter((task) =>
      due === "overdue"
        ? isOverdue(task, now)
        : due === "week"
          ? task.dateDue !== null && task.dateDue >= now && task.dateDue <= weekEnd
          : true,
    )
    .filter((task) => search === "" || task.subject.toLowerCase().includes(search))
    .sort((a, b) => (a.dateDue ?? "9999").localeCompare(b.dateDue ?? "9999"));
}

/** History entries for the fields whose change is worth a line. */
function historyOf(before: StoredTask, after: TaskFields, userId: string) {
  const createdOn = wireMoment(0);
  const watched: Array<[string, string | null, string | null]> = [
    ["status", before.status, after.status],
    ["priority", before.priority, after.priority],
    ["assigned", userName(before.userAssignedId), userName(after.userAssignedId)],
    ["due", before.dateDue, after.dateDue],
  ];
  return watched
    .filter(([, prev, next]) => prev !== next)
    .map(([event, prev, next]) => ({ id: newEntryId(), event, prev, new: next, userId, createdOn }));
}

function emailOutcome(fields: TaskFields) {
  if (!fields.sendEmail) return { emailSent: false, emailSkippedReason: null };
  const assignee = taskUsers.find((user) => user.value === fields.userAssignedId);
  if (!assignee?.email) return { emailSent: false, emailSkippedReason: "no-recipient" };
  return { emailSent: true, emailSkippedReason: null };
}

function editable(task: StoredTask) {
  const { id: _id, module: _module, accountId: _accountId, comments: _c, history: _h, ...fields } = task;
  return fields;
}

function commentOf(context: RequestContext, task: StoredTask, userId: string) {
  const comment = task.comments.find((entry) => entry.id === Number(context.params.commentId));
  if (!comment) {
    sendError(context.response, 404, "Comment not found.");
    return null;
  }
  if (comment.userId !== userId) {
    sendError(context.response, 403, "Only the author can change this comment.");
    return null;
  }
  return comment;
}

const commentText = async (context: RequestContext): Promise<string | null> => {
  const body: Body = await readBody(context.request, fieldsBody);
  const text = textOf(body.comment).trim();
  if (text === "") {
    sendJson(context.response, 422, { message: "Write a comment.", errors: { comment: "Write a comment." } });
    return null;
  }
  return text;
};

export const tasks: RouteModule = {
  name: "tasks",
  reset: resetTasks,
  routes: [
    {
      method: "GET",
      path: "/api/v1/tasks",
      handler: (context) => {
        const username = requireUser(context);
        if (username === null) return;
        const now = wireMoment(0);
        sendJson(context.response, 200, {
          tasks: listed(context.url.searchParams, currentUserId(username)).map((task) => ({
            id: task.id,
            subject: task.subject,
            accountId: task.accountId,
            accountName: findAccount(task.accountId)?.companyName ?? null,
            module: task.module,
            assignedToName: userName(task.userAssignedId),
            priority: task.priority,
            status: task.status,
            dateDue: task.dateDue,
            isOverdue: isOverdue(task, now),
          })),
          statusOptions: taskOptions.statusOptions,
        });
      },
    },
    {
      method: "GET",
      path: "/api/v1/tasks/task/:id",
      handler: (context) => {
        const task = taskOf(context)?.task;
        if (!task) return;
        sendJson(context.response, 200, {
          task: editable(task),
          module: task.module,
          accountId: task.accountId,
          accountName: findAccount(task.accountId)?.companyName ?? null,
          ...taskOptions,
        });
      },
    },
    {
      method: "PUT",
      path: "/api/v1/tasks/task/:id",
      handler: async (context) => {
        const found = taskOf(context);
        if (!found) return;
        const { task, userId } = found;
        const read = readTask(await readBody(context.request, fieldsBody));
        if ("errors" in read) return refuse(context, read.errors);
        task.history.push(...historyOf(task, read.fields, userId));
        Object.assign(task, read.fields);
        sendJson(context.response, 200, { success: true });
      },
    },
    {
      method: "DELETE",
      path: "/api/v1/tasks/task/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        if (!removeTask(Number(context.params.id)))
          return sendError(context.response, 404, "Task not found.");
        sendJson(context.response, 200, { success: true });
      },
    },
    {
      method: "GET",
      path: "/api/v1/tasks/task/:id/activity",
      handler: (context) => {
        const found = taskOf(context);
        if (!found) return;
        const { task, userId } = found;
        sendJson(context.response, 200, {
          comments: task.comments,
          history: task.history,
          userOptions: taskOptions.ownerOptions,
          currentUserId: userId,
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/tasks/task/:id/comments",
      handler: async (context) => {
        const found = taskOf(context);
        if (!found) return;
        const { task, userId } = found;
        const text = await commentText(context);
        if (text === null) return;
        const comment = {
          id: newEntryId(),
          userId,
          createdOn: wireMoment(0),
          description: text,
        };
        task.comments.push(comment);
        sendJson(context.response, 201, comment);
      },
    },
    {
      method: "PUT",
      path: "/api/v1/tasks/task/:id/comments/:commentId",
      handler: async (context) => {
        const found = taskOf(context);
        if (!found) return;
        const { task, userId } = found;
        const comment = commentOf(context, task, userId);
        if (!comment) return;
        const text = await commentText(context);
        if (text === null) return;
        comment.description = text;
        sendJson(context.response, 200, { success: true });
      },
    },
    {
      method: "DELETE",
      path: "/api/v1/tasks/task/:id/comments/:commentId",
      handler: (context) => {
        const found = taskOf(context);
        if (!found) return;
        const { task, userId } = found;
        const comment = commentOf(context, task, userId);
        if (!comment) return;
        task.comments = task.comments.filter((entry) => entry !== comment);
        sendJson(context.response, 200, { success: true });
      },
    },
    {
      method: "GET",
      path: "/api/v1/tasks/:module/:accountId",
      handler: (context) => {
        const owner = moduleAccount(context);
        if (!owner) return;
        sendJson(context.response, 200, {
          tasks: allTasks()
            .filter((task) => task.module === owner.module && task.accountId === owner.accountId)
            .map((task) => ({
              id: task.id,
              subject: task.subject,
              priority: task.priority,
              type: task.type,
              status: task.status,
              dateDue: task.dateDue,
            })),
          accountName: owner.name,
        });
      },
    },
    {
      method: "GET",
      path: "/api/v1/tasks/:module/:accountId/form-options",
      handler: (context) => {
        const owner = moduleAccount(context);
        if (owner) sendJson(context.response, 200, { ...taskOptions, accountName: owner.name });
      },
    },
    {
      method: "POST",
      path: "/api/v1/tasks/:module/:accountId",
      handler: async (context) => {
        const username = requireUser(context);
        if (username === null) return;
        const owner = moduleAccount(context, username);
        if (!owner) return;
        const read = readTask(await readBody(context.request, fieldsBody));
        if ("errors" in read) return refuse(context, read.errors);
        const created = addTask({
          ...read.fields,
          module: owner.module,
          accountId: owner.accountId,
          comments: [],
          history: [
            {
              id: newEntryId(),
              event: "created",
              prev: null,
              new: null,
              userId: currentUserId(username),
              createdOn: wireMoment(0),
            },
          ],
        });
        sendJson(context.response, 201, { id: created.id, ...emailOutcome(read.fields) });
      },
    },
  ],
};
