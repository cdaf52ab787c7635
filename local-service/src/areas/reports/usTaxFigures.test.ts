import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";
import { thresholdOf } from "./usTaxFigures.js";

const { call, fetchFile } = signedInServer();

// eslint-disable-next-line @typescript-eslint/no-explicit-any
const read = async (path: string): Promise<any> => (await call("GET", path)).body;

describe("1099 report", () => {
  it("adds what was paid by check and bank in the year, leaves card payments and other currencies out", async () => {
    const report = await read("/api/v1/report/1099?year=2025");
    expect(report).toMatchObject({ year: 2025, thresholdsPublished: true });
    const contoso = report.recipients.find((entry: { accountId: number }) => entry.accountId === 4);
    expect(contoso).toMatchObject({
      form: "1099-NEC",
      box: "1",
      reportable: 4250,
      cardOrNetwork: 380,
      status: "file",
      tinMasked: expect.stringMatching(/5678$/),
      issues: [],
      otherCurrencies: [{ amount: 500, currency: "CAD" }],
    });
    expect(report.totals).toEqual([
      { form: "1099-NEC", box: "1", title: "Nonemployee compensation", recipients: 1, amount: 4250 },
    ]);
    expect(report.unreviewed).toEqual([{ accountId: 3, name: "Northwind Supplies Ltd", reportable: 1200 }]);
  });

  it.each([
    [2025, 600],
    [2026, 600],
    [2027, null],
  ])("the %d threshold is %j", (year, threshold) => {
    expect(thresholdOf(year)).toBe(threshold);
  });

  it("marks nothing below an unpublished threshold and gives the forms due as a CSV", async () => {
    const later = await read("/api/v1/report/1099?year=2027");
    expect(later.thresholdsPublished).toBe(false);
    expect(later.recipients[0].status).toBe("threshold_unknown");
    const file = await fetchFile("/api/v1/report/1099?year=2025&format=csv");
    expect(file.headers.get("content-disposition")).toBe('attachment; filename="1099-2025.csv"');
    const lines = (await file.text()).trim().split("\n");
    expect(lines).toHaveLength(2);
    expect(lines[1]).toMatch(/^Contoso Components,Contoso Components LLC,1099-NEC,1,.*5678,4250\.00,$/);
  });
});

describe("sales-tax liability", () => {
  it("sums finalized sales per tax code in the period, credit notes taking away", async () => {
    const all = await read("/api/v1/report/sales-tax-liability?from=2000-01-01&to=2099-12-31");
    expect(all).toMatchObject({ from: "2000-01-01", to: "2099-12-31" });
    for (const key of ["taxableSales", "exemptSales", "taxCollected"] as const) {
      expect(all.totals[key]).toBeCloseTo(
        all.rows.reduce((sum: number, row: Record<string, number>) => sum + (row[key] ?? 0), 0),
        2,
      );
    }
    const standard = all.rows.find((row: { rate: number }) => row.rate === 21);
    expect(standard.taxCollected).toBeCloseTo(standard.taxableSales * 0.21, 1);
    const none = await read("/api/v1/report/sales-tax-liability?from=1990-01-01&to=1990-01-31");
    expect(none.rows).toEqual([]);
  });
});
