import { z } from "zod";
import { readBody } from "../../http/body.js";
import { readFormFile, safeFileName } from "../../http/formFile.js";
import { answerList, readListQuery, type ListShape } from "../../http/listQuery.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route } from "../../http/types.js";
import { findAccount, liveAccounts } from "../accounts/store.js";
import { fullName } from "../contacts/store.js";
import { contactsOfAccount, findContact } from "../contacts/store.js";
import { readTypedAmount, userSeparators } from "./amounts.js";
import type { StoredProject } from "./seed.js";
import { flag, hoursOf, idParam, looseId, looseText, refuse, roundCents, signedIn } from "./shared.js";
import { findProject, findProjectTask, isRunning, nextId, nowText, rateOf, work } from "./store.js";

const statuses = ["draft", "active", "completed", "inactive", "onhold"];
const projectTypes = ["time_material", "fixed_fee", "non_billable"];
const invoiceMethods = ["hour_not_used", "project_hour", "person_hour", "person_day", "task_hour"];

const number = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => (value === null || value === undefined || value === "" ? null : Number(value)));

const projectBody = z.object({
  projectName: looseText,
  projectTitle: looseText,
  projectCode: looseText,
  manuallyProjectCode: flag,
  reference: looseText,
  accountId: looseId,
  accountContactId: looseId,
  projectStatus: looseText,
  projectNotes: looseText,
  timeFrame: flag,
  dateProjectStart: looseText,
  dateProjectEnd: looseText,
  projectType: looseText,
  invoiceMethod: looseText,
  billType: looseText,
  projectHourlyRate: number,
  projectFees: number,
  budgetType: looseText,
  projectBudget: number,
  projectBudgetHrs: number,
  projectCostBudgetIncludeExpenses: flag,
  notifyWhenOverBudget: flag,
  projectOverBudgetNotificationPercentage: number,
  isBillable: flag,
  tasks: z
    .array(
      z.object({
        taskId: looseId,
        isBillable: flag,
        taskBudget: number,
        taskHourlyRate: number,
      }),
    )
    .nullish()
    .transform((value) => value ?? []),
});
type ProjectBody = z.output<typeof projectBody>;

const isoDate = /^\d{4}-\d{2}-\d{2}$/;

