import { describe, expect, it } from "vitest";
import { batchesOf, summarizeFinalize, type BulkFinalizeResult } from "./bulkFinalize";

const result = (id: string, outcome: string, warning: string | null = null): BulkFinalizeResult => ({
  id,
  outcome,
  documentNumber: null,
  reason: "",
  warning,
});

describe("finalize batches", () => {
  it.each([
    [25, [10, 10, 5]],
    [10, [10]],
    [11, [10, 1]],
    [1, [1]],
  ])("%i ids make batches of %j", (count, sizes) => {
    const ids = Array.from({ length: count }, (_unused, index) => String(index));
    const batches = batchesOf(ids);
    expect(batches.map((batch) => batch.length)).toEqual(sizes);
    expect(batches.flat()).toEqual(ids);
  });
});

describe("the finalize report", () => {
  it.each([
    ["mixed", [result("1", "finalized"), result("2", "failed"), result("3", "skipped")], 1, ["2", "3"], 0],
    [
      "unknown outcomes count as not finalized",
      [result("1", "queued"), result("2", "skipped")],
      0,
      ["1", "2"],
      0,
    ],
    [
      "warnings only on finalized ones",
      [result("1", "finalized", "No e-mail"), result("2", "failed", "x"), result("3", "finalized", "")],
      2,
      ["2"],
      1,
    ],
  ])("%s", (_name, results, finalized, others, warnings) => {
    const summary = summarizeFinalize(results);
    expect(summary.finalized).toBe(finalized);
    expect(summary.notFinalized.map((entry) => entry.id)).toEqual(others);
    expect(summary.warnings).toBe(warnings);
  });
});
