import { describe, expect, it } from "vitest";
import { formatMinutes } from "./minutes";

describe("formatMinutes", () => {
  it.each([
    [90, "1h 30m"],
    [120, "2h"],
    [45, "45m"],
    [59, "59m"],
    [60, "1h"],
    [61, "1h 1m"],
    [0, "—"],
    [null, "—"],
    [undefined, "—"],
  ])("%j minutes read %j", (minutes, text) => {
    expect(formatMinutes(minutes)).toBe(text);
  });
});