/** The stored fields of a body, or the problems by field. */
function readProject(
  body: ProjectBody,
): { fields: Omit<StoredProject, "id" | "forecast" | "deleted"> } | { errors: Record<string, string> } {
  const errors: Record<string, string> = {};
  if (body.projectName === null) errors.projectName = "Enter the project's name.";
  const status = body.projectStatus ?? "draft";
  if (!statuses.includes(status)) errors.projectStatus = "Choose a status from the list.";
  const account = body.accountId === null ? undefined : findAccount(body.accountId);
  if (body.accountId !== null && (!account || account.deleted || !account.isCustomer))
    errors.accountId = "Choose an existing customer.";
  if (body.accountContactId !== null) {
    const contact = findContact(body.accountContactId);
    if (!contact || contact.accountId !== body.accountId)
      errors.accountContactId = "Choose a contact of this customer.";
  }
  const type = body.projectType ?? "time_material";
  if (!projectTypes.includes(type)) errors.projectType = "Choose a project type.";
  if (body.invoiceMethod !== null && !invoiceMethods.includes(body.invoiceMethod))
    errors.invoiceMethod = "Choose an invoice method.";
  for (const field of ["projectHourlyRate", "projectFees", "projectBudget", "projectBudgetHrs"] as const) {
    const value = body[field];
    if (value !== null && (!Number.isFinite(value) || value < 0)) errors[field] = "Enter a positive number.";
  }
  const threshold = body.projectOverBudgetNotificationPercentage;
  if (threshold !== null && (!Number.isInteger(threshold) || threshold < 0 || threshold > 100))
    errors.projectOverBudgetNotificationPercentage = "Enter a whole percentage from 0 to 100.";
  for (const field of ["dateProjectStart", "dateProjectEnd"] as const) {
    const value = body[field];
    if (value !== null && !isoDate.test(value)) errors[field] = "Enter a date.";
  }
  if (
    body.dateProjectStart !== null &&
    body.dateProjectEnd !== null &&
    body.dateProjectEnd < body.dateProjectStart
  )
    errors.dateProjectEnd = "The end cannot be before the start.";
  const seen = new Set<number>();
  body.tasks.forEach((line, index) => {
    if (line.taskId === null || !findProjectTask(line.taskId))
      errors[`tasks[${String(index)}].taskId`] = "This task no longer exists.";
    else if (seen.has(line.taskId)) errors.tasks = "A task can be on the project only once.";
    else seen.add(line.taskId);
    for (const field of ["taskBudget", "taskHourlyRate"] as const) {
      const value = line[field];
      if (value !== null && (!Number.isFinite(value) || value < 0))
        errors[`tasks[${String(index)}].${field}`] = "Enter a positive number.";
    }
  });
  if (Object.keys(errors).length > 0) return { errors };
  return {
    fields: {
      projectName: body.projectName ?? "",
      projectTitle: body.projectTitle,
      projectCode: body.projectCode,
      reference: body.reference,
      accountId: body.accountId,
      accountContactId: body.accountContactId,
      projectStatus: status,
      projectNotes: body.projectNotes,
      timeFrame: body.timeFrame,
      dateProjectStart: body.timeFrame ? body.dateProjectStart : null,
      dateProjectEnd: body.timeFrame ? body.dateProjectEnd : null,
      projectType: type,
      invoiceMethod: type === "time_material" ? body.invoiceMethod : null,
      billType: body.billType,
      projectHourlyRate: body.projectHourlyRate,
      projectFees: body.projectFees,
      budgetType: body.budgetType ?? "no_budget",
      projectBudget: body.projectBudget,
      projectBudgetHrs: body.projectBudgetHrs,
      projectCostBudgetIncludeExpenses: body.projectCostBudgetIncludeExpenses,
      notifyWhenOverBudget: body.notifyWhenOverBudget,
      projectOverBudgetNotificationPercentage: body.notifyWhenOverBudget
        ? body.projectOverBudgetNotificationPercentage
        : null,
      isBillable: type !== "non_billable",
      tasks: body.tasks.map((line) => ({
        taskId: line.taskId ?? 0,
        isBillable: line.isBillable,
        taskBudget: line.taskBudget,
        taskHourlyRate: line.taskHourlyRate,
      })),
    },
  };
}

const listShape: ListShape = {
  fields: {
    projectCode: "text",
    projectName: "text",
    projectTitle: "text",
    projectStatus: "enum",
    projectType: "enum",
    invoiceMethod: "enum",
    projectBudget: "number",
    projectHourlyRate: "number",
    dateProjectStart: "date",
    dateProjectEnd: "date",
    reference: "text",
    nameCode: "text",
  },
  searchable: ["nameCode", "projectName", "projectTitle", "projectCode", "reference"],
  defaultSort: "projectName",
};

const listRow = (project: StoredProject) => ({
  id: project.id,
  projectCode: project.projectCode,
  projectName: project.projectName,
  projectTitle: project.projectTitle,
  projectStatus: project.projectStatus,
  projectType: project.projectType,
  invoiceMethod: project.invoiceMethod,
  projectBudget: project.projectBudget,
  projectHourlyRate: project.projectHourlyRate,
  isBillable: project.isBillable,
  dateProjectStart: project.dateProjectStart,
  dateProjectEnd: project.dateProjectEnd,
  reference: project.reference,
  nameCode: `${project.projectName} ${project.projectCode ?? ""}`,
});

const liveProjects = () => work().projects.filter((project) => !project.deleted);

/** The project of the address, or a 404 answer and undefined. */
function projectOf(context: RequestContext): StoredProject | undefined {
  const project = findProject(idParam(context));
  if (!project) sendError(context.response, 404, "Project not found.");
  return project;
}

const customerOptions = () =>
  liveAccounts()
    .filter((account) => account.isCustomer)
    .map((account) => ({ value: String(account.id), label: account.companyName }));

const contactOptions = (accountId: number | null) =>
  accountId === null
    ? []
    : contactsOfAccount(accountId)
        .filter((contact) => !contact.deleted)
        .map((contact) => ({
          value: String(contact.id),
          label: fullName(contact) || `#${String(contact.id)}`,
        }));

