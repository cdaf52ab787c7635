import { describe, expect, it } from "vitest";
import { costCenterParentChoices } from "./costCenterParents";

// OPS ─ WH ─ APOLLO, SAL ─ NORTH, and a loop left by older data: X ─ Y ─ X.
const centers = [
  { id: "ops", parentCostCenterId: null },
  { id: "sal", parentCostCenterId: null },
  { id: "wh", parentCostCenterId: "ops" },
  { id: "north", parentCostCenterId: "sal" },
  { id: "apollo", parentCostCenterId: "wh" },
  { id: "x", parentCostCenterId: "y" },
  { id: "y", parentCostCenterId: "x" },
];

describe("costCenterParentChoices", () => {
  it.each([
    [null, ["ops", "sal", "wh", "north", "apollo", "x", "y"]],
    ["ops", ["sal", "north", "x", "y"]],
    ["wh", ["ops", "sal", "north", "x", "y"]],
    ["apollo", ["ops", "sal", "wh", "north", "x", "y"]],
    ["sal", ["ops", "wh", "apollo", "x", "y"]],
    ["x", ["ops", "sal", "wh", "north", "apollo"]],
  ])("a centre %s may sit below %j", (id, expected) => {
    expect(costCenterParentChoices(centers, id).map((center) => center.id)).toEqual(expected);
  });
});
