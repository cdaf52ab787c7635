import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call, url } = signedInServer();

type Row = { id: number; subject: string; status: string; isOverdue: boolean; assignedToName: string | null };
const task = (fields: Record<string, unknown> = {}) => ({
  subject: "Call back",
  type: null,
  priority: "medium",
  status: "in_progress",
  description: "",
  dateStart: null,
  dateDue: null,
  userAssignedId: null,
  userOwnerId: null,
  label: "",
  reminderDueTime: "",
  sendEmail: false,
  ...fields,
});

describe("tasks", () => {
  it("creates a task for an account, loads it with its options and lists it under the account", async () => {
    const created = await call("POST", "/api/v1/tasks/customer/1", task({ dateDue: "2026-05-01T10:00" }));
    expect(created.status).toBe(201);
    const loaded = await call("GET", `/api/v1/tasks/task/${created.body.id as number}`);
    expect(loaded.body).toMatchObject({
      module: "customer",
      accountId: 1,
      accountName: "Acme Retail GmbH",
      task: { subject: "Call back", dateDue: "2026-05-01T10:00", type: null },
    });
    expect(loaded.body.statusOptions).toBeDefined();
    const list = await call("GET", "/api/v1/tasks/customer/1");
    expect((list.body.tasks as Row[]).some((row) => row.id === created.body.id)).toBe(true);
  });

  it.each([
    [
      { userAssignedId: "3", sendEmail: true },
      { emailSent: false, emailSkippedReason: "no-recipient" },
    ],
    [{ userAssignedId: "1", sendEmail: true }, { emailSent: true }],
  ])("answers what happened to the e-mail for %o", async (fields, outcome) => {
    expect((await call("POST", "/api/v1/tasks/supplier/3", task(fields))).body).toMatchObject(outcome);
  });

  it.each([
    [{ subject: " " }, "subject"],
    [{ dateDue: "tomorrow" }, "dateDue"],
    [{ userAssignedId: "99" }, "userAssignedId"],
  ])("refuses %o with an error on %s", async (fields, field) => {
    const answer = await call("POST", "/api/v1/tasks/customer/1", task(fields));
    expect(answer.status).toBe(422);
    expect(answer.body.errors).toHaveProperty(field);
  });

  it("answers 404 for an unknown task, module or account", async () => {
    expect((await call("GET", "/api/v1/tasks/task/99999")).body).toMatchObject({
      message: "Task not found.",
    });
    expect((await call("GET", "/api/v1/tasks/task/99999")).status).toBe(404);
    expect((await call("GET", "/api/v1/tasks/partner/1")).status).toBe(404);
    expect((await call("GET", "/api/v1/tasks/customer/9999/form-options")).status).toBe(404);
  });

  it("filters the company-wide list by assignee, status and due date", async () => {
    const mine = (await call("GET", "/api/v1/tasks?assigned=me&status=open&due=any")).body.tasks as Row[];
    expect(mine.length).toBeGreaterThan(0);
    expect(mine.every((row) => row.assignedToName === "Dana Demo" && row.status !== "done")).toBe(true);
    const overdue = (await call("GET", "/api/v1/tasks?assigned=all&status=all&due=overdue")).body
      .tasks as Row[];
    expect(overdue.length).toBeGreaterThan(0);
    expect(overdue.every((row) => row.isOverdue)).toBe(true);
    const done = (await call("GET", "/api/v1/tasks?assigned=all&status=done")).body.tasks as Row[];
    expect(done.every((row) => row.status === "done")).toBe(true);
    const found = (await call("GET", "/api/v1/tasks?assigned=all&status=all&search=CHASE")).body
      .tasks as Row[];
    expect(found.length).toBeGreaterThan(0);
    expect(found.every((row) => row.subject.startsWith("Chase"))).toBe(true);
  });

  it("records changes in the history and lets only the author change a comment", async () => {
    expect((await call("PUT", "/api/v1/tasks/task/1", task({ status: "done" }))).status).toBe(200);
    const activity = await call("GET", "/api/v1/tasks/task/1/activity");
    expect(activity.body.currentUserId).toBe("1");
    expect(activity.body.history).toContainEqual(expect.objectContaining({ event: "status", new: "done" }));
    // Comment 2 is the colleague's.
    expect((await call("PUT", "/api/v1/tasks/task/1/comments/2", { comment: "Mine now" })).status).toBe(403);
    expect((await call("DELETE", "/api/v1/tasks/task/1/comments/1")).status).toBe(200);
    expect((await call("POST", "/api/v1/tasks/task/1/comments", { comment: " " })).status).toBe(422);
  });

  it("answers 401 without a session", async () => {
    expect((await fetch(url("/api/v1/tasks"))).status).toBe(401);
  });
});
