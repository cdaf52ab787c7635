import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";
import { LOG_LIMIT } from "./routes.js";

const { call, url } = signedInServer();

type LogRow = {
  id: number;
  type: string;
  accountName: string | null;
  detail: string | null;
  outcome: string | null;
};

describe("activity logging", () => {
  it("logs a meeting with its fields as texts and answers it under the kind's date field", async () => {
    const answer = await call("POST", "/api/v1/crm/meeting/activities", {
      accountId: 2,
      accountContactId: 2,
      date: "2026-03-04T09:30",
      notes: null,
      duration: "",
      meetingOutcome: "",
    });
    expect(answer.status).toBe(201);
    expect(answer.body).toMatchObject({
      accountId: 2,
      accountContactId: 2,
      meetingDate: "2026-03-04 09:30:00",
      duration: "",
      meetingOutcome: "",
      notes: null,
    });
    const edited = await call("PUT", `/api/v1/crm/meeting/${answer.body.id as number}`, {
      accountId: 2,
      accountContactId: null,
      date: "2026-03-04T10:00",
      notes: "Agenda agreed",
      duration: "30",
      meetingOutcome: "held",
    });
    expect(edited.body).toMatchObject({
      meetingDate: "2026-03-04 10:00:00",
      accountContactId: null,
      duration: "30",
    });
  });

  it.each([
    [{ accountId: 9999, date: "2026-03-04T09:30" }, "accountId"],
    [{ accountId: 1, date: "" }, "date"],
    [{ accountId: 1, date: "2026-03-04T09:30", notes: "x".repeat(5001) }, "notes"],
    [{ accountId: 1, date: "2026-03-04T09:30", accountContactId: 99999 }, "accountContactId"],
  ])("refuses %o with an error on %s", async (body, field) => {
    const answer = await call("POST", "/api/v1/crm/call/activities", body);
    expect(answer.status).toBe(422);
    expect(answer.body.errors).toHaveProperty(field);
  });

  it("answers 404 for an unknown kind and an unknown activity", async () => {
    expect((await call("POST", "/api/v1/crm/fax/activities", { accountId: 1 })).status).toBe(404);
    expect((await call("DELETE", "/api/v1/crm/call/999999")).status).toBe(404);
  });

  it("lists the log of a period and kind with its detail and outcome labels", async () => {
    const answer = await call("GET", "/api/v1/crm/activities?days=90&type=meeting");
    const rows = answer.body.rows as LogRow[];
    expect(rows.length).toBeGreaterThan(0);
    expect(rows.every((row) => row.type === "meeting")).toBe(true);
    expect(rows[0]).toMatchObject({ outcome: "Held" });
    expect(rows[0]?.accountName).toBeTruthy();
    expect(answer.body.truncated).toBe(false);
  });

  it(`caps the log at ${LOG_LIMIT} and says so`, async () => {
    const today = new Date().toISOString().slice(0, 16);
    for (let index = 0; index < LOG_LIMIT; index += 1) {
      await call("POST", "/api/v1/crm/sms/activities", { accountId: 1, date: today });
    }
    const answer = await call("GET", "/api/v1/crm/activities?days=7");
    expect((answer.body.rows as LogRow[]).length).toBe(LOG_LIMIT);
    expect(answer.body.truncated).toBe(true);
  });

  it("answers 401 without a session", async () => {
    expect((await fetch(url("/api/v1/crm/activities"))).status).toBe(401);
  });
});
