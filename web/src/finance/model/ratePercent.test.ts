import { describe, expect, it } from "vitest";
import { formatRatePercent } from "./ratePercent";

describe("formatRatePercent", () => {
  it.each([
    [21, "21%"],
    [5.5, "5.5%"],
    [0.123456, "0.12346%"],
    ["9.000", "9%"],
    [0, "0%"],
    [null, "—"],
    ["", "—"],
    ["n/a", "n/a"],
  ])("%j → %s", (value, expected) => {
    expect(formatRatePercent(value)).toBe(expected);
  });
});
