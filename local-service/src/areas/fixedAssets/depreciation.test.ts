import { describe, expect, it } from "vitest";
import { assetMeasures } from "./scheduleReport.js";
import { monthEnd, straightLine } from "./depreciation.js";
import type { StoredAsset } from "./seed.js";

describe("straight-line depreciation", () => {
  it("writes the cost down to the residual value in equal monthly charges, the last taking the rest", () => {
    const periods = straightLine({
      bookValue: 100_000,
      residualValue: 10_000,
      accumulated: 0,
      periods: 7,
      firstPeriod: "2026-11-15",
    });
    expect(periods.map((period) => period.depreciationAmount)).toEqual([
      12_857, 12_857, 12_857, 12_857, 12_857, 12_857, 12_858,
    ]);
    expect(periods.map((period) => period.periodDate).slice(0, 3)).toEqual([
      "2026-11-30",
      "2026-12-31",
      "2027-01-31",
    ]);
    expect(periods.at(-1)).toMatchObject({ accumulatedDepreciation: 90_000, netBookValue: 10_000 });
  });

  it.each([
    ["2026-01-15", 1, "2026-02-28"],
    ["2024-02-01", 0, "2024-02-29"],
    ["2026-12-31", 1, "2027-01-31"],
  ])("the month end %i months after %s is %s", (date, months, expected) => {
    expect(monthEnd(date, months)).toBe(expected);
  });
});

const asset = (change: Partial<StoredAsset>): StoredAsset => ({
  id: 1,
  code: "A",
  name: "A",
  categoryId: 1,
  acquisitionCost: 12_000,
  residualValue: 0,
  usefulLifeMonths: 12,
  inServiceDate: "2025-07-01",
  acquisitionDate: "2025-07-01",
  status: "active",
  schedule: straightLine({
    bookValue: 12_000,
    residualValue: 0,
    accumulated: 0,
    periods: 12,
    firstPeriod: "2025-07-01",
  }).map((period, index) => ({ ...period, id: index, status: index < 9 ? "posted" : "planned" })),
  revaluations: [],
  disposal: null,
  ...change,
});

describe("schedule report measures", () => {
  it("splits cost and depreciation at the period's start", () => {
    expect(assetMeasures(asset({}), "2026-01-01", "2026-12-31")).toEqual({
      openingCost: 12_000,
      additions: 0,
      revaluations: 0,
      disposalsCost: 0,
      closingCost: 12_000,
      openingAccumulated: 6_000,
      charge: 3_000,
      releasedOnDisposal: 0,
      closingAccumulated: 9_000,
      openingNbv: 6_000,
      closingNbv: 3_000,
    });
  });

  it("counts an asset bought and disposed inside the period as an addition taken out again", () => {
    const measures = assetMeasures(
      asset({
        acquisitionDate: "2026-02-01",
        inServiceDate: "2026-02-01",
        disposal: { date: "2026-06-30", proceeds: 0, disposalType: "scrap" },
      }),
      "2026-01-01",
      "2026-12-31",
    );
    expect(measures).toMatchObject({
      openingCost: 0,
      additions: 12_000,
      disposalsCost: 12_000,
      closingCost: 0,
      releasedOnDisposal: measures?.charge,
      closingAccumulated: 0,
      closingNbv: 0,
    });
  });

  it("moves the carrying cost by a revaluation, so the closing book value is the new value less later charges", () => {
    const revalued = asset({
      revaluations: [{ id: 1, date: "2026-03-15", oldValue: 3_000, newValue: 5_000, reason: null }],
    });
    expect(assetMeasures(revalued, "2026-01-01", "2026-12-31")).toMatchObject({
      revaluations: 2_000,
      closingCost: 14_000,
    });
  });

  it.each([
    [{ status: "draft" as const }, "a draft"],
    [{ acquisitionDate: "2027-01-01" }, "an asset bought later"],
    [
      { disposal: { date: "2025-12-31", proceeds: 0, disposalType: "sale" as const } },
      "an asset gone before",
    ],
  ])("leaves out %o (%s)", (change: Partial<StoredAsset>, _label: string) => {
    expect(assetMeasures(asset(change), "2026-01-01", "2026-12-31")).toBeNull();
  });
});