const taskCatalogue = () =>
  work().tasks.map((task) => ({
    id: String(task.id),
    name: task.name,
    taskIsDefault: task.taskIsDefault,
    taskBillableByDefault: task.taskBillableByDefault,
    taskBudget: task.taskBudget,
    hourlyRate: task.hourlyRate,
  }));

const formOptions = () => ({
  customers: customerOptions(),
  contacts: [],
  statuses: [],
  invoiceMethods: [],
  budgetTypes: [],
  tasks: taskCatalogue(),
});

function nextCode(): string {
  const taken = new Set(work().projects.map((project) => project.projectCode));
  for (let number = work().projects.length + 1; ; number += 1) {
    const code = `P-${String(number).padStart(4, "0")}`;
    if (!taken.has(code)) return code;
  }
}

/** The rate an entry of the project is worth per hour. */
/** Monday of the week of an ISO date. */
function weekStart(date: string): string {
  const day = new Date(`${date}T00:00:00Z`);
  day.setUTCDate(day.getUTCDate() - ((day.getUTCDay() + 6) % 7));
  return day.toISOString().slice(0, 10);
}

const monthNames = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"];

/** The months of the project's time frame: from the start month to the end month, else a year. */
function forecastMonths(project: StoredProject): string[] {
  if (project.dateProjectStart === null) return [];
  let year = Number(project.dateProjectStart.slice(0, 4));
  let month = Number(project.dateProjectStart.slice(5, 7));
  const last = project.dateProjectEnd?.slice(0, 7) ?? null;
  const months: string[] = [];
  while (months.length < 36) {
    const key = `${String(year)}-${String(month).padStart(2, "0")}`;
    months.push(key);
    if (last === null ? months.length === 12 : key >= last) break;
    month += 1;
    if (month > 12) {
      month = 1;
      year += 1;
    }
  }
  return months;
}

function series(groups: Map<string, number>) {
  const labels = [...groups.keys()].sort();
  return { labels, data: labels.map((label) => hoursOf(groups.get(label) ?? 0)) };
}

function dashboardSection(project: StoredProject, section: string): unknown {
  const entries = work().entries.filter((entry) => entry.projectId === project.id && !isRunning(entry));
  if (section === "tiles") {
    const sum = (chosen: typeof entries) => chosen.reduce((total, entry) => total + (entry.minutes ?? 0), 0);
    const worth = (chosen: typeof entries) =>
      roundCents(
        chosen.reduce(
          (total, entry) => total + ((entry.minutes ?? 0) / 60) * rateOf(project, entry.taskId),
          0,
        ),
      );
    const billable = entries.filter((entry) => entry.billable);
    return {
      tiles: {
        loggedHours: hoursOf(sum(entries)),
        billableHours: hoursOf(sum(billable)),
        nonBillableHours: hoursOf(sum(entries.filter((entry) => !entry.billable))),
        budgetHours: project.projectBudgetHrs ?? 0,
        billableAmount: worth(billable),
        uninvoicedAmount: worth(billable.filter((entry) => !entry.billed)),
        invoicedAmount: worth(billable.filter((entry) => entry.billed)),
      },
    };
  }
  if (section === "charts") {
    const by = (key: (date: string) => string) => {
      const groups = new Map<string, number>();
      for (const entry of entries)
        groups.set(key(entry.date), (groups.get(key(entry.date)) ?? 0) + (entry.minutes ?? 0));
      return series(groups);
    };
    return {
      hoursPerDay: by((date) => date),
      hoursPerWeek: by(weekStart),
      hoursPerMonth: by((date) => date.slice(0, 7)),
    };
  }
  if (section === "invoices") return { invoices: [] };
  if (section === "forecast")
    return {
      forecast: forecastMonths(project).map((month) => ({
        month,
        label: `${monthNames[Number(month.slice(5, 7)) - 1] ?? ""} ${month.slice(0, 4)}`,
        amount: project.forecast[month] ?? 0,
      })),
    };
  return undefined;
}

const noteBody = z.object({ subject: looseText, note: looseText });
const forecastBody = z.object({
  month: z.string({ error: "Choose a month." }),
  amount: z.union([z.string(), z.number()]).nullish(),
});

const MAX_DOCUMENT_BYTES = 10 * 1024 * 1024;

