import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call, fetchFile, url } = signedInServer();

type Row = Record<string, unknown>;
const june = "fromDate=2031-06-01&toDate=2031-06-30";

async function logOnNewProject(minutes: number[]): Promise<number> {
  const created = await call("POST", "/api/v1/projects", {
    projectName: "Store fit-out",
    accountId: 2,
    projectStatus: "active",
    projectType: "time_material",
    invoiceMethod: "project_hour",
    projectHourlyRate: 80,
    budgetType: "total_project_hours",
    projectBudgetHrs: 1,
    timeFrame: false,
    tasks: [{ taskId: 1, isBillable: true, taskBudget: null, taskHourlyRate: null }],
  });
  const projectId = created.body.id as number;
  for (const [index, timeAdded] of minutes.entries())
    await call("POST", "/api/v1/timesheets", {
      dateAdded: `2031-06-${String(10 + index)}`,
      projectId,
      taskId: 1,
      teamId: 1,
      timeAdded,
    });
  return projectId;
}

describe("the timesheet and project reports", () => {
  it("count the hours logged on the timesheet for the project and period asked for", async () => {
    const projectId = await logOnNewProject([60, 30]);
    const times = await call("GET", `/api/v1/report/timesheets?${june}&projectId=${projectId}`);
    expect(times.status).toBe(200);
    expect(times.body.chartData).toEqual({ labels: ["2031-06"], values: [1.5] });
    expect(times.body.people).toEqual([{ id: 1, name: "Dana Demo", minutes: 90, tasks: 1, projects: 1 }]);
    expect(times.body.projects).toContainEqual({ id: projectId, name: "Store fit-out" });

    const report = await call("GET", `/api/v1/report/projects?${june}`);
    expect(report.body).toMatchObject({ projectCount: 1, projectHours: 90, teamMembers: 1 });
    expect(report.body.projectRows).toEqual([
      expect.objectContaining({
        id: projectId,
        customer: "Bharat Traders",
        periodMinutes: 90,
        totalMinutes: 90,
        budgetHours: 1,
        status: "active",
      }),
    ]);
    expect(report.body.statusCounts).toEqual([{ status: "active", count: 1 }]);
    expect(report.body.chartData).toEqual({ labels: ["2031-06"], values: [120] });
    expect(report.body.outstanding).toBe(120);
  });

  it("leave out other periods and projects", async () => {
    const projectId = await logOnNewProject([45]);
    const empty = await call("GET", `/api/v1/report/projects?fromDate=2031-08-01&toDate=2031-08-31`);
    expect(empty.body).toMatchObject({ projectCount: 0, projectHours: 0, projectRows: [], statusCounts: [] });
    const other = await call("GET", `/api/v1/report/timesheets?${june}&projectId=1`);
    expect(other.body.people).toEqual([]);
    const seeded = await call("GET", "/api/v1/report/projects?fromDate=2026-11-01&toDate=2026-11-30");
    const ids = (seeded.body.projectRows as Row[]).map((row) => row.id);
    expect(ids).toEqual(expect.arrayContaining([1, 2, 3, 5]));
    expect(ids).not.toContain(projectId);
  });

  it.each([
    ["timesheets", "timesheets-2031-06-01-2031-06-30.csv", "Store fit-out"],
    ["projects", "projects-2031-06-01-2031-06-30.csv", "Store fit-out"],
  ])("export %s as a named file", async (name, fileName, text) => {
    await logOnNewProject([125]);
    const response = await fetchFile(`/api/v1/report/${name}/export?${june}`);
    expect(response.status).toBe(200);
    expect(response.headers.get("content-disposition")).toBe(`attachment; filename="${fileName}"`);
    expect(await response.text()).toContain(text);
  });

  it("answers 401 without a session", async () => {
    expect((await fetch(url("/api/v1/report/projects"))).status).toBe(401);
  });
});
