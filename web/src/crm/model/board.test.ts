import { describe, expect, it } from "vitest";
import { boardColumns, nextStageSequence, type BoardOpportunity, type Pipeline } from "./board";

const stage = (id: string, sequence: number, probabilityPct: number, end?: "won" | "lost") => ({
  id,
  name: `Stage ${id}`,
  sequence,
  probabilityPct,
  isWon: end === "won",
  isLost: end === "lost",
});
const pipeline: Pipeline = {
  id: "1",
  name: "Sales",
  isDefault: true,
  stages: [stage("won", 3, 100, "won"), stage("open", 1, 25), stage("lost", 4, 0, "lost")],
};
const deal = (
  id: string,
  stageId: string,
  amount: number,
  probabilityPct: number,
  status = "open",
  name = `Deal ${id}`,
): BoardOpportunity => ({
  id,
  name,
  stageId,
  status,
  amount,
  currency: "EUR",
  probabilityPct,
  expectedCloseDate: null,
});

describe("boardColumns", () => {
  const deals = [
    deal("a", "open", 1000, 25, "open", "ACME renewal"),
    deal("b", "open", 500, 50),
    deal("c", "open", 900, 100, "won"),
    deal("d", "open", 300, 0, "lost"),
    deal("e", "won", 2500, 100, "won"),
    deal("f", "lost", 700, 0, "lost"),
  ];

  it("orders columns by sequence; closing stages list closed deals, open stages hide them", () => {
    const columns = boardColumns(pipeline, deals, "");
    expect(columns.map((column) => column.stage.id)).toEqual(["open", "won", "lost"]);
    expect(columns.map((column) => column.opportunities.map((shown) => shown.id))).toEqual([
      ["a", "b"],
      ["e"],
      ["f"],
    ]);
  });

  it("sums 1,000 at 25 % and 500 at 50 % to 1,500 weighted ≈ 500", () => {
    expect(boardColumns(pipeline, deals, "")[0]).toMatchObject({ total: 1500, weighted: 500 });
  });

  it.each([
    [" acme ", ["a"]],
    ["ACME", ["a"]],
    ["nothing", []],
  ])("search %j keeps %j", (search, ids) => {
    expect(boardColumns(pipeline, deals, search)[0]?.opportunities.map((shown) => shown.id)).toEqual(ids);
  });
});

it.each([
  [[], 1],
  [[{ sequence: 1 }, { sequence: 2 }, { sequence: 5 }], 6],
])("the stage after %j gets %i", (stages, next) => {
  expect(nextStageSequence(stages)).toBe(next);
});
