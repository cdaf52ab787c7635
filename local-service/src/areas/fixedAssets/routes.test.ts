import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

type Row = Record<string, unknown>;

const newAsset = {
  code: "FA-100",
  name: "Packing machine",
  categoryId: 2,
  acquisitionCost: 1200,
  residualValue: 0,
  usefulLifeMonths: 12,
  inServiceDate: "2026-01-01",
  acquisitionDate: "2026-01-01",
};

const measureNames = [
  "openingCost",
  "additions",
  "revaluations",
  "disposalsCost",
  "closingCost",
  "openingAccumulated",
  "charge",
  "releasedOnDisposal",
  "closingAccumulated",
  "openingNbv",
  "closingNbv",
];

describe("fixed assets", () => {
  it("seeds eight assets in three categories", async () => {
    const assets = (await call("GET", "/api/v1/fixed-assets/assets")).body.assets as Row[];
    const categories = (await call("GET", "/api/v1/fixed-assets/categories")).body.categories as Row[];
    expect(assets).toHaveLength(8);
    expect(categories).toHaveLength(3);
    expect(new Set(assets.map((asset) => asset.categoryId))).toEqual(new Set([1, 2, 3]));
  });

  it("takes an asset from creation through activation, depreciation and revaluation to disposal", async () => {
    const created = await call("POST", "/api/v1/fixed-assets/assets", newAsset);
    expect(created.status).toBe(201);
    const path = `/api/v1/fixed-assets/assets/${String(created.body.id)}`;
    const activated = await call("POST", `${path}/activate`, {});
    expect(activated.body.schedule as Row[]).toHaveLength(12);
    expect((activated.body.schedule as Row[])[0]).toMatchObject({
      periodDate: "2026-01-31",
      depreciationAmount: 100,
      netBookValue: 1100,
      status: "planned",
    });
    const run = await call("POST", "/api/v1/fixed-assets/depreciation/run", {});
    expect(run.body.posted as number).toBeGreaterThanOrEqual(11);
    const revalued = await call("POST", `${path}/revalue`, { date: null, newValue: 500, reason: "Survey" });
    const revaluation = (revalued.body.revaluations as Row[])[0];
    expect(revaluation).toMatchObject({ newValue: 500, reason: "Survey" });
    const disposed = await call("POST", `${path}/dispose`, {
      date: null,
      proceeds: 0,
      disposalType: "scrap",
    });
    expect(disposed.body).toMatchObject({
      status: "disposed",
      disposal: { proceeds: 0, disposalType: "scrap" },
    });
    expect((disposed.body.schedule as Row[]).every((period) => period.status === "posted")).toBe(true);
    expect((await call("POST", `${path}/revalue`, { newValue: 1 })).status).toBe(409);
  });

  it("answers the schedule report with the eleven measures on every line and total", async () => {
    const report = await call("GET", "/api/v1/fixed-assets/schedule?from=2026-01-01&to=2026-12-31");
    const categories = report.body.categories as Array<{ categoryName: string; assets: Row[]; totals: Row }>;
    expect(categories.map((category) => category.categoryName)).toEqual([
      "Buildings",
      "Office equipment",
      "Vehicles",
    ]);
    for (const line of [
      ...categories.flatMap((category) => [...category.assets, category.totals]),
      report.body.totals,
    ]) {
      expect(Object.keys(line as Row)).toEqual(expect.arrayContaining(measureNames));
    }
    const van = categories[2]?.assets.find((asset) => asset.code === "FA-003");
    expect(van).toMatchObject({
      openingCost: 36000,
      openingAccumulated: 6000,
      charge: 5000,
      closingNbv: 25000,
    });
  });

  it.each([
    ["from=2026-01-01", 422],
    ["from=2026-12-31&to=2026-01-01", 422],
    ["from=2026-01-01&to=2026-13-01", 422],
  ])("refuses the report for %s", async (query, status) => {
    expect((await call("GET", `/api/v1/fixed-assets/schedule?${query}`)).status).toBe(status);
  });

  it("keeps a category that assets use, and deletes an unused one", async () => {
    expect((await call("DELETE", "/api/v1/fixed-assets/categories/1")).status).toBe(409);
    const created = await call("POST", "/api/v1/fixed-assets/categories", {
      name: "Software",
      defaultUsefulLifeMonths: 36,
      depreciationExpenseLedgerAccountId: 33,
    });
    expect(created.body).toMatchObject({ name: "Software", accumDepreciationLedgerAccountId: null });
    expect((await call("DELETE", `/api/v1/fixed-assets/categories/${String(created.body.id)}`)).status).toBe(
      200,
    );
  });

  it("answers 404 for an unknown asset", async () => {
    expect((await call("GET", "/api/v1/fixed-assets/assets/999")).status).toBe(404);
  });
});
