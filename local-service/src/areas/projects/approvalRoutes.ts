import { z } from "zod";
import { readBody } from "../../http/body.js";
import { answerList, readListQuery, type ListShape } from "../../http/listQuery.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route } from "../../http/types.js";
import { findAccount } from "../accounts/store.js";
import type { StoredApproval, TimeEntry } from "./seed.js";
import { idParam, looseId, looseText, refuse, signedIn } from "./shared.js";
import {
  findApproval,
  findProject,
  findProjectTask,
  findTeam,
  isRunning,
  nextId,
  nowText,
  work,
} from "./store.js";

// Approvals of hours by the customer, and the hours that can still be approved or invoiced.

const approvalShape: ListShape = {
  fields: {
    name: "text",
    sendTo: "text",
    topic: "text",
    createdOn: "date",
    approvalStatus: "enum",
    approverName: "text",
    approvalDate: "date",
  },
  searchable: ["name", "sendTo", "topic", "approverName"],
  defaultSort: "createdOn",
};

const emailPattern = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;
const isoDate = /^\d{4}-\d{2}-\d{2}$/;

const listRow = (approval: StoredApproval) => ({
  id: approval.id,
  name: approval.name,
  sendTo: approval.sendTo,
  topic: approval.topic,
  createdOn: approval.createdOn,
  approvalStatus: approval.approvalStatus,
  approverName: approval.approverName,
  approvalDate: approval.approvalDate,
});

const projectName = (entry: TimeEntry) => findProject(entry.projectId)?.projectName ?? null;
const taskName = (entry: TimeEntry) =>
  entry.taskId === null ? null : (findProjectTask(entry.taskId)?.name ?? null);
const teamName = (entry: TimeEntry) =>
  entry.teamId === null ? null : (findTeam(entry.teamId)?.name ?? null);

/** "2h 30m" for 150 minutes. */
const durationText = (minutes: number) =>
  `${String(Math.floor(minutes / 60))}h ${String(minutes % 60).padStart(2, "0")}m`;

type Period = { projectId: number | null; dateFrom: string | null; dateTo: string | null };

const inPeriod = (entry: TimeEntry, period: Period) =>
  (period.projectId === null || entry.projectId === period.projectId) &&
  (period.dateFrom === null || entry.date >= period.dateFrom) &&
  (period.dateTo === null || entry.date <= period.dateTo);

function periodOf(params: URLSearchParams): Period {
  const date = (name: string) => {
    const value = params.get(name) ?? "";
    return isoDate.test(value) ? value : null;
  };
  const project = Number(params.get("projectId") ?? "");
  return {
    projectId: Number.isInteger(project) && project > 0 ? project : null,
    dateFrom: date("dateFrom"),
    dateTo: date("dateTo"),
  };
}

/** Hours of a customer that can go into a new approval: not in one, not invoiced, not running. */
const approvable = (entry: TimeEntry, accountId: number) =>
  entry.customerId === accountId && entry.approvalId === null && !entry.billed && !isRunning(entry);

/** Hours that can still be invoiced: not invoiced, not running, and logged on a task. */
const invoiceable = (entry: TimeEntry) => !entry.billed && !isRunning(entry) && entry.taskId !== null;

const byDate = (a: TimeEntry, b: TimeEntry) => a.date.localeCompare(b.date) || a.id - b.id;

const createBody = z.object({
  accountId: looseId,
  projectId: looseId,
  timesheetIds: z.array(z.union([z.number(), z.string()])).nullish(),
  sendTo: looseText,
  cc: looseText,
  topic: looseText,
  message: looseText,
  sendEmail: z.boolean().nullish(),
});

/** A mail server that refuses every address of the reserved ".invalid" domain. */
const mailProblem = (sendTo: string) =>
  sendTo.toLowerCase().endsWith(".invalid") ? "The mail server refused the recipient address." : null;

const invoiceOptions = {
  billableHours: [
    { value: "selected_timesheet", label: "Hours of this approval" },
    { value: "all_uninvoiced_billable_hours", label: "All uninvoiced billable hours" },
    { value: "uninvoiced_billable_hours_for_period", label: "Uninvoiced billable hours in a period" },
  ],
  invoiceType: [
    { value: "project_hour", label: "One line per project" },
    { value: "task_hour", label: "One line per task" },
    { value: "person_hour", label: "One line per team member" },
    { value: "detail_item", label: "One line per entry" },
  ],
  timeframe: [
    { value: "this_month", label: "This month" },
    { value: "last_month", label: "Last month" },
  ],
  detailProject: [
    { value: "project", label: "Project" },
    { value: "projectCode", label: "Project code" },
    { value: "date", label: "Date" },
    { value: "taskName", label: "Task" },
    { value: "teamName", label: "Team" },
    { value: "projectNotes", label: "Notes" },
  ],
};

