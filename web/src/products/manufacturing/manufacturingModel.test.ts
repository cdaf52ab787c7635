import { describe, expect, it } from "vitest";
import {
  addComponents,
  canLogHours,
  componentsBody,
  countOrOne,
  isFullyConsumed,
  loggableHours,
  moveOperation,
  numberOrZero,
  operationsBody,
  operationsSummary,
  productLabel,
  quantityText,
  showsSettlement,
  workOrderActions,
  workOrderStatusText,
} from "./manufacturingModel";

describe("BOM numbers", () => {
  it.each([
    ["", 1],
    ["0", 1],
    ["abc", 1],
    ["  ", 1],
    ["3", 3],
    ["2.5", 2.5],
  ])("version or output %j is sent as %j", (typed, sent) => {
    expect(countOrOne(typed)).toBe(sent);
  });

  it.each([
    ["", 0],
    ["x", 0],
    ["12.5", 12.5],
    ["0", 0],
  ])("an amount typed %j is sent as %j", (typed, sent) => {
    expect(numberOrZero(typed)).toBe(sent);
  });
});

describe("BOM components", () => {
  const lamp = { componentProductId: 1, name: "Desk lamp", quantityPer: "2", scrapPct: "5" };

  it("adds a product once at 1 per batch and no scrap, and keeps existing lines as typed", () => {
    const lines = addComponents([lamp], [{ id: 9, name: "Paper" }, { id: "1" }, { id: 9, name: "Paper" }]);
    expect(lines).toEqual([lamp, { componentProductId: 9, name: "Paper", quantityPer: "1", scrapPct: "0" }]);
  });

  it("sends the typed numbers as numbers, 0 when not a number", () => {
    expect(
      componentsBody([lamp, { ...lamp, componentProductId: 2, quantityPer: "", scrapPct: "x" }]),
    ).toEqual([
      { componentProductId: 1, quantityPer: 2, scrapPct: 5 },
      { componentProductId: 2, quantityPer: 0, scrapPct: 0 },
    ]);
  });
});

describe("routing operations", () => {
  const rows = ["cut", "weld", "paint"];

  it.each([
    [0, -1, ["cut", "weld", "paint"]],
    [1, -1, ["weld", "cut", "paint"]],
    [1, 1, ["cut", "paint", "weld"]],
    [2, 1, ["cut", "weld", "paint"]],
  ] as const)("moving row %i by %i gives %j", (index, direction, expected) => {
    expect(moveOperation(rows, index, direction)).toEqual(expected);
  });

  it("sends name, work center and hours per operation in the rows' order", () => {
    const moved = moveOperation(
      [
        { key: 1, name: "Assemble", workCenterId: "1", standardHours: "0.5" },
        { key: 2, name: "Pack", workCenterId: null, standardHours: "" },
      ],
      1,
      -1,
    );
    expect(operationsBody(moved)).toEqual([
      { name: "Pack", workCenterId: null, standardHours: 0 },
      { name: "Assemble", workCenterId: "1", standardHours: 0.5 },
    ]);
  });

  it.each([
    [[], "—"],
    [[{ name: "Cut" }], "Cut"],
    [[{ name: "Cut" }, { name: "Weld" }], "Cut → Weld"],
  ])("operations %j read %j", (operations, text) => {
    expect(operationsSummary(operations)).toBe(text);
  });
});

describe("work orders", () => {
  it.each([
    ["planned", ["release"], false, false],
    ["released", ["consume", "complete"], true, false],
    ["in_progress", ["consume", "complete"], true, false],
    ["done", ["close"], true, true],
    ["closed", [], false, true],
  ])("%s offers %j; logs hours: %s; shows relief and variance: %s", (status, actions, logs, settles) => {
    expect(workOrderActions(status)).toEqual(actions);
    expect(canLogHours(status)).toBe(logs);
    expect(showsSettlement(status)).toBe(settles);
  });

  it("reads a status with its first underscore as a blank", () => {
    expect(workOrderStatusText("in_progress")).toBe("in progress");
  });

  it.each([
    ["", null],
    ["0", null],
    ["-1", null],
    ["abc", null],
    ["1.5", 1.5],
  ])("hours typed %j log %j", (typed, hours) => {
    expect(loggableHours(typed)).toBe(hours);
  });

  const names = new Map([["1", "Desk lamp"]]);
  it.each([
    [1, "Desk lamp"],
    ["1", "Desk lamp"],
    [777, "777"],
    [null, "—"],
  ])("product %j shows as %j", (productId, label) => {
    expect(productLabel(names, productId)).toBe(label);
  });

  it.each([
    [10, 10, true],
    [10, 12, true],
    [10, 9.5, false],
  ])("required %d, consumed %d: fully consumed %s", (requiredQuantity, consumedQuantity, full) => {
    expect(isFullyConsumed({ requiredQuantity, consumedQuantity })).toBe(full);
  });
});

describe("quantities", () => {
  it.each([
    [10, "10"],
    [10.5, "10.5"],
    [0.125, "0.125"],
    [1 / 3, "0.3333"],
    [1234.5, "1,234.5"],
  ])("%d reads %j", (value, text) => {
    expect(quantityText(value)).toBe(text);
  });
});
