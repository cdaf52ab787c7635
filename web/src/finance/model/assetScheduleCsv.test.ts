import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import {
  assetScheduleCsv,
  assetScheduleFileName,
  type AssetScheduleReport,
  type ScheduleMeasures,
} from "./assetScheduleCsv";

const measures = (...values: number[]): ScheduleMeasures => ({
  openingCost: values[0] ?? 0,
  additions: values[1] ?? 0,
  revaluations: values[2] ?? 0,
  disposalsCost: values[3] ?? 0,
  closingCost: values[4] ?? 0,
  openingAccumulated: values[5] ?? 0,
  charge: values[6] ?? 0,
  releasedOnDisposal: values[7] ?? 0,
  closingAccumulated: values[8] ?? 0,
  openingNbv: values[9] ?? 0,
  closingNbv: values[10] ?? 0,
});

const report: AssetScheduleReport = {
  from: "2026-01-01",
  to: "2026-12-31",
  categories: [
    {
      categoryId: "2",
      categoryName: "Vehicles",
      assets: [
        {
          assetId: "1",
          code: "V-1",
          name: "Van; long wheelbase",
          ...measures(36000, 0, 0, 0, 36000, 6000, 6000, 0, 12000, 30000, 24000),
        },
        {
          assetId: "2",
          code: "V-2",
          name: 'Truck "Big"',
          ...measures(0, 1234.5, -200, 0, 1034.5, 0, 100.25, 0, 100.25, 0, 934.25),
        },
        { assetId: "3", code: null, name: "=SUM(A1)", ...measures(500, 0, 0, 500, 0, 500, 0, 500) },
      ],
      totals: measures(36500, 1234.5, -200, 500, 37034.5, 6500, 6100.25, 500, 12100.25, 30000, 24934.25),
    },
    {
      categoryId: null,
      categoryName: null,
      assets: [
        {
          assetId: "4",
          code: "X-1",
          name: "Spare parts",
          ...measures(100, 0, 0, 0, 100, 0, 0, 0, 0, 100, 100),
        },
      ],
      totals: measures(100, 0, 0, 0, 100, 0, 0, 0, 0, 100, 100),
    },
  ],
  totals: measures(36600, 1234.5, -200, 500, 37134.5, 6500, 6100.25, 500, 12100.25, 30100, 25034.25),
};

const oneAsset = (name: string): AssetScheduleReport => ({
  ...report,
  categories: [
    {
      categoryId: "1",
      categoryName: "Plant",
      assets: [{ assetId: "1", code: "P-1", name, ...measures() }],
      totals: measures(),
    },
  ],
});

describe("assetScheduleCsv", () => {
  it("writes the fixture: a total per category, Uncategorised, a grand total, dot decimals", () => {
    const fixture = readFileSync(join(__dirname, "fixtures", "asset-schedule.csv"), "utf8");
    expect(assetScheduleCsv(report)).toBe(fixture);
  });

  it.each([
    ["Forklift", "Forklift"],
    ["Press; line 2", '"Press; line 2"'],
    ['The "old" van', '"The ""old"" van"'],
    ["Shelving\nbay 4", '"Shelving\nbay 4"'],
    ["Desk\r\nset", '"Desk\r\nset"'],
    ["@risk", "'@risk"],
    ["-1+2", "'-1+2"],
    ["+1;2", '"\'+1;2"'],
  ])("writes the name %j as %j, keeping the row's columns", (name, field) => {
    const line = assetScheduleCsv(oneAsset(name)).split("\n").slice(1).join("\n").split("\nPlant total")[0];
    expect(line).toBe(`Plant;P-1;${field};${Array(11).fill("0.00").join(";")}`);
  });

  it("never writes a negative zero", () => {
    const csv = assetScheduleCsv({ ...report, categories: [], totals: measures(-0.001, -0) });
    expect(csv.split("\n")[1]).toBe(`Grand total;;;${Array(11).fill("0.00").join(";")}`);
  });

  it("names the file after the period", () => {
    expect(assetScheduleFileName("2026-01-01", "2026-12-31")).toBe(
      "fixed-asset-schedule-2026-01-01-2026-12-31.csv",
    );
  });
});
