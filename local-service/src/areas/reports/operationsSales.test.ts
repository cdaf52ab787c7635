import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";
import { productLine, type StoredDocument } from "../documents/store.js";
import { picklistAnswer } from "./picklistFigures.js";
import { tillHistory, tillSalesAnswer, type TillReceipt } from "./tillSalesFigures.js";

const { call, fetchFile } = signedInServer();

// eslint-disable-next-line @typescript-eslint/no-explicit-any
const read = async (path: string): Promise<any> => (await call("GET", path)).body;

const receipt = (fields: Partial<TillReceipt>): TillReceipt => ({
  registerId: 1,
  cashierId: 1,
  cashierName: "Mia Cashier",
  soldOn: "2026-11-02T09:00:00Z",
  total: 10,
  payments: [{ method: "cash", amount: fields.total ?? 10 }],
  lines: [{ productId: 1, name: "Sourdough loaf", quantity: 1, grossAmount: fields.total ?? 10 }],
  ...fields,
});

describe("till sales figures", () => {
  const registers = [
    { id: 1, name: "Front counter" },
    { id: 2, name: "Back counter" },
  ];
  const receipts = [
    receipt({ total: 12.5 }),
    receipt({ total: 7.5, soldOn: "2026-11-03T10:00:00Z" }),
    receipt({ total: -4.2, soldOn: "2026-11-03T11:00:00Z" }),
    receipt({
      registerId: 2,
      cashierId: null,
      cashierName: null,
      total: 20,
      payments: [{ method: "creditcard", amount: 20 }],
    }),
  ];
  const shifts = [
    {
      id: 1,
      registerId: 1,
      openedOn: "2026-11-02T07:30:00Z",
      closedOn: "2026-11-02T18:00:00Z",
      openedBy: "Mia Cashier",
      expectedCash: 165.8,
      countedCash: 165.3,
      difference: -0.5,
    },
    {
      id: 2,
      registerId: 2,
      openedOn: "2026-11-03T07:30:00Z",
      closedOn: null,
      openedBy: null,
      expectedCash: 150,
      countedCash: null,
      difference: null,
    },
  ];

  it.each([
    [null, { net: 35.8, sales: 40, returns: -4.2, receipts: 4, averageReceipt: 8.95, cashDifference: -0.5 }],
    [1, { net: 15.8, sales: 20, returns: -4.2, receipts: 3, averageReceipt: 5.27, cashDifference: -0.5 }],
    [2, { net: 20, sales: 20, returns: 0, receipts: 1, averageReceipt: 20, cashDifference: 0 }],
  ])("register %s: tiles %o", (registerId, tiles) => {
    expect(tillSalesAnswer({ receipts, shifts }, registers, registerId).tiles).toEqual(tiles);
  });

  it("sums per day, method, register and cashier, an unnamed cashier kept apart", () => {
    const answer = tillSalesAnswer({ receipts, shifts }, registers, null);
    expect(answer.chartData).toEqual({ labels: ["2026-11-02", "2026-11-03"], values: [32.5, 3.3] });
    expect(answer.byPaymentMethod).toEqual([
      { method: "creditcard", amount: 20 },
      { method: "cash", amount: 15.8 },
    ]);
    expect(answer.byRegister[1]).toMatchObject({ name: "Front counter", returns: -4.2, returnCount: 1 });
    expect(answer.byCashier.map((row) => row.name)).toEqual([null, "Mia Cashier"]);
    expect(answer.topSellers[0]).toEqual({ productId: 1, name: "Sourdough loaf", quantity: 4, gross: 35.8 });
    expect(answer.shifts.map((shift) => shift.register)).toEqual(["Back counter", "Front counter"]);
  });

  it("keeps the closed days the same for a date, and none from today on", () => {
    const now = new Date("2026-12-15T12:00:00Z");
    const december = { from: "2026-12-01", to: "2026-12-31" };
    const first = tillHistory(december, now);
    expect(tillHistory(december, now)).toEqual(first);
    expect(first.receipts.every((entry) => entry.soldOn < "2026-12-15")).toBe(true);
    expect(first.shifts.some((shift) => shift.openedOn.startsWith("2026-12-13"))).toBe(false);
    expect(tillHistory({ from: "2026-11-01", to: "2026-11-30" }, now).receipts.length).toBeGreaterThan(
      first.receipts.length,
    );
  });
});

