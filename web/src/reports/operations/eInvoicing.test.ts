import { describe, expect, it } from "vitest";
import { averageMinutes, successRateLine, transactionStatusClass } from "./eInvoicing";

describe("e-invoicing figures", () => {
  it.each([
    [-2.345, "-2.3% vs prev 30d"],
    [1.2, "+1.2% vs prev 30d"],
    [0, "vs prev 30d"],
    [null, "vs prev 30d"],
  ])("a delta of %j reads %s", (delta, line) => {
    expect(successRateLine(delta)).toBe(line);
  });

  it.each([
    [96, "1.6 min"],
    [0, "—"],
    [null, "—"],
  ])("%j seconds read %s", (seconds, text) => {
    expect(averageMinutes(seconds)).toBe(text);
  });

  it.each([
    ["completed", "text-bg-success"],
    ["error", "text-bg-danger"],
    ["start", "text-bg-secondary"],
    ["in_progress", "text-bg-warning"],
    ["queued", "text-bg-secondary"],
  ])("%s is %s", (status, tone) => {
    expect(transactionStatusClass(status)).toBe(tone);
  });
});
