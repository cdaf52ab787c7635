import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";
import { entrySeed } from "../projects/store.js";
import { mondayOf, shiftDay, todayIso } from "./dates.js";

const { call, url } = signedInServer();

type Row = Record<string, unknown>;
type Cell = { id: number; timeAdded: number; isRunning: number; isApproved: number } | null;
type GridRow = Row & {
  projectId: number;
  taskId: number | null;
  teamId: number | null;
  cells: Record<string, Cell>;
};

const today = todayIso();
const farDay = "2031-06-10";

const entry = (fields: Row = {}) => ({
  dateAdded: farDay,
  projectId: 1,
  taskId: 1,
  teamId: 1,
  billingType: "day",
  timeAdded: 60,
  ...fields,
});

describe("the seed", () => {
  it("holds six weeks of entries with a running timer today, billed, approved and zero-minute ones", () => {
    const entries = entrySeed("2027-03-18", 0);
    const running = entries.filter((seeded) => seeded.timerStartedAt !== null);
    expect(running.map((seeded) => seeded.date)).toEqual(["2027-03-18"]);
    expect(entries.some((seeded) => seeded.billed)).toBe(true);
    expect(entries.some((seeded) => seeded.approved === true && !seeded.billed)).toBe(true);
    expect(entries.some((seeded) => seeded.minutes === 0)).toBe(true);
    expect(entries.map((seeded) => seeded.date).sort()[0]).toBe("2026-11-02");
    expect(new Set(entries.map((seeded) => seeded.projectId))).toEqual(new Set([1, 2, 3, 5]));
  });
});

