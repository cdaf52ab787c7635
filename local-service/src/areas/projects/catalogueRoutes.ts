import { z } from "zod";
import { readBody } from "../../http/body.js";
import { answerList, readListQuery, type ListShape } from "../../http/listQuery.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route } from "../../http/types.js";
import { fullName } from "../contacts/store.js";
import { findContact } from "../contacts/store.js";
import { hr } from "../hr/store.js";
import { readTypedAmount, userSeparators } from "./amounts.js";
import { teamContactIds, type StoredMember, type StoredProjectTask, type StoredTeam } from "./seed.js";
import { flag, idParam, looseId, looseText, refuse, signedIn, typedAmount } from "./shared.js";
import { findProject, findProjectTask, findTeam, nextId, work } from "./store.js";

// The task catalogue, the teams with their members and the tariff sync.

const issueTypes = [
  { value: "service", label: "Service" },
  { value: "product", label: "Product" },
];
const ledgerAccounts = [
  { value: "8000", label: "8000 Revenue" },
  { value: "8100", label: "8100 Revenue services" },
];
const taxCodes = [
  { value: "21", label: "VAT 21%" },
  { value: "9", label: "VAT 9%" },
  { value: "0", label: "VAT 0%" },
];

const taskBody = z.object({
  name: looseText,
  description: looseText,
  hourlyRate: typedAmount,
  taskBudget: typedAmount,
  status: flag,
  taskBillableByDefault: flag,
  taskIsDefault: flag,
  issueType: looseText,
  ledgerAccountId: looseText,
  ledgerAccountShow: flag,
  taxCodeId: looseText,
  addToAllProjects: flag,
});

type Separators = { decimal: string; thousand: string };

/** Typed amounts of a body read with the user's separators, with the problems by field. */
function amounts<K extends string>(
  body: Partial<Record<K, unknown>>,
  fields: readonly K[],
  separators: Separators,
  errors: Record<string, string>,
): Record<K, number | null> {
  const read = {} as Record<K, number | null>;
  for (const field of fields) {
    const value = readTypedAmount(body[field], separators);
    if (value === undefined || (value !== null && value < 0)) errors[field] = "Enter a positive number.";
    read[field] = value ?? null;
  }
  return read;
}

function readTask(body: z.output<typeof taskBody>, separators: Separators) {
  const errors: Record<string, string> = {};
  if (body.name === null) errors.name = "Enter the task's name.";
  const money = amounts(body, ["hourlyRate", "taskBudget"] as const, separators, errors);
  if (body.issueType !== null && !issueTypes.some((entry) => entry.value === body.issueType))
    errors.issueType = "Choose an issue type.";
  if (body.taxCodeId !== null && !taxCodes.some((entry) => entry.value === body.taxCodeId))
    errors.taxCodeId = "Choose a tax code.";
  if (body.ledgerAccountId !== null && !ledgerAccounts.some((entry) => entry.value === body.ledgerAccountId))
    errors.ledgerAccountId = "Choose a ledger account.";
  const fields: Omit<StoredProjectTask, "id"> = {
    name: body.name ?? "",
    description: body.description,
    hourlyRate: money.hourlyRate,
    taskBudget: money.taskBudget,
    status: body.status,
    taskBillableByDefault: body.taskBillableByDefault,
    taskIsDefault: body.taskIsDefault,
    issueType: body.issueType,
    ledgerAccountId: body.ledgerAccountId,
    ledgerAccountShow: body.ledgerAccountShow,
    taxCodeId: body.taxCodeId,
  };
  return { errors, fields };
}

/** Refuses a body with problems: one message, the first problem, and the problems by field. */
function refuseWithMessage(context: RequestContext, errors: Record<string, string>): boolean {
  const first = Object.values(errors)[0];
  if (first === undefined) return false;
  sendJson(context.response, 422, { message: first, errors });
  return true;
}

const taskShape: ListShape = {
  fields: { name: "text", description: "text", hourlyRate: "number", taskBudget: "number", status: "enum" },
  searchable: ["name", "description"],
  defaultSort: "name",
};

const teamShape: ListShape = {
  fields: { name: "text", description: "text", hourlyRate: "number" },
  searchable: ["name", "description"],
  defaultSort: "name",
};

function taskOf(context: RequestContext): StoredProjectTask | undefined {
  const task = findProjectTask(idParam(context));
  if (!task) sendError(context.response, 404, "Task not found.");
  return task;
}

function teamOf(context: RequestContext): StoredTeam | undefined {
  const team = findTeam(idParam(context));
  if (!team) sendError(context.response, 404, "Team not found.");
  return team;
}

