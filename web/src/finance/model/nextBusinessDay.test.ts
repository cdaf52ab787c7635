import { describe, expect, it } from "vitest";
import { nextBusinessDay } from "./nextBusinessDay";

describe("nextBusinessDay", () => {
  it.each([
    ["Monday", new Date(2026, 11, 14), "2026-12-15"],
    ["Thursday", new Date(2026, 11, 17), "2026-12-18"],
    ["Friday", new Date(2026, 11, 18), "2026-12-21"],
    ["Saturday", new Date(2026, 11, 19), "2026-12-21"],
    ["Sunday", new Date(2026, 11, 20), "2026-12-21"],
    ["Thursday, 31 December", new Date(2026, 11, 31), "2027-01-01"],
  ])("after a %s comes %s", (_, today, expected) => {
    expect(nextBusinessDay(today)).toBe(expected);
  });
});
