import { describe, expect, it } from "vitest";
import { parentChoices, pickerName } from "./people";

// 1 ─ 2 ─ 3 ─ 5
//  └─ 4
const tree = [
  { id: "1", parentDepartmentId: null },
  { id: "2", parentDepartmentId: "1" },
  { id: "3", parentDepartmentId: "2" },
  { id: "4", parentDepartmentId: "1" },
  { id: "5", parentDepartmentId: "3" },
];

describe("parent choices of a department", () => {
  it.each([
    [null, ["1", "2", "3", "4", "5"]],
    ["1", []],
    ["2", ["1", "4"]],
    ["3", ["1", "2", "4"]],
    ["5", ["1", "2", "3", "4"]],
  ])("for %s leaves out itself and everything below it", (id, expected) => {
    expect(parentChoices(tree, id).map((department) => department.id)).toEqual(expected);
  });

  it("ends on a stored cycle instead of looping", () => {
    const looped = [
      { id: "a", parentDepartmentId: "b" },
      { id: "b", parentDepartmentId: "a" },
      { id: "c", parentDepartmentId: null },
    ];
    expect(parentChoices(looped, "a").map((department) => department.id)).toEqual(["c"]);
  });
});

describe("names in HR pickers", () => {
  it.each([
    [{ id: "7", name: "Ann Lee", employeeNumber: "E-7" }, "Ann Lee"],
    [{ id: "7", name: "", employeeNumber: "E-7" }, "E-7"],
    [{ id: "7", name: null, employeeNumber: null }, "7"],
  ])("%o shows as %s", (employee, expected) => {
    expect(pickerName(employee)).toBe(expected);
  });
});