const teamBody = z.object({
  name: looseText,
  description: looseText,
  hourlyRate: typedAmount,
  isDefault: flag,
});

const teamRow = ({ members: _members, ...team }: StoredTeam) => team;

/** Days of approved or requested leave of a contact's employee in the next four weeks; null without one. */
function leaveDaysNext4Weeks(contactId: number, today: string): number | null {
  const employee = hr.employees.find((entry) => entry.accountContactId === contactId);
  if (!employee) return null;
  const until = new Date(`${today}T00:00:00Z`);
  until.setUTCDate(until.getUTCDate() + 28);
  const end = until.toISOString().slice(0, 10);
  return hr.leaveRequests
    .filter(
      (request) =>
        request.employeeId === employee.id &&
        request.status !== "rejected" &&
        request.status !== "cancelled" &&
        request.startDate <= end &&
        request.endDate >= today,
    )
    .reduce((sum, request) => sum + (Number(request.quantity) || 0), 0);
}

function memberRow(member: StoredMember, today: string) {
  const contact = findContact(member.contactId);
  return {
    id: member.id,
    firstName: contact?.firstName ?? null,
    middleName: contact?.middleName ?? null,
    lastName: contact?.lastName ?? null,
    email: contact?.email ?? null,
    isBillable: member.isBillable,
    memberBudget: member.memberBudget,
    memberDailyRate: member.memberDailyRate,
    memberHourlyRate: member.memberHourlyRate,
    hourlyRateCost: member.hourlyRateCost,
    weeklyCapacity: member.weeklyCapacity,
    leaveDaysNext4Weeks: leaveDaysNext4Weeks(member.contactId, today),
  };
}

const availableContacts = (team: StoredTeam) =>
  teamContactIds
    .filter((id) => !team.members.some((member) => member.contactId === id))
    .flatMap((id) => {
      const contact = findContact(id);
      return contact && !contact.deleted
        ? [{ id: contact.id, name: fullName(contact) || `#${String(id)}` }]
        : [];
    });

function addMember(team: StoredTeam, contactId: number): StoredMember {
  const member: StoredMember = {
    id: nextId(),
    contactId,
    isBillable: true,
    memberBudget: null,
    memberDailyRate: null,
    memberHourlyRate: team.hourlyRate,
    hourlyRateCost: null,
    weeklyCapacity: 40,
  };
  team.members.push(member);
  return member;
}

const memberBody = z.object({ memberId: looseId });
const bulkBody = z.object({ memberIds: z.array(z.union([z.number(), z.string()])).nullish() });
const billingBody = z.object({
  isBillable: flag,
  memberBudget: typedAmount,
  memberDailyRate: typedAmount,
  memberHourlyRate: typedAmount,
});
const syncBody = z.object({
  memberIds: z.array(z.union([z.number(), z.string()])).nullish(),
  accountId: looseId,
  projectId: looseId,
});

/**
 * The tariff of a person: their rate in the first team that has them, else the team rate of
 * the default team; the project's hourly rate wins where the project has one.
 */
function syncedTariff(contactId: number, projectId: number | null) {
  const project = projectId === null ? undefined : findProject(projectId);
  const membership = work()
    .teams.flatMap((team) => team.members.map((member) => ({ team, member })))
    .find((entry) => entry.member.contactId === contactId);
  const fallback = work().teams.find((team) => team.isDefault)?.hourlyRate ?? null;
  return {
    id: contactId,
    memberHourlyRate:
      project?.projectHourlyRate ??
      membership?.member.memberHourlyRate ??
      membership?.team.hourlyRate ??
      fallback,
    memberBudget: membership?.member.memberBudget ?? null,
  };
}

const today = () => new Date().toISOString().slice(0, 10);

