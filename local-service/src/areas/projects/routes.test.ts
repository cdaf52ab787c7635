import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";
import { companyWork, resetProjects } from "./store.js";

const book = () => companyWork(1);

const { call } = signedInServer();

type Row = Record<string, unknown>;
const rows = (body: Row, key = "rows") => body[key] as Row[];

const project = (patch: Row = {}): Row => ({
  projectName: "Mobile app",
  projectStatus: "draft",
  projectType: "time_material",
  invoiceMethod: "project_hour",
  budgetType: "total_project_hours",
  timeFrame: false,
  tasks: [{ taskId: 1, isBillable: true, taskBudget: 2.5, taskHourlyRate: null }],
  ...patch,
});

describe("projects", () => {
  it("creates a project with the next free code and reads it back on its form", async () => {
    const created = await call("POST", "/api/v1/projects", project());
    expect(created.status).toBe(201);
    const form = await call("GET", `/api/v1/projects/${String(created.body.id)}/form`);
    expect(form.body.project).toMatchObject({ projectName: "Mobile app", projectCode: "P-0006" });
    expect(form.body.projectTasks).toEqual([
      { taskId: 1, isBillable: true, taskBudget: 2.5, taskHourlyRate: null },
    ]);
  });

  it.each([
    ["no name", { projectName: "" }, "projectName"],
    ["a contact of another customer", { accountId: 1, accountContactId: 2 }, "accountContactId"],
    [
      "a threshold above 100",
      { notifyWhenOverBudget: true, projectOverBudgetNotificationPercentage: 120 },
      "projectOverBudgetNotificationPercentage",
    ],
    ["a task that does not exist", { tasks: [{ taskId: 999, isBillable: true }] }, "tasks[0].taskId"],
  ])("refuses %s at its field", async (_case, patch, field) => {
    const answer = await call("POST", "/api/v1/projects", project(patch));
    expect(answer.status).toBe(422);
    expect(Object.keys(answer.body.errors as Row)).toContain(field);
  });

  it("filters the list by status and pages it", async () => {
    const onHold = await call("GET", "/api/v1/projects?page=1&pageSize=25&status=onhold");
    expect(rows(onHold.body).map((row) => row.projectName)).toEqual(["Warehouse audit"]);
    const second = await call("GET", "/api/v1/projects?page=2&pageSize=2&sort=projectName&direction=asc");
    expect(rows(second.body).map((row) => row.projectName)).toEqual(["Intranet support", "Warehouse audit"]);
    expect(second.body.pagination).toEqual({ page: 2, pageSize: 2, total: 5 });
  });

  it("moves a project to the recycle bin and restores it", async () => {
    expect((await call("DELETE", "/api/v1/projects/4/delete")).status).toBe(200);
    const choices = await call("GET", "/api/v1/projects");
    expect(rows(choices.body, "projects").some((row) => row.id === 4)).toBe(false);
    expect((await call("POST", "/api/v1/projects/4/restore")).status).toBe(200);
    expect((await call("GET", "/api/v1/projects/4/form")).status).toBe(200);
  });

  it("a reset brings back the seeded projects, not the changed ones", async () => {
    await call("PUT", "/api/v1/projects/1", project({ projectName: "Renamed" }));
    resetProjects();
    expect(book().projects[0]?.projectName).toBe("Web shop relaunch");
    expect(book().projects[0]?.forecast).toEqual({});
  });

  it.each([
    ["1.234,50", 200, 1234.5],
    ["12,5", 200, 12.5],
    ["12,50,1", 422, null],
  ])("reads a forecast typed %j with the user's separators", async (amount, status, stored) => {
    const answer = await call("PUT", "/api/v1/projects/1/forecast", { month: "2026-11", amount });
    expect(answer.status).toBe(status);
    if (stored !== null) {
      const forecast = await call("GET", "/api/v1/projects/1/dashboard?section=forecast");
      expect(rows(forecast.body, "forecast").find((row) => row.month === "2026-11")?.amount).toBe(stored);
    }
  });

  it("answers no forecast months for a project without a start date", async () => {
    const forecast = await call("GET", "/api/v1/projects/2/dashboard?section=forecast");
    expect(forecast.body.forecast).toEqual([]);
  });
});

describe("teams and tariffs", () => {
  it("adds three contacts at once; they are no longer available", async () => {
    const added = await call("POST", "/api/v1/project-teams/1/members/bulk", { memberIds: [102, 103, 104] });
    expect(added.status).toBe(201);
    const members = await call("GET", "/api/v1/project-teams/1/members");
    expect(rows(members.body, "members")).toHaveLength(6);
    const available = rows(members.body, "availableContacts").map((row) => row.id);
    expect(available).not.toContain(103);
  });

  it("gives the leave of a member linked to an employee, and none for one who is not", async () => {
    const members = rows((await call("GET", "/api/v1/project-teams/1/members")).body, "members");
    expect(members.map((row) => row.leaveDaysNext4Weeks)).toEqual([0, 0, null]);
  });

  it("reads typed member rates with the user's separators", async () => {
    const answer = await call("PUT", "/api/v1/project-teams/1/members/1", {
      isBillable: true,
      memberBudget: "",
      memberDailyRate: "700",
      memberHourlyRate: "87,50",
    });
    expect(answer.status).toBe(200);
    expect(book().teams[0]?.members[0]).toMatchObject({ memberHourlyRate: 87.5, memberBudget: null });
  });

  it("previews a tariff without adding the contact to the team", async () => {
    const answer = await call("POST", "/api/v1/project-tariff/team-sync", {
      memberIds: [3],
      accountId: null,
      projectId: null,
    });
    expect(answer.body).toEqual({ data: { members: [{ id: 3, memberHourlyRate: 65, memberBudget: null }] } });
    expect(book().teams[0]?.members.some((member) => member.contactId === 3)).toBe(false);
  });
});