describe("picklist figures", () => {
  const note = (fields: Partial<StoredDocument>): StoredDocument => ({
    id: 1,
    type: "packingNote",
    documentNumber: "PN-1",
    accountId: 0,
    status: 2,
    currency: "EUR",
    amountTotal: 0,
    matchBlockReasons: [],
    dateDocument: "2026-11-05",
    fields: {},
    lines: [productLine({ description: "Boxes", quantity: "3" })],
    sourceInvoiceIds: [],
    ...fields,
  });

  it("counts a final note as picked and a draft as still to pick, summed per product", () => {
    const answer = picklistAnswer(
      [
        note({}),
        note({ id: 2, status: 1, documentNumber: "", fields: { dateDelivery: "2026-11-20" } }),
        note({
          id: 3,
          status: 1,
          lines: [
            productLine({ description: "Tape", quantity: "4", quantityPicked: "1", quantityColli: "2" }),
          ],
        }),
        note({ id: 4, dateDocument: "2026-12-01" }),
        { ...note({ id: 5 }), type: "invoice" },
      ],
      { from: "2026-11-01", to: "2026-11-30" },
    );
    expect(
      answer.report.map((row) => [row.product_name, row.todo, row.completed, row.date_delivery]),
    ).toEqual([
      ["Boxes", 0, 1, "2026-11-05"],
      ["Tape", 3, 0, "2026-11-05"],
      ["Boxes", 3, 0, "2026-11-20"],
    ]);
    expect(answer.reportWave).toEqual([
      { product_name: "Boxes", quantity_colli: 2, quantity: 6, quantity_picked: 3, todo: 3, completed: 0 },
      { product_name: "Tape", quantity_colli: 2, quantity: 4, quantity_picked: 1, todo: 3, completed: 0 },
    ]);
    expect(answer.productTotal).toEqual({ Boxes: 3, Tape: 3 });
    expect(answer).toMatchObject({ fromDate: "2026-11-01", toDate: "2026-11-30" });
  });
});

describe("operations report answers", () => {
  it("changes the till figures with the period and narrows them to a register", async () => {
    const year = await read("/api/v1/report/pos-sales?filter=all");
    const quarter = await read("/api/v1/report/pos-sales?filter=lastQuarter");
    expect(year.tiles.receipts).toBeGreaterThan(quarter.tiles.receipts);
    expect(quarter.registers.map((entry: { name: string }) => entry.name)).toContain("Front counter");
    const front = await read("/api/v1/report/pos-sales?filter=lastQuarter&registerId=1");
    expect(front.byRegister.map((row: { registerId: number }) => row.registerId)).toEqual([1]);
    const none = await read("/api/v1/report/pos-sales?fromDate=1990-01-01&toDate=1990-01-31");
    expect(none.tiles).toMatchObject({ net: 0, receipts: 0, averageReceipt: 0 });
    expect(none.chartData.labels).toEqual([]);
  });

  it("counts the web shop's orders per store, product and country", async () => {
    const all = await read("/api/v1/report/store-sales?filter=all");
    expect(all.tiles.orders).toBe(33);
    expect(all.byStore.map((row: { name: string; orders: number }) => [row.name, row.orders])).toEqual([
      ["Northwind Outlet", 30],
      ["Harbor Books", 3],
    ]);
    expect(all.topSellers).toHaveLength(10);
    expect(all.byCountry.reduce((sum: number, row: { orders: number }) => sum + row.orders, 0)).toBe(33);
    const second = await read("/api/v1/report/store-sales?filter=all&storeId=2");
    expect(second.tiles.orders).toBe(3);
    const none = await read("/api/v1/report/store-sales?fromDate=1990-01-01&toDate=1990-01-31");
    expect(none.tiles).toMatchObject({ revenue: 0, orders: 0, averageOrder: 0 });
  });

  it("answers the picklist of a period and exports it under its name", async () => {
    const answer = await read("/api/v1/report/picklist?fromDate=2026-11-01&toDate=2026-12-31");
    expect(answer.report.map((row: { document_number: string }) => row.document_number)).toEqual([
      "PN-0141",
      "",
    ]);
    expect(answer.report.map((row: { completed: number }) => row.completed)).toEqual([1, 0]);
    const csv = await fetchFile(
      "/api/v1/report/pos-sales/export?format=csv&fromDate=2026-11-01&toDate=2026-11-30",
    );
    expect(csv.headers.get("content-disposition")).toBe(
      'attachment; filename="pos-sales-2026-11-01-2026-11-30.csv"',
    );
  });
});
