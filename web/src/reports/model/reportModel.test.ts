import { describe, expect, it } from "vitest";
import { numbersAt, rowsAt, valueAt } from "./answerPaths";
import { balanceSplit, profitAndLossSplit } from "./ledgerFigures";
import { addressSearch, reportAddress, reportParams } from "./reportParams";
import { creatorName, pagerWindow, sendsPerDate, totalsPerCurrency } from "./salesFigures";

describe("report parameters", () => {
  it.each([
    [{ fromDate: "2026-01-01", toDate: "", filter: undefined }, { fromDate: "2026-01-01" }],
    [
      { showZero: true, filter: "thisMonth" },
      { showZero: "1", filter: "thisMonth" },
    ],
    [{ showZero: false, customerId: null }, {}],
    [{ year: 2025 }, { year: "2025" }],
  ])("%o is sent as %o", (search, params) => {
    expect(reportParams(search)).toEqual(params);
  });

  it("leaves the query out when nothing is set", () => {
    expect(reportAddress("/api/v1/report/balance", { filter: "" })).toBe("/api/v1/report/balance");
    expect(reportAddress("/api/v1/report/balance", { fromDate: "2026-01-01" })).toBe(
      "/api/v1/report/balance?fromDate=2026-01-01",
    );
  });
});

describe("address search", () => {
  it.each([
    [
      { customerId: "12", fromDate: "2026-01-01" },
      { customerId: 12, fromDate: "2026-01-01" },
    ],
    [{ showZero: true, filter: "" }, { showZero: true }],
    [{ showZero: false, code: "007" }, { code: "007" }],
  ])("%o is kept as %o", (search, kept) => {
    expect(addressSearch(search)).toEqual(kept);
  });
});

describe("answer paths", () => {
  const answer = { monthlyChart: { thisYear: [1, "2.5", null, "x"] }, rows: [{ id: 1 }, null, 3] };
  it("reads nested values, numbers and rows safely", () => {
    expect(valueAt(answer, "monthlyChart.thisYear.length")).toBe(4);
    expect(valueAt(answer, "missing.deeper")).toBeUndefined();
    expect(numbersAt(answer, "monthlyChart.thisYear")).toEqual([1, 2.5, 0, 0]);
    expect(rowsAt(answer, "rows")).toEqual([{ id: 1 }]);
  });
});

describe("transactions pager", () => {
  it.each([
    [23, 10, 3, { page: 3, pages: 3, first: 21, last: 23, count: 23 }],
    [23, 25, 1, { page: 1, pages: 1, first: 1, last: 23, count: 23 }],
    [23, 25, 3, { page: 1, pages: 1, first: 1, last: 23, count: 23 }],
    [0, 10, 1, { page: 1, pages: 1, first: 0, last: 0, count: 0 }],
  ])("%i rows at size %i on page %i", (count, size, page, expected) => {
    expect(pagerWindow(count, size, page)).toEqual(expected);
  });
});

describe("sales figures", () => {
  it("makes one bar per send date, as high as its sends", () => {
    const schedule = [{ sendDate: "2026-12-20" }, { sendDate: "2026-12-18" }, { sendDate: "2026-12-20" }];
    expect(sendsPerDate(schedule)).toEqual({ labels: ["2026-12-20", "2026-12-18"], values: [2, 1] });
  });

  it.each([
    [
      "one currency",
      [
        { currency: "EUR", amountTotal: "10.10" },
        { currency: "EUR", amountTotal: 5 },
      ],
      [{ currency: "EUR", total: 15.1 }],
    ],
    [
      "two currencies",
      [
        { currency: "EUR", amountTotal: "10" },
        { currency: "USD", amountTotal: "7.5" },
        { currency: "EUR", amountTotal: "1" },
      ],
      [
        { currency: "EUR", total: 11 },
        { currency: "USD", total: 7.5 },
      ],
    ],
    [
      "an unreadable amount",
      [
        { currency: "EUR", amountTotal: "n/a" },
        { currency: "EUR", amountTotal: "2" },
      ],
      [{ currency: "EUR", total: 2 }],
    ],
  ])("totals %s per currency", (_name, documents, totals) => {
    expect(totalsPerCurrency(documents)).toEqual(totals);
  });

  it.each([
    [{ firstName: "Anna", middleName: "Maria" }, "Anna Maria"],
    [{ firstName: "Anna", middleName: "" }, "Anna"],
    [{ firstName: "", middleName: null }, null],
  ])("names the creator of %o", (row, name) => {
    expect(creatorName(row)).toBe(name);
  });
});

describe("ledger splits", () => {
  it("gives only credit rows a negative net", () => {
    const split = balanceSplit([
      { name: "Capital", balanceSide: "C", amountTotal: 120 },
      { name: "Loans", balanceSide: "C", amountTotal: "30.5" },
      { name: "Odd", balanceSide: "X", amountTotal: 99 },
    ]);
    expect(split).toMatchObject({ debitTotal: 0, creditTotal: 150.5, net: -150.5 });
    expect(split.debit).toHaveLength(0);
  });

  it.each([
    ["revenue equal to cost is a profit of 0", [100, 100], 0, true],
    ["more cost than revenue is a loss", [50, 80], -30, false],
    ["no cost", [75, 0], 75, true],
  ])("%s", (_name, [revenue, cost], result, isProfit) => {
    const split = profitAndLossSplit([
      { balanceSide: "C", amountTotal: String(revenue) },
      { balanceSide: "D", amountTotal: cost },
    ]);
    expect(split.result).toBe(result);
    expect(split.isProfit).toBe(isProfit);
  });
});
