import { describe, expect, it } from "vitest";
import {
  canSaveEvent,
  emptyEventForm,
  eventSourceClass,
  localInputToIso,
  timeRangeLabel,
  toLocalInput,
  upcomingEvents,
} from "./calendar";

const now = new Date(2026, 2, 10, 12, 0);
const hours = (count: number) => new Date(now.getTime() + count * 3_600_000).toISOString();

describe("upcomingEvents", () => {
  it("keeps events going on or to come, soonest first, at most five", () => {
    const events = [
      { id: "later", start: hours(30), end: null },
      { id: "ended an hour ago", start: hours(-3), end: hours(-1) },
      { id: "yesterday to tomorrow", start: hours(-24), end: hours(24) },
      { id: "no start", start: null, end: hours(5) },
      { id: "soon", start: hours(1), end: hours(2) },
      { id: "a", start: hours(40), end: null },
      { id: "b", start: hours(50), end: null },
      { id: "c", start: hours(60), end: null },
    ];
    expect(upcomingEvents(events, now).map((event) => event.id)).toEqual([
      "yesterday to tomorrow",
      "soon",
      "later",
      "a",
      "b",
    ]);
  });

  it.each([
    ["starting now without an end", hours(0), null, true],
    ["started an hour ago without an end", hours(-1), null, false],
  ])("%s", (_case, start, end, kept) => {
    expect(upcomingEvents([{ start, end }], now)).toHaveLength(kept ? 1 : 0);
  });
});

describe("selection texts", () => {
  it("turns a three-day selection into midnight-to-midnight local texts", () => {
    const start = new Date(2026, 2, 3);
    const end = new Date(2026, 2, 6);
    expect([toLocalInput(start), toLocalInput(end)]).toEqual(["2026-03-03T00:00", "2026-03-06T00:00"]);
  });

  it.each([
    ["", null],
    ["2026-03-03T09:30", new Date(2026, 2, 3, 9, 30).toISOString()],
  ])("sends %j as %j", (text, iso) => {
    expect(localInputToIso(text)).toBe(iso);
  });
});

describe("sidebar texts", () => {
  it.each([
    [new Date(2026, 2, 3, 9).toISOString(), new Date(2026, 2, 3, 10, 30).toISOString(), "09:00 – 10:30"],
    [new Date(2026, 2, 3, 9).toISOString(), null, "09:00"],
    [null, null, ""],
  ])("shows %s to %s as %j", (start, end, label) => {
    expect(timeRangeLabel(start, end)).toBe(label);
  });

  it.each([
    [null, "qv-cal-own"],
    ["task", "qv-cal-task"],
    ["invoice", "qv-cal-document"],
  ])("gives the source %s the class %s", (module, className) => {
    expect(eventSourceClass(module)).toBe(className);
  });
});

describe("canSaveEvent", () => {
  it.each([
    ["a title of blanks", { title: "   ", start: "2026-03-03T09:00" }, false],
    ["no start", { title: "Call", start: "" }, false],
    ["a title and a start", { title: "Call", start: "2026-03-03T09:00" }, true],
  ])("%s", (_case, fields, expected) => {
    expect(canSaveEvent({ ...emptyEventForm, ...fields })).toBe(expected);
  });
});