const invoiceBody = z.object({
  billableHours: looseText,
  invoiceType: looseText,
  detailProject: z.array(z.string()).nullish(),
  timeframe: looseText,
  dateFrom: looseText,
  dateTo: looseText,
});

const datesBody = z.object({
  dates: z.array(z.string()).nullish(),
  approved: z.boolean({ error: "Say whether to approve or disapprove." }),
});

const decisionBody = z.object({
  status: z.enum(["approved", "disapproved"], { error: "Choose approved or disapproved." }),
  approverName: looseText,
  note: looseText,
});

function approvalOf(context: RequestContext): StoredApproval | undefined {
  const approval = findApproval(idParam(context));
  if (!approval) sendError(context.response, 404, "Approval not found.");
  return approval;
}

const decided = (approval: StoredApproval) =>
  approval.approvalStatus === "approved" || approval.approvalStatus === "disapproved";

const pdfText = (text: string) =>
  text.replace(/[^\x20-\x7e]/g, "?").replace(/[\\()]/g, (character) => `\\${character}`);

/** A one-page PDF listing the approval's hours. */
function approvalPdf(approval: StoredApproval): Buffer {
  const rows = work()
    .entries.filter((entry) => entry.approvalId === approval.id)
    .sort(byDate)
    .map((entry) => `${entry.date}  ${projectName(entry) ?? ""}  ${durationText(entry.minutes ?? 0)}`);
  const lines = [
    `Timesheet approval: ${approval.topic}`,
    `Status: ${approval.approvalStatus ?? "new"}`,
    "",
    ...rows,
  ];
  const content = lines
    .map((text, index) => `BT /F1 11 Tf 72 ${String(740 - index * 16)} Td (${pdfText(text)}) Tj ET`)
    .join("\n");
  const objects = [
    "<< /Type /Catalog /Pages 2 0 R >>",
    "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
    `<< /Length ${String(Buffer.byteLength(content))} >>\nstream\n${content}\nendstream`,
    "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
  ];
  let body = "%PDF-1.4\n";
  const offsets: number[] = [];
  objects.forEach((object, index) => {
    offsets.push(Buffer.byteLength(body));
    body += `${String(index + 1)} 0 obj\n${object}\nendobj\n`;
  });
  const xref = Buffer.byteLength(body);
  body += `xref\n0 ${String(objects.length + 1)}\n0000000000 65535 f \n`;
  body += offsets.map((offset) => `${String(offset).padStart(10, "0")} 00000 n \n`).join("");
  body += `trailer\n<< /Size ${String(objects.length + 1)} /Root 1 0 R >>\nstartxref\n${String(xref)}\n%%EOF\n`;
  return Buffer.from(body, "latin1");
}

/** A 1×1 transparent PNG standing in for a drawn signature. */
const signaturePng = Buffer.from(
  "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==",
  "base64",
);

function sendFile(context: RequestContext, type: string, fileName: string | null, bytes: Buffer): void {
  context.response.writeHead(200, {
    "Content-Type": type,
    ...(fileName === null ? {} : { "Content-Disposition": `attachment; filename="${fileName}"` }),
    "Content-Length": bytes.length,
  });
  context.response.end(bytes);
}

const today = () => new Date().toISOString().slice(0, 10);

