import { describe, expect, it } from "vitest";
import { decimalCell, leaveCell, memberName } from "./memberCells";

describe("leaveCell", () => {
  it.each([
    [null, { text: "—", tone: "unknown" }],
    [0, { text: "0", tone: "none" }],
    [2.5, { text: "2.5d", tone: "away" }],
    ["3", { text: "3d", tone: "away" }],
  ])("%j days", (days, cell) => {
    expect(leaveCell(days)).toEqual(cell);
  });
});

describe("decimalCell", () => {
  it.each([
    [40, "40.00"],
    ["32.5", "32.50"],
    [0, "0.00"],
    [null, "—"],
    ["n/a", "—"],
  ])("%j shows %j", (value, shown) => {
    expect(decimalCell(value)).toBe(shown);
  });
});

describe("memberName", () => {
  it.each([
    [{ firstName: "Anna", middleName: null, lastName: "Berg" }, "Anna Berg"],
    [{ firstName: "Anna", middleName: "M", lastName: "Berg" }, "Anna M Berg"],
    [{ firstName: null, middleName: " ", lastName: null }, null],
  ])("%j", (member, name) => {
    expect(memberName(member)).toBe(name);
  });
});