describe("approvals", () => {
  const submit = (patch: Row = {}) =>
    call("POST", "/api/v1/project-approvals", {
      accountId: 1,
      projectId: null,
      timesheetIds: [1013, 1018],
      sendTo: "buyer@acme.example",
      cc: null,
      topic: "Hours",
      message: "<p>[timesheetLink]</p>",
      sendEmail: true,
      ...patch,
    });

  it("lists only hours that are not approved yet, invoiced or running", async () => {
    const candidates = rows((await call("GET", "/api/v1/project-approvals/candidates?accountId=1")).body);
    const ids = candidates.map((row) => row.id);
    expect(ids).toContain(1013);
    expect(ids).not.toContain(1001);
    expect(ids).not.toContain(1011);
    expect(ids).not.toContain(1100);
  });

  it("creates an approval of the chosen hours and takes them off the candidates", async () => {
    const created = await submit();
    expect(created.status).toBe(201);
    const detail = await call("GET", `/api/v1/project-approvals/${String(created.body.id)}`);
    expect(rows(detail.body, "timesheets").map((row) => row.id)).toEqual([1013, 1018]);
    expect(detail.body.approval).toMatchObject({
      approvalStatus: "in_progress",
      accountName: "Acme Retail GmbH",
    });
  });

  it("answers 409 for hours taken in the meantime", async () => {
    await submit({ timesheetIds: [1013] });
    const again = await submit();
    expect(again.status).toBe(409);
    expect(again.body.error).toMatch(/in the meantime/);
  });

  it("creates the approval and names the reason when the mail cannot go out", async () => {
    const created = await submit({ sendTo: "buyer@acme.invalid" });
    expect(created.status).toBe(201);
    expect(created.body.emailError).toBe("The mail server refused the recipient address.");
  });

  it.each([
    ["sendTo", { sendTo: "not an address" }],
    ["topic", { topic: " " }],
    ["timesheetIds", { timesheetIds: [] }],
  ])("refuses a bad %s at its field", async (field, patch) => {
    const answer = await submit(patch);
    expect(answer.status).toBe(422);
    expect(answer.body.errors).toHaveProperty(field);
  });

  it("approves the entries of the given dates and counts them", async () => {
    const answer = await call("POST", "/api/v1/project-approvals/1/approve-all", {
      dates: ["2026-11-16"],
      approved: true,
    });
    expect(answer.body).toEqual({ changed: 1 });
  });

  it("needs a note to disapprove, and then decides", async () => {
    const bare = await call("POST", "/api/v1/project-approvals/1/decision", {
      status: "disapproved",
      approverName: "A",
      note: "  ",
    });
    expect(bare.status).toBe(422);
    const decided = await call("POST", "/api/v1/project-approvals/1/decision", {
      status: "disapproved",
      approverName: "A",
      note: "Too many hours",
    });
    expect(decided.status).toBe(200);
    const detail = await call("GET", "/api/v1/project-approvals/1");
    expect(detail.body.approval).toMatchObject({ approvalStatus: "disapproved", note: "Too many hours" });
  });

  it("prepares an invoice of an approval's hours as an address in the client", async () => {
    const answer = await call("POST", "/api/v1/project-approvals/2/invoice", {
      billableHours: "selected_timesheet",
      invoiceType: null,
      detailProject: [],
    });
    expect(answer.body.redirect).toBe(
      "/documents/invoice/create?from=timesheets&relatedId=1&timesheetIds=1012%2C1017&grouping=project_hour",
    );
  });

  it("unlinks the hours of a deleted approval", async () => {
    await call("DELETE", "/api/v1/project-approvals/1");
    expect(book().entries.filter((entry) => entry.approvalId === 1)).toEqual([]);
  });
});

describe("hours to invoice", () => {
  it("lists the customer's uninvoiced hours on a task, billable or not, with the project's grouping", async () => {
    const answer = await call("GET", "/api/v1/timesheet-invoice/candidates?accountId=1&projectId=2");
    const listed = rows(answer.body);
    expect(listed.length).toBeGreaterThan(0);
    expect(listed.every((row) => row.projectName === "Intranet support")).toBe(true);
    expect(answer.body.defaultGrouping).toBe("task_hour");
  });

  it("leaves out invoiced and running hours", async () => {
    const ids = rows((await call("GET", "/api/v1/timesheet-invoice/candidates?accountId=1")).body).map(
      (row) => row.id,
    );
    expect(ids).not.toContain(1001);
    expect(ids).not.toContain(1100);
  });

  it("lists only the hours of an approval when one is named", async () => {
    const ids = rows((await call("GET", "/api/v1/timesheet-invoice/candidates?approvalId=2")).body).map(
      (row) => row.id,
    );
    expect(ids).toEqual([1012, 1017]);
  });
});