export const projectRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/projects",
    handler: signedIn((context) => {
      if (context.url.search === "") {
        sendJson(context.response, 200, {
          projects: liveProjects().map((project) => ({
            id: project.id,
            name: project.projectName,
            accountId: project.accountId,
            accountName:
              project.accountId === null ? null : (findAccount(project.accountId)?.companyName ?? null),
          })),
        });
        return;
      }
      const status = context.url.searchParams.get("status") ?? "";
      const rows = liveProjects()
        .filter((project) => status === "" || project.projectStatus === status)
        .map(listRow);
      sendJson(context.response, 200, answerList(rows, readListQuery(context.url, listShape), listShape));
    }),
  },
  {
    method: "GET",
    path: "/api/v1/projects/form-options",
    handler: signedIn((context) => sendJson(context.response, 200, formOptions())),
  },
  {
    method: "GET",
    path: "/api/v1/projects/contacts/:accountId",
    handler: signedIn((context) => {
      sendJson(context.response, 200, { contacts: contactOptions(idParam(context, "accountId")) });
    }),
  },
  {
    method: "POST",
    path: "/api/v1/projects",
    handler: signedIn(async (context) => {
      const read = readProject(await readBody(context.request, projectBody, { status: 422 }));
      if ("errors" in read) return refuse(context, read.errors);
      const project: StoredProject = {
        ...read.fields,
        projectCode: read.fields.projectCode ?? nextCode(),
        id: nextId(),
        forecast: {},
        deleted: false,
      };
      work().projects.push(project);
      sendJson(context.response, 201, { id: project.id });
    }),
  },
  {
    method: "GET",
    path: "/api/v1/projects/:id/form",
    handler: signedIn((context) => {
      const project = projectOf(context);
      if (!project) return;
      const { tasks, forecast: _forecast, deleted: _deleted, ...stored } = project;
      sendJson(context.response, 200, {
        ...formOptions(),
        contacts: contactOptions(project.accountId),
        project: stored,
        projectTasks: tasks,
      });
    }),
  },
  {
    method: "PUT",
    path: "/api/v1/projects/:id",
    handler: signedIn(async (context) => {
      const project = projectOf(context);
      if (!project) return;
      const read = readProject(await readBody(context.request, projectBody, { status: 422 }));
      if ("errors" in read) return refuse(context, read.errors);
      Object.assign(project, read.fields, { projectCode: read.fields.projectCode ?? project.projectCode });
      sendJson(context.response, 200, { id: project.id });
    }),
  },
  {
    method: "DELETE",
    path: "/api/v1/projects/:id/delete",
    handler: signedIn((context) => {
      const project = projectOf(context);
      if (!project) return;
      project.deleted = true;
      sendJson(context.response, 200, { id: project.id });
    }),
  },
  {
    method: "POST",
    path: "/api/v1/projects/:id/restore",
    handler: signedIn((context) => {
      const project = work().projects.find((entry) => entry.id === idParam(context));
      if (!project) return sendError(context.response, 404, "Project not found.");
      project.deleted = false;
      sendJson(context.response, 200, { id: project.id });
    }),
  },
  {
    method: "GET",
    path: "/api/v1/projects/:id/dashboard",
    handler: signedIn((context) => {
      const project = projectOf(context);
      if (!project) return;
      const answer = dashboardSection(project, context.url.searchParams.get("section") ?? "");
      if (answer === undefined) return sendError(context.response, 400, "Unknown dashboard section.");
      sendJson(context.response, 200, answer);
    }),
  },
  {
    method: "PUT",
    path: "/api/v1/projects/:id/forecast",
    handler: signedIn(async (context, username) => {
      const project = projectOf(context);
      if (!project) return;
      const body = await readBody(context.request, forecastBody, { status: 422 });
      if (!forecastMonths(project).includes(body.month))
        return refuse(context, { month: "This month is outside the project's time frame." });
      const amount = readTypedAmount(body.amount, userSeparators(username));
      if (amount === undefined) return refuse(context, { amount: "Enter the amount as a number." });
      project.forecast[body.month] = amount ?? 0;
      sendJson(context.response, 200, { month: body.month, amount: amount ?? 0 });
    }),
  },
  {
    method: "GET",
    path: "/api/v1/projects/:id/notes",
    handler: signedIn((context) => {
      const project = projectOf(context);
      if (project) sendJson(context.response, 200, { rows: work().notes.get(project.id) ?? [] });
    }),
  },
  {
    method: "POST",
    path: "/api/v1/projects/:id/notes",
    handler: signedIn(async (context) => {
      const project = projectOf(context);
      if (!project) return;
      const body = await readBody(context.request, noteBody, { status: 422 });
      if (body.subject === null && body.note === null)
        return refuse(context, { note: "Write a subject or a note." });
      const note = { id: nextId(), subject: body.subject, note: body.note, createdOn: nowText() };
      work().notes.set(project.id, [note, ...(work().notes.get(project.id) ?? [])]);
      sendJson(context.response, 201, note);
    }),
  },
  {
    method: "PUT",
    path: "/api/v1/projects/:id/notes/:noteId",
    handler: signedIn(async (context) => {
      const project = projectOf(context);
      if (!project) return;
      const note = work()
        .notes.get(project.id)
        ?.find((entry) => entry.id === idParam(context, "noteId"));
      if (!note) return sendError(context.response, 404, "Note not found.");
      const body = await readBody(context.request, noteBody, { status: 422 });
      if (body.subject === null && body.note === null)
        return refuse(context, { note: "Write a subject or a note." });
      Object.assign(note, body);
      sendJson(context.response, 200, note);
    }),
  },
  {
    method: "DELETE",
    path: "/api/v1/projects/:id/notes/:noteId",
    handler: signedIn((context) => {
      const project = projectOf(context);
      if (!project) return;
      const notes = work().notes.get(project.id) ?? [];
      const kept = notes.filter((entry) => entry.id !== idParam(context, "noteId"));
      if (kept.length === notes.length) return sendError(context.response, 404, "Note not found.");
      work().notes.set(project.id, kept);
      sendJson(context.response, 200, {});
    }),
  },
  {
    method: "GET",
    path: "/api/v1/projects/:id/documents",
    handler: signedIn((context) => {
      const project = projectOf(context);
      if (!project) return;
      sendJson(context.response, 200, {
        rows: (work().documents.get(project.id) ?? []).map((document) => ({
          id: document.id,
          originalFileName: document.originalFileName,
          name: document.name,
          downloadUrl: `/api/v1/projects/${String(project.id)}/documents/${String(document.id)}/download`,
          createdOn: document.createdOn,
        })),
      });
    }),
  },
  {
    method: "POST",
    path: "/api/v1/projects/:id/documents",
    handler: signedIn(async (context) => {
      const project = projectOf(context);
      if (!project) return;
      const file = await readFormFile(context.request, "file", MAX_DOCUMENT_BYTES);
      if (!file) return sendError(context.response, 422, "Choose a file to upload.");
      const document = {
        id: nextId(),
        originalFileName: file.name,
        name: safeFileName(file.name, "document"),
        type: file.type || "application/octet-stream",
        bytes: file.bytes,
        createdOn: nowText(),
      };
      work().documents.set(project.id, [...(work().documents.get(project.id) ?? []), document]);
      sendJson(context.response, 201, { id: document.id });
    }),
  },
  {
    method: "GET",
    path: "/api/v1/projects/:id/documents/:documentId/download",
    handler: signedIn((context) => {
      const project = projectOf(context);
      if (!project) return;
      const document = work()
        .documents.get(project.id)
        ?.find((entry) => entry.id === idParam(context, "documentId"));
      if (!document) return sendError(context.response, 404, "Document not found.");
      context.response.writeHead(200, {
        "Content-Type": "application/octet-stream",
        "Content-Disposition": `attachment; filename="${document.name}"`,
        "Content-Length": document.bytes.length,
      });
      context.response.end(document.bytes);
    }),
  },
  {
    method: "DELETE",
    path: "/api/v1/projects/:id/documents/:documentId",
    handler: signedIn((context) => {
      const project = projectOf(context);
      if (!project) return;
      const documents = work().documents.get(project.id) ?? [];
      const kept = documents.filter((entry) => entry.id !== idParam(context, "documentId"));
      if (kept.length === documents.length) return sendError(context.response, 404, "Document not found.");
      work().documents.set(project.id, kept);
      sendJson(context.response, 200, {});
    }),
  },
];
