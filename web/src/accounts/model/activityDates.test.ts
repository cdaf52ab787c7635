import { afterEach, describe, expect, it } from "vitest";
import { localInputToWire, wireToDate, wireToLocalInput, wireToOptionalInput } from "./activityDates";

const zoneAtStart = process.env.TZ;
afterEach(() => {
  process.env.TZ = zoneAtStart;
});

describe("activity dates between the wire (UTC) and the input (local time)", () => {
  it.each([
    ["Asia/Kolkata", "2026-03-04 09:30:00", "2026-03-04T15:00"],
    ["Asia/Kolkata", "2026-03-04T20:00", "2026-03-05T01:30"],
    ["America/New_York", "2026-01-15T14:00", "2026-01-15T09:00"],
    ["America/New_York", "2026-07-15T14:00", "2026-07-15T10:00"],
    ["America/New_York", "2026-07-15T14:00:00Z", "2026-07-15T10:00"],
    ["UTC", "2026-07-15T14:00", "2026-07-15T14:00"],
  ])("in %s shows %s as %s and sends it back unchanged", (zone, wire, local) => {
    process.env.TZ = zone;
    expect(wireToLocalInput(wire)).toBe(local);
    expect(localInputToWire(local)).toBe(wireToDate(wire)?.toISOString().slice(0, 16));
  });

  it("starts an empty or unreadable date at the given moment, and keeps optional ones empty", () => {
    process.env.TZ = "Asia/Kolkata";
    const now = new Date(Date.UTC(2026, 2, 4, 6, 15));
    expect(wireToLocalInput("", now)).toBe("2026-03-04T11:45");
    expect(wireToLocalInput("next week", now)).toBe("2026-03-04T11:45");
    expect(wireToOptionalInput(null)).toBe("");
    expect(localInputToWire("")).toBe("");
  });
});
