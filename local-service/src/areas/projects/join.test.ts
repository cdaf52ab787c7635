import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

type Row = Record<string, unknown>;
const day = "2031-06-10";

/** A new project of Bharat Traders with the design task, billable. */
async function newProject(headers: Record<string, string> = {}): Promise<number> {
  const created = await call(
    "POST",
    "/api/v1/projects",
    {
      projectName: "Store fit-out",
      accountId: 2,
      projectStatus: "active",
      projectType: "time_material",
      invoiceMethod: "project_hour",
      budgetType: "total_project_hours",
      projectBudgetHrs: 10,
      timeFrame: false,
      tasks: [{ taskId: 1, isBillable: true, taskBudget: null, taskHourlyRate: null }],
    },
    headers,
  );
  expect(created.status).toBe(201);
  return created.body.id as number;
}

describe("one book of projects and hours", () => {
  it("logs time on a new project and shows it on the project, in approvals and in the invoice prefill", async () => {
    const projectId = await newProject();
    const options = await call("GET", `/api/v1/timesheets/project-options/${projectId}`);
    expect(options.body.tasks).toEqual([{ id: 1, name: "Design" }]);
    const choices = await call("GET", "/api/v1/timesheets/filter-options");
    expect(choices.body.projects).toContainEqual({ id: projectId, name: "Store fit-out" });

    const logged = await call("POST", "/api/v1/timesheets", {
      dateAdded: day,
      projectId,
      taskId: 1,
      teamId: 1,
      billingType: "week",
      timeAdded: 90,
    });
    expect(logged.status).toBe(201);
    const id = logged.body.id as number;

    const week = await call("GET", `/api/v1/timesheets/weekly?date=${day}`);
    expect((week.body.rows as Row[]).find((row) => row.projectId === projectId)).toMatchObject({
      projectName: "Store fit-out",
      taskName: "Design",
      teamName: "Delivery",
      accountId: 2,
    });

    const tiles = await call("GET", `/api/v1/projects/${projectId}/dashboard?section=tiles`);
    expect(tiles.body.tiles).toMatchObject({ loggedHours: 1.5, billableHours: 1.5, budgetHours: 10 });

    const candidates = await call(
      "GET",
      `/api/v1/project-approvals/candidates?accountId=2&projectId=${projectId}`,
    );
    expect(candidates.body.rows).toEqual([
      expect.objectContaining({ id, minutes: 90, projectName: "Store fit-out" }),
    ]);
    const approval = await call("POST", "/api/v1/project-approvals", {
      accountId: 2,
      projectId,
      timesheetIds: [id],
      sendTo: "buyer@bharat.example",
      cc: null,
      topic: "Hours",
      message: "<p>Hours</p>",
      sendEmail: false,
    });
    expect(approval.status).toBe(201);

    const invoiceable = await call(
      "GET",
      `/api/v1/timesheet-invoice/candidates?accountId=2&projectId=${projectId}`,
    );
    expect((invoiceable.body.rows as Row[]).map((row) => row.id)).toEqual([id]);
    const prefill = await call("GET", `/api/v1/timesheet-invoice/prefill?accountId=2&timesheetIds=${id}`);
    expect(prefill.status).toBe(200);
    expect((prefill.body.lines as Row[]).map((line) => Number(line.quantity))).toEqual([1.5]);
  });

  it("shows approvals' decisions on the timesheet and the timesheet's billable minutes on the invoice", async () => {
    const approvalHours = await call("GET", "/api/v1/project-approvals/2");
    const approvedIds = (approvalHours.body.timesheets as Row[]).map((row) => row.id);
    expect(approvedIds).toEqual([1012, 1017]);
    const approved = await call("GET", "/api/v1/timesheets/1012");
    expect(approved.body.timesheet).toMatchObject({ isApproved: 1 });

    expect((await call("PUT", "/api/v1/timesheets/1013", { timeBillable: 60 })).status).toBe(200);
    const prefill = await call("GET", "/api/v1/timesheet-invoice/prefill?accountId=1&timesheetIds=1013");
    expect((prefill.body.lines as Row[]).map((line) => Number(line.quantity))).toEqual([1]);
  });

  it("keeps each company's projects and hours apart", async () => {
    const projectId = await newProject({ "X-Company-Id": "2" });
    const elsewhere = await call("GET", "/api/v1/timesheets/filter-options");
    expect((elsewhere.body.projects as Row[]).some((row) => row.id === projectId)).toBe(false);
    const there = await call("GET", "/api/v1/timesheets/filter-options", undefined, { "X-Company-Id": "2" });
    expect((there.body.projects as Row[]).some((row) => row.id === projectId)).toBe(true);
  });

  it("takes a running timer off the hours to invoice", async () => {
    const prefill = await call("GET", "/api/v1/timesheet-invoice/prefill?accountId=1&timesheetIds=1100");
    expect(prefill.status).toBe(422);
  });
});