export const catalogueRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/project-tasks",
    handler: signedIn((context) => {
      sendJson(
        context.response,
        200,
        answerList(work().tasks, readListQuery(context.url, taskShape), taskShape),
      );
    }),
  },
  {
    method: "GET",
    path: "/api/v1/project-tasks/form-options",
    handler: signedIn((context) => sendJson(context.response, 200, { issueTypes, ledgerAccounts, taxCodes })),
  },
  {
    method: "POST",
    path: "/api/v1/project-tasks",
    handler: signedIn(async (context, username) => {
      const body = await readBody(context.request, taskBody, { status: 422 });
      const { errors, fields } = readTask(body, userSeparators(username));
      if (refuseWithMessage(context, errors)) return;
      const task = { id: nextId(), ...fields };
      work().tasks.push(task);
      if (body.addToAllProjects)
        for (const project of work().projects)
          project.tasks.push({
            taskId: task.id,
            isBillable: task.taskBillableByDefault,
            taskBudget: task.taskBudget,
            taskHourlyRate: task.hourlyRate,
          });
      sendJson(context.response, 201, { id: task.id });
    }),
  },
  {
    method: "GET",
    path: "/api/v1/project-tasks/:id",
    handler: signedIn((context) => {
      const task = taskOf(context);
      if (task) sendJson(context.response, 200, { task });
    }),
  },
  {
    method: "PUT",
    path: "/api/v1/project-tasks/:id",
    handler: signedIn(async (context, username) => {
      const task = taskOf(context);
      if (!task) return;
      const { errors, fields } = readTask(
        await readBody(context.request, taskBody, { status: 422 }),
        userSeparators(username),
      );
      if (refuseWithMessage(context, errors)) return;
      Object.assign(task, fields);
      sendJson(context.response, 200, { id: task.id });
    }),
  },
  {
    method: "DELETE",
    path: "/api/v1/project-tasks/:id",
    handler: signedIn((context) => {
      const task = taskOf(context);
      if (!task) return;
      if (work().entries.some((entry) => entry.taskId === task.id))
        return sendError(context.response, 409, "Hours are logged on this task, so it cannot be deleted.");
      work().tasks = work().tasks.filter((entry) => entry.id !== task.id);
      for (const project of work().projects)
        project.tasks = project.tasks.filter((line) => line.taskId !== task.id);
      sendJson(context.response, 200, {});
    }),
  },
  {
    method: "GET",
    path: "/api/v1/project-teams",
    handler: signedIn((context) => {
      sendJson(
        context.response,
        200,
        answerList(work().teams.map(teamRow), readListQuery(context.url, teamShape), teamShape),
      );
    }),
  },
  {
    method: "GET",
    path: "/api/v1/project-teams/export",
    handler: signedIn((context) => {
      const lines = [["Name", "Description", "Hourly rate", "Default"].join(",")];
      for (const team of work().teams)
        lines.push(
          [team.name, team.description ?? "", team.hourlyRate ?? "", team.isDefault ? "yes" : "no"]
            .map(csvCell)
            .join(","),
        );
      sendCsv(context, "teams.csv", lines);
    }),
  },
  {
    method: "POST",
    path: "/api/v1/project-teams",
    handler: signedIn(async (context, username) => {
      const body = await readBody(context.request, teamBody, { status: 422 });
      const errors: Record<string, string> = {};
      if (body.name === null) errors.name = "Enter the team's name.";
      const money = amounts(body, ["hourlyRate"] as const, userSeparators(username), errors);
      if (refuseWithMessage(context, errors)) return;
      const team: StoredTeam = {
        id: nextId(),
        name: body.name ?? "",
        description: body.description,
        hourlyRate: money.hourlyRate,
        isDefault: body.isDefault,
        members: [],
      };
      if (team.isDefault) for (const other of work().teams) other.isDefault = false;
      work().teams.push(team);
      sendJson(context.response, 201, { id: team.id });
    }),
  },
  {
    method: "GET",
    path: "/api/v1/project-teams/:id",
    handler: signedIn((context) => {
      const team = teamOf(context);
      if (team) sendJson(context.response, 200, { team: teamRow(team) });
    }),
  },
  {
    method: "PUT",
    path: "/api/v1/project-teams/:id",
    handler: signedIn(async (context, username) => {
      const team = teamOf(context);
      if (!team) return;
      const body = await readBody(context.request, teamBody, { status: 422 });
      const errors: Record<string, string> = {};
      if (body.name === null) errors.name = "Enter the team's name.";
      const money = amounts(body, ["hourlyRate"] as const, userSeparators(username), errors);
      if (refuseWithMessage(context, errors)) return;
      if (body.isDefault) for (const other of work().teams) other.isDefault = false;
      Object.assign(team, {
        name: body.name,
        description: body.description,
        hourlyRate: money.hourlyRate,
        isDefault: body.isDefault,
      });
      sendJson(context.response, 200, { id: team.id });
    }),
  },
  {
    method: "DELETE",
    path: "/api/v1/project-teams/:id",
    handler: signedIn((context) => {
      const team = teamOf(context);
      if (!team) return;
      work().teams = work().teams.filter((entry) => entry.id !== team.id);
      sendJson(context.response, 200, {});
    }),
  },
  {
    method: "GET",
    path: "/api/v1/project-teams/:id/members",
    handler: signedIn((context) => {
      const team = teamOf(context);
      if (!team) return;
      const day = today();
      sendJson(context.response, 200, {
        team: { name: team.name },
        members: team.members.map((member) => memberRow(member, day)),
        availableContacts: availableContacts(team),
      });
    }),
  },
  {
    method: "GET",
    path: "/api/v1/project-teams/:id/members/export",
    handler: signedIn((context) => {
      const team = teamOf(context);
      if (!team) return;
      const lines = [["Name", "Email", "Billable", "Budget", "Daily rate", "Hourly rate"].join(",")];
      for (const member of team.members) {
        const contact = findContact(member.contactId);
        lines.push(
          [
            contact ? fullName(contact) : "",
            contact?.email ?? "",
            member.isBillable ? "yes" : "no",
            member.memberBudget ?? "",
            member.memberDailyRate ?? "",
            member.memberHourlyRate ?? "",
          ]
            .map(csvCell)
            .join(","),
        );
      }
      sendCsv(context, "team-members.csv", lines);
    }),
  },
  {
    method: "POST",
    path: "/api/v1/project-teams/:id/members",
    handler: signedIn(async (context) => {
      const team = teamOf(context);
      if (!team) return;
      const { memberId } = await readBody(context.request, memberBody, { status: 422 });
      if (memberId === null || !availableContacts(team).some((contact) => contact.id === memberId))
        return refuse(context, { memberId: "Choose a contact that is not in the team yet." });
      sendJson(context.response, 201, { id: addMember(team, memberId).id });
    }),
  },
  {
    method: "POST",
    path: "/api/v1/project-teams/:id/members/bulk",
    handler: signedIn(async (context) => {
      const team = teamOf(context);
      if (!team) return;
      const ids = [
        ...new Set(
          ((await readBody(context.request, bulkBody, { status: 422 })).memberIds ?? []).map(Number),
        ),
      ];
      const available = new Set(availableContacts(team).map((contact) => contact.id));
      if (ids.length === 0 || ids.some((id) => !available.has(id)))
        return refuse(context, { memberIds: "Choose contacts that are not in the team yet." });
      const added = ids.map((id) => addMember(team, id).id);
      sendJson(context.response, 201, { added: added.length });
    }),
  },
  {
    method: "PUT",
    path: "/api/v1/project-teams/:id/members/:lineId",
    handler: signedIn(async (context, username) => {
      const team = teamOf(context);
      if (!team) return;
      const member = team.members.find((entry) => entry.id === idParam(context, "lineId"));
      if (!member) return sendError(context.response, 404, "Member not found.");
      const body = await readBody(context.request, billingBody, { status: 422 });
      const errors: Record<string, string> = {};
      const money = amounts(
        body,
        ["memberBudget", "memberDailyRate", "memberHourlyRate"] as const,
        userSeparators(username),
        errors,
      );
      if (refuseWithMessage(context, errors)) return;
      Object.assign(member, { isBillable: body.isBillable, ...money });
      sendJson(context.response, 200, { id: member.id });
    }),
  },
  {
    method: "DELETE",
    path: "/api/v1/project-teams/:id/members/:lineId",
    handler: signedIn((context) => {
      const team = teamOf(context);
      if (!team) return;
      const before = team.members.length;
      team.members = team.members.filter((entry) => entry.id !== idParam(context, "lineId"));
      if (team.members.length === before) return sendError(context.response, 404, "Member not found.");
      sendJson(context.response, 200, {});
    }),
  },
  {
    method: "POST",
    path: "/api/v1/project-tariff/team-sync",
    handler: signedIn(async (context) => {
      const body = await readBody(context.request, syncBody, { status: 422 });
      const ids = (body.memberIds ?? []).map(Number).filter((id) => Number.isInteger(id) && id > 0);
      if (ids.length === 0) return sendError(context.response, 422, "Choose the members to sync.");
      if (body.projectId !== null && !findProject(body.projectId))
        return sendError(context.response, 404, "Project not found.");
      sendJson(context.response, 200, {
        data: { members: ids.map((id) => syncedTariff(id, body.projectId)) },
      });
    }),
  },
];

/** A CSV cell; a text that a spreadsheet would read as a formula is quoted with a leading apostrophe. */
function csvCell(value: unknown): string {
  let text = String(value ?? "");
  if (/^[=+\-@\t\r]/.test(text)) text = `'${text}`;
  return /[",\n\r]/.test(text) ? `"${text.replace(/"/g, '""')}"` : text;
}

function sendCsv(context: RequestContext, fileName: string, lines: string[]): void {
  const text = `${lines.join("\r\n")}\r\n`;
  context.response.writeHead(200, {
    "Content-Type": "text/csv; charset=utf-8",
    "Content-Disposition": `attachment; filename="${fileName}"`,
    "Content-Length": Buffer.byteLength(text),
  });
  context.response.end(text);
}