describe("timesheets", () => {
  it("answers the week around a date with rows, day cells and totals", async () => {
    const week = await call("GET", `/api/v1/timesheets/weekly?date=${today}`);
    expect(week.status).toBe(200);
    expect(week.body.weekStart).toBe(mondayOf(today));
    expect(week.body.columns).toHaveLength(7);
    const rows = week.body.rows as GridRow[];
    const running = rows.flatMap((row) => Object.values(row.cells)).filter((cell) => cell?.isRunning === 1);
    expect(running).toHaveLength(1);
    const totals = week.body.columnTotals as Record<string, number>;
    expect(Object.values(totals).reduce((sum, value) => sum + value, 0)).toBe(week.body.grandTotal);
  });

  it("creates a week entry that the week grid, the month and the record show", async () => {
    const created = await call("POST", "/api/v1/timesheets", entry({ timeAdded: 90, billingType: "week" }));
    expect(created.status).toBe(201);
    const id = created.body.id as number;
    const week = await call("GET", `/api/v1/timesheets/weekly?date=${farDay}`);
    const row = (week.body.rows as GridRow[]).find((candidate) => candidate.taskId === 1);
    expect(row?.cells[farDay]).toMatchObject({ id, timeAdded: 90, isRunning: 0 });
    expect(row?.accountId).toBe(1);
    const month = await call("GET", "/api/v1/timesheets/monthly?month=2031-06");
    expect(month.body.grandTotal).toBe(90);
    expect((await call("GET", `/api/v1/timesheets/${id}`)).body.timesheet).toMatchObject({
      billingType: "week",
      timeAdded: 90,
      isApproved: 0,
    });
  });

  it("changes only the minutes when a PUT sends only them, and notes when billable time changed", async () => {
    const id = (await call("POST", "/api/v1/timesheets", entry({ noteExternal: "Kick-off" }))).body
      .id as number;
    expect((await call("PUT", `/api/v1/timesheets/${id}`, { timeAdded: 0 })).status).toBe(200);
    const stored = (await call("GET", `/api/v1/timesheets/${id}`)).body.timesheet as Row;
    expect(stored).toMatchObject({
      timeAdded: 0,
      noteExternal: "Kick-off",
      taskId: 1,
      timeBillableModifiedOn: null,
    });
    await call("PUT", `/api/v1/timesheets/${id}`, { timeBillable: 30, isApproved: true });
    const changed = (await call("GET", `/api/v1/timesheets/${id}`)).body.timesheet as Row;
    expect(changed).toMatchObject({ timeBillable: 30, isApproved: 1 });
    expect(changed.timeBillableModifiedOn).toEqual(expect.any(String));
  });

  it.each([
    [{ taskId: 4 }, "taskId"],
    [{ teamId: 99 }, "teamId"],
    [{ projectId: 999 }, "projectId"],
    [{ dateAdded: "2031-02-30" }, "dateAdded"],
    [{ timeAdded: -5 }, "timeAdded"],
    [{ timeAdded: 1.5 }, "timeAdded"],
    [{ billingType: "year" }, "billingType"],
  ])("refuses %o with an error on %s", async (fields, field) => {
    const answer = await call("POST", "/api/v1/timesheets", entry(fields));
    expect(answer.status).toBe(422);
    expect(answer.body.errors).toHaveProperty(field);
  });

  it("pages a day's entries and names the running entry", async () => {
    for (let index = 0; index < 120; index++) await call("POST", "/api/v1/timesheets", entry());
    const first = await call("GET", `/api/v1/timesheets/daily?date=${farDay}&page=3&pageSize=50`);
    expect(first.body.pagination).toEqual({ page: 3, pageSize: 50, total: 120 });
    expect(first.body.rows).toHaveLength(20);
    const todays = await call("GET", `/api/v1/timesheets/daily?date=${today}&page=1&pageSize=50`);
    const running = (todays.body.rows as Row[]).find((row) => row.runningStatus === 1);
    expect(todays.body.runningTimesheetId).toBe(running?.id);
  });

  it("runs one timer at a time and folds its time in when stopped", async () => {
    const id = (await call("POST", "/api/v1/timesheets", entry({ dateAdded: today }))).body.id as number;
    const before = (await call("GET", `/api/v1/timesheets/daily?date=${today}&page=1&pageSize=50`)).body
      .runningTimesheetId as number;
    expect((await call("POST", `/api/v1/timesheets/${id}/timer/start`)).status).toBe(200);
    const after = await call("GET", `/api/v1/timesheets/daily?date=${today}&page=1&pageSize=50`);
    expect(after.body.runningTimesheetId).toBe(id);
    const earlier = (after.body.rows as Row[]).find((row) => row.id === before);
    expect(earlier).toMatchObject({ runningStatus: 0, timeAdded: 60 });
    expect((await call("POST", `/api/v1/timesheets/${id}/timer/stop`)).status).toBe(200);
    expect((await call("POST", `/api/v1/timesheets/${id}/timer/stop`)).status).toBe(409);
  });

  it("copies the latest day with entries, once", async () => {
    const target = shiftDay(today, 30);
    const copied = await call("POST", "/api/v1/timesheets/copy-recent-day", { date: target });
    expect(copied.body).toMatchObject({ status: true });
    const day = await call("GET", `/api/v1/timesheets/daily?date=${target}&page=1&pageSize=50`);
    expect((day.body.rows as Row[]).every((row) => row.runningStatus === 0 && row.isBilled === 0)).toBe(true);
    expect((day.body.pagination as Row).total).toBeGreaterThan(0);
    const again = await call("POST", "/api/v1/timesheets/copy-recent-day", { date: target });
    expect(again.body).toMatchObject({ status: false });
    const none = await call("POST", "/api/v1/timesheets/copy-recent-month", { month: "2001-01" });
    expect(none.body).toEqual({ status: false, message: "No recent timesheet found." });
  });

  it("lists the entries that need correcting, filtered and searched", async () => {
    const all = await call("GET", "/api/v1/timesheet-corrections");
    const rows = all.body.timesheets as Row[];
    expect(rows.some((row) => row.timeAdded === 0)).toBe(true);
    expect(rows.some((row) => row.taskName === null && row.projectName === "ERP roll-out")).toBe(true);
    expect(all.body.customers).toHaveLength(3);
    const dates = rows.map((row) => row.dateAdded as string);
    expect(dates).toEqual([...dates].sort().reverse());
    const acme = (await call("GET", "/api/v1/timesheet-corrections?accountId=1")).body.timesheets as Row[];
    expect(acme.every((row) => row.accountName === "Acme Retail GmbH")).toBe(true);
    const found = (await call("GET", "/api/v1/timesheet-corrections?search=erp")).body.timesheets as Row[];
    expect(found.length).toBeGreaterThan(0);
    expect(found.every((row) => row.projectName === "ERP roll-out")).toBe(true);
  });

  it("gives a project's tasks and teams, and 404 for an unknown project or entry", async () => {
    const teams = [
      { id: 1, name: "Delivery" },
      { id: 2, name: "Support desk" },
    ];
    expect((await call("GET", "/api/v1/timesheets/project-options/2")).body).toEqual({
      tasks: [
        { id: 2, name: "Development" },
        { id: 4, name: "Support" },
      ],
      teams,
    });
    expect((await call("GET", "/api/v1/timesheets/project-options/3")).body).toEqual({
      tasks: [
        { id: 1, name: "Design" },
        { id: 3, name: "Project management" },
      ],
      teams,
    });
    expect((await call("GET", "/api/v1/timesheets/project-options/999")).status).toBe(404);
    expect((await call("DELETE", "/api/v1/timesheets/99999")).status).toBe(404);
  });

  it("records deletions on the timeline, and a reset brings the seed back", async () => {
    const id = (await call("POST", "/api/v1/timesheets", entry())).body.id as number;
    expect((await call("DELETE", `/api/v1/timesheets/${id}`)).status).toBe(200);
    expect((await call("GET", `/api/v1/timesheets/${id}`)).status).toBe(404);
    const timeline = (await call("GET", "/api/v1/timeline")).body.timelines as Row[];
    expect(timeline[0]).toMatchObject({ title: "Time entry deleted", detail: "Web shop relaunch · Design" });
    await fetch(url("/__test/reset"), { method: "POST" });
    expect((await call("GET", "/api/v1/timeline")).body.timelines).toHaveLength(3);
  });

  it("answers 401 without a session", async () => {
    expect((await fetch(url("/api/v1/timesheets/weekly"))).status).toBe(401);
  });
});
