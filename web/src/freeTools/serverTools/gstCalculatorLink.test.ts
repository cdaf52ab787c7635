import { describe, expect, it } from "vitest";
import { gstCalculatorLink } from "./gstCalculatorLink";

describe("gstCalculatorLink", () => {
  it.each([
    ["18.00", "/gst-calculator?rate=18"],
    [5, "/gst-calculator?rate=5"],
    ["0.25", "/gst-calculator?rate=0.25"],
    ["12.5", "/gst-calculator?rate=12.5"],
  ])("%j links to %s", (rate, link) => {
    expect(gstCalculatorLink(rate)).toBe(link);
  });
});
