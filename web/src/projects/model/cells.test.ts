import { describe, expect, it } from "vitest";
import { amountCell } from "./cells";

describe("amountCell", () => {
  it.each([
    ["0", "—"],
    [0, "—"],
    ["12.5", "12.50"],
    [1234.5, "1,234.50"],
    [null, "—"],
    ["", "—"],
    ["n/a", "—"],
    ["12abc", "—"],
  ])("%j shows %j", (value, shown) => {
    expect(amountCell(value)).toBe(shown);
  });
});
