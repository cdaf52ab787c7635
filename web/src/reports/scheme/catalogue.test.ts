import { describe, expect, it } from "vitest";
import { catalogueEntry, reportSearchSchema } from "./catalogue";

function schemaOf(path: string) {
  const entry = catalogueEntry(path);
  if (entry === undefined) throw new Error(`No report at ${path}`);
  return reportSearchSchema(entry);
}

describe("report search", () => {
  const invoices = schemaOf("/report/invoices");
  it.each([
    [{}, { filter: "thisQuarter" }],
    [{ fromDate: "2026-01-01" }, { fromDate: "2026-01-01", filter: "thisQuarter" }],
    [
      { customerId: 12, filter: "lastMonth" },
      { customerId: 12, filter: "lastMonth" },
    ],
    [{ customerId: "", toDate: " " }, { filter: "thisQuarter" }],
  ])("%o reads as %o", (given, read) => {
    expect(invoices.parse(given)).toEqual(read);
  });

  it("keeps the balance's zero switch and leaves its period to the service", () => {
    const balance = schemaOf("/report/balance/");
    expect(balance.parse({ showZero: true })).toEqual({ showZero: true });
    expect(balance.parse({})).toEqual({});
  });

  it("opens the stock report on the balance tab", () => {
    expect(schemaOf("/report/stock").parse({ tab: "nonsense" })).toEqual({
      tab: "balance",
    });
  });
});