export const approvalRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/project-approvals",
    handler: signedIn((context) => {
      sendJson(
        context.response,
        200,
        answerList(work().approvals.map(listRow), readListQuery(context.url, approvalShape), approvalShape),
      );
    }),
  },
  {
    method: "GET",
    path: "/api/v1/project-approvals/candidates",
    handler: signedIn((context) => {
      const accountId = Number(context.url.searchParams.get("accountId") ?? "");
      const period = periodOf(context.url.searchParams);
      const rows = work()
        .entries.filter((entry) => approvable(entry, accountId) && inPeriod(entry, period))
        .sort(byDate)
        .map((entry) => ({
          id: entry.id,
          date: entry.date,
          projectName: projectName(entry),
          taskName: taskName(entry),
          teamName: teamName(entry),
          minutes: entry.minutes,
        }));
      sendJson(context.response, 200, { rows });
    }),
  },
  {
    method: "GET",
    path: "/api/v1/project-approvals/draft",
    handler: signedIn((context) => {
      const account = findAccount(Number(context.url.searchParams.get("accountId") ?? ""));
      if (!account) return sendError(context.response, 404, "Customer not found.");
      sendJson(context.response, 200, {
        sendTo: account.email ?? "",
        topic: `Hours for approval: ${account.companyName}`,
        message:
          "<p>Dear [customerName],</p><p>Please review and approve the hours we logged for you: [timesheetLink]</p><p>Kind regards,<br>[employeeName]<br>[companyName]</p>",
      });
    }),
  },
  {
    method: "GET",
    path: "/api/v1/project-approvals/invoice-options",
    handler: signedIn((context) => sendJson(context.response, 200, invoiceOptions)),
  },
  {
    method: "POST",
    path: "/api/v1/project-approvals",
    handler: signedIn(async (context, username) => {
      const body = await readBody(context.request, createBody, { status: 422 });
      const account = body.accountId === null ? undefined : findAccount(body.accountId);
      const errors: Record<string, string> = {};
      if (!account) errors.accountId = "Choose a customer.";
      if (body.sendTo === null) errors.sendTo = "Enter the address to send to.";
      else if (!emailPattern.test(body.sendTo)) errors.sendTo = "Enter a valid e-mail address.";
      if (body.cc !== null && !body.cc.split(",").every((address) => emailPattern.test(address.trim())))
        errors.cc = "Enter valid e-mail addresses.";
      if (body.topic === null) errors.topic = "Enter a subject.";
      if (body.message === null) errors.message = "Write the message.";
      const ids = [...new Set((body.timesheetIds ?? []).map(Number))];
      if (ids.length === 0) errors.timesheetIds = "Choose the hours to submit.";
      if (Object.keys(errors).length > 0 || !account) return refuse(context, errors);
      const entries = ids.map((id) => work().entries.find((entry) => entry.id === id));
      if (entries.some((entry) => entry === undefined || !approvable(entry, account.id)))
        return sendJson(context.response, 409, {
          error:
            "Some of these hours were submitted or invoiced in the meantime. The list of hours has been refreshed.",
        });
      const emailError = body.sendEmail === true ? mailProblem(body.sendTo ?? "") : null;
      const approval: StoredApproval = {
        id: nextId(),
        name: username,
        sendTo: body.sendTo,
        cc: body.cc,
        topic: body.topic ?? "",
        message: body.message ?? "",
        createdOn: nowText().concat(":00"),
        approvalStatus: body.sendEmail === true && emailError === null ? "in_progress" : null,
        approverName: null,
        approvalDate: null,
        accountId: account.id,
        projectId: body.projectId,
        note: null,
        hasSignature: false,
      };
      work().approvals.push(approval);
      for (const entry of entries) if (entry) entry.approvalId = approval.id;
      sendJson(context.response, 201, { id: approval.id, ...(emailError === null ? {} : { emailError }) });
    }),
  },
  {
    method: "GET",
    path: "/api/v1/project-approvals/:id",
    handler: signedIn((context) => {
      const approval = approvalOf(context);
      if (!approval) return;
      sendJson(context.response, 200, {
        approval: {
          ...listRow(approval),
          accountId: approval.accountId,
          accountName: findAccount(approval.accountId)?.companyName ?? null,
          note: approval.note,
          hasSignature: approval.hasSignature,
        },
        timesheets: work()
          .entries.filter((entry) => entry.approvalId === approval.id)
          .sort(byDate)
          .map((entry) => ({
            id: entry.id,
            projectName: projectName(entry),
            date: entry.date,
            time: durationText(entry.minutes ?? 0),
          })),
      });
    }),
  },
  {
    method: "DELETE",
    path: "/api/v1/project-approvals/:id",
    handler: signedIn((context) => {
      const approval = approvalOf(context);
      if (!approval) return;
      work().approvals = work().approvals.filter((entry) => entry.id !== approval.id);
      for (const entry of work().entries) if (entry.approvalId === approval.id) entry.approvalId = null;
      sendJson(context.response, 200, {});
    }),
  },
  {
    method: "GET",
    path: "/api/v1/project-approvals/:id/pdf",
    handler: signedIn((context) => {
      const approval = approvalOf(context);
      if (approval)
        sendFile(
          context,
          "application/pdf",
          `timesheet-approval-${String(approval.id)}.pdf`,
          approvalPdf(approval),
        );
    }),
  },
  {
    method: "GET",
    path: "/api/v1/project-approvals/:id/signature",
    handler: signedIn((context) => {
      const approval = approvalOf(context);
      if (!approval) return;
      if (!approval.hasSignature) return sendError(context.response, 404, "This approval has no signature.");
      sendFile(context, "image/png", null, signaturePng);
    }),
  },
  {
    method: "POST",
    path: "/api/v1/project-approvals/:id/send-email",
    handler: signedIn((context) => {
      const approval = approvalOf(context);
      if (!approval) return;
      if (decided(approval))
        return sendError(context.response, 409, "This approval has been decided already.");
      if (approval.sendTo === null)
        return sendError(context.response, 422, "This approval has no recipient.");
      const problem = mailProblem(approval.sendTo);
      if (problem !== null) return sendError(context.response, 502, problem);
      approval.approvalStatus = "in_progress";
      sendJson(context.response, 200, {});
    }),
  },
  {
    method: "POST",
    path: "/api/v1/project-approvals/:id/invoice",
    handler: signedIn(async (context) => {
      const approval = approvalOf(context);
      if (!approval) return;
      const body = await readBody(context.request, invoiceBody, { status: 422 });
      const scope = body.billableHours ?? "selected_timesheet";
      if (!invoiceOptions.billableHours.some((entry) => entry.value === scope))
        return sendError(context.response, 422, "Choose which hours to invoice.");
      const period: Period = { projectId: null, dateFrom: body.dateFrom, dateTo: body.dateTo };
      const entries = work().entries.filter(
        (entry) =>
          invoiceable(entry) &&
          entry.billable &&
          (scope === "selected_timesheet"
            ? entry.approvalId === approval.id
            : entry.customerId === approval.accountId &&
              (scope !== "uninvoiced_billable_hours_for_period" || inPeriod(entry, period))),
      );
      if (entries.length === 0)
        return sendError(context.response, 422, "There are no billable hours left to invoice.");
      const search = new URLSearchParams({
        from: "timesheets",
        relatedId: String(approval.accountId),
        timesheetIds: entries.map((entry) => entry.id).join(","),
        grouping: body.invoiceType ?? "project_hour",
      });
      if (body.invoiceType === "detail_item") search.set("details", (body.detailProject ?? []).join(","));
      sendJson(context.response, 200, { redirect: `/documents/invoice/create?${search.toString()}` });
    }),
  },
  {
    method: "POST",
    path: "/api/v1/project-approvals/:id/approve-all",
    handler: signedIn(async (context) => {
      const approval = approvalOf(context);
      if (!approval) return;
      const body = await readBody(context.request, datesBody, { status: 422 });
      const dates = new Set((body.dates ?? []).filter((date) => isoDate.test(date)));
      if (dates.size === 0) return sendError(context.response, 422, "Select at least one timesheet.");
      let changed = 0;
      for (const entry of work().entries)
        if (entry.approvalId === approval.id && dates.has(entry.date) && entry.approved !== body.approved) {
          entry.approved = body.approved;
          changed += 1;
        }
      sendJson(context.response, 200, { changed });
    }),
  },
  {
    method: "POST",
    path: "/api/v1/project-approvals/:id/decision",
    handler: signedIn(async (context) => {
      const approval = approvalOf(context);
      if (!approval) return;
      const body = await readBody(context.request, decisionBody, { status: 422 });
      if (decided(approval))
        return sendError(context.response, 409, "This approval has been decided already.");
      if (body.status === "disapproved" && body.note === null)
        return refuse(context, { note: "Write why the hours are disapproved." });
      Object.assign(approval, {
        approvalStatus: body.status,
        approverName: body.approverName,
        note: body.note,
        approvalDate: today(),
      });
      for (const entry of work().entries)
        if (entry.approvalId === approval.id) entry.approved = body.status === "approved";
      sendJson(context.response, 200, {});
    }),
  },
  {
    method: "GET",
    path: "/api/v1/timesheet-invoice/candidates",
    handler: signedIn((context) => {
      const params = context.url.searchParams;
      const approvalId = Number(params.get("approvalId") ?? "");
      const approval = Number.isInteger(approvalId) && approvalId > 0 ? findApproval(approvalId) : undefined;
      if (params.get("approvalId") && !approval)
        return sendError(context.response, 404, "Approval not found.");
      const accountId = approval?.accountId ?? Number(params.get("accountId") ?? "");
      const period = periodOf(params);
      const rows = work()
        .entries.filter(
          (entry) =>
            invoiceable(entry) &&
            entry.customerId === accountId &&
            (approval === undefined ? inPeriod(entry, period) : entry.approvalId === approval.id),
        )
        .sort(byDate)
        .map((entry) => ({
          id: entry.id,
          date: entry.date,
          projectName: projectName(entry),
          taskName: taskName(entry),
          teamName: teamName(entry),
          note: entry.description,
          minutes: entry.minutes,
          billable: entry.billable,
        }));
      const method =
        period.projectId === null ? null : (findProject(period.projectId)?.invoiceMethod ?? null);
      const defaultGrouping = method === "task_hour" || method === "person_hour" ? method : "project_hour";
      sendJson(context.response, 200, { rows, defaultGrouping });
    }),
  },
];
