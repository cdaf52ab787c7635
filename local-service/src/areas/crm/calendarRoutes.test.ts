import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

type Event = {
  id: number;
  title: string;
  start: string;
  end: string | null;
  extendedProps: { module: string | null; synced: boolean };
};
const range = () => {
  const from = new Date(Date.now() - 86_400_000).toISOString();
  const to = new Date(Date.now() + 10 * 86_400_000).toISOString();
  return `/api/v1/calendar-events?start=${encodeURIComponent(from)}&end=${encodeURIComponent(to)}`;
};

describe("calendar events", () => {
  it("lists own, task, document and synced events of a range", async () => {
    const answer = await call("GET", range());
    expect(answer.status).toBe(200);
    const sources = (answer.body as unknown as Event[]).map((event) => [
      event.extendedProps.module,
      event.extendedProps.synced,
    ]);
    expect(sources).toEqual(
      expect.arrayContaining([
        [null, false],
        [null, true],
        ["task", false],
        ["invoice", false],
      ]),
    );
  });

  it("creates, moves and deletes an own event", async () => {
    const created = await call("POST", "/api/v1/calendar-events", {
      title: " Demo ",
      start: new Date(Date.now() + 3_600_000).toISOString(),
      end: null,
      description: "",
      location: null,
      reminderDueTime: "15",
    });
    expect(created.status).toBe(201);
    const id = (created.body as Event).id;
    expect((created.body as Event).title).toBe("Demo");
    const start = new Date(Date.now() + 2 * 86_400_000).toISOString();
    expect((await call("PATCH", `/api/v1/calendar-events/${id}`, { start, end: null })).body).toMatchObject({
      start,
    });
    expect((await call("DELETE", `/api/v1/calendar-events/${id}`)).status).toBe(200);
    expect((await call("GET", range())).body as unknown as Event[]).not.toContainEqual(
      expect.objectContaining({ id }),
    );
  });

  it.each([
    ["a blank title", { title: "  ", start: "2026-01-01T09:00:00Z" }, "title"],
    [
      "an end before the start",
      { title: "X", start: "2026-01-02T09:00:00Z", end: "2026-01-01T09:00:00Z" },
      "end",
    ],
  ])("refuses %s with 422 by field", async (_case, body, field) => {
    const answer = await call("POST", "/api/v1/calendar-events", body);
    expect(answer.status).toBe(422);
    expect(Object.keys(answer.body.errors as object)).toEqual([field]);
  });

  it.each([
    ["a task's due time", 4, 403],
    ["a synced event", 3, 403],
    ["an unknown event", 9999, 404],
  ])("refuses to move %s", async (_case, id, status) => {
    const answer = await call("PATCH", `/api/v1/calendar-events/${id}`, { start: new Date().toISOString() });
    expect(answer.status).toBe(status);
    expect(answer.body.message).toEqual(expect.any(String));
  });

  it("says which calendars are connected and which reminders there are", async () => {
    expect((await call("GET", "/api/v1/calendar-status")).body).toMatchObject({
      isCalendarConnected: true,
      hasGoogle: true,
      hasMs: false,
      reminderOptions: expect.arrayContaining([{ value: "15", label: "15 minutes before" }]),
    });
  });
});
