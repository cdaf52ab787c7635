import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call, fetchFile } = signedInServer();

// eslint-disable-next-line @typescript-eslint/no-explicit-any
const read = async (path: string): Promise<any> => (await call("GET", path)).body;

describe("stock balance", () => {
  it("adds the opening stock, the transfer's two legs and the period's movements up per warehouse", async () => {
    const before = await read(
      "/api/v1/report/stock-balance?fromDate=2026-01-01&toDate=2026-01-31&pageSize=500",
    );
    // The opening stock was booked on 2 January: in during January, nothing before it.
    const lamp = before.rows.find((row: { productName: string }) => row.productName === "Desk lamp");
    expect(lamp).toMatchObject({
      warehouseCode: "MAIN",
      openingQuantity: 0,
      inQuantity: 12,
      outQuantity: 0,
      balanceQuantity: 12,
      valuationRate: 8.5,
      balanceValue: 102,
      valuePartial: false,
      reservedQuantity: null,
    });
    expect(before.reservedShown).toBe(false);
    expect(before.totals.balanceQuantity).toBe(
      before.rows.reduce((sum: number, row: { balanceQuantity: number }) => sum + row.balanceQuantity, 0),
    );

    const march = await read(
      "/api/v1/report/stock-balance?fromDate=2026-03-01&toDate=2026-03-31&search=P-1009",
    );
    const moved = march.rows.map(
      (row: { warehouseCode: string; openingQuantity: number; inQuantity: number; outQuantity: number }) => [
        row.warehouseCode,
        row.openingQuantity,
        row.inQuantity,
        row.outQuantity,
      ],
    );
    expect(moved).toEqual(expect.arrayContaining([["WEST", 0, 5, 0]]));
    expect(moved.find((row: unknown[]) => row[0] === "MAIN")?.[3]).toBe(5);
  });

  it("narrows to a warehouse, shows reservations only for a period reaching today, and names its options", async () => {
    const west = await read(
      "/api/v1/report/stock-balance?warehouseId=2&fromDate=2026-01-01&toDate=2099-12-31",
    );
    expect(west.rows.every((row: { warehouseId: number }) => row.warehouseId === 2)).toBe(true);
    expect(west.reservedShown).toBe(true);
    expect(west.rows[0].reservedQuantity).toBe(0);
    expect(west).toMatchObject({ fromDate: "2026-01-01", toDate: "2099-12-31" });
    const options = await read("/api/v1/report/stock-balance/options");
    expect(options.warehouses[0]).toEqual({ value: 1, label: "MAIN · Main warehouse" });
    expect(options.categories.length).toBeGreaterThan(0);
  });
});

describe("reorder and movements", () => {
  it("lists stocked products at or under their reorder point, out of stock first", async () => {
    const answer = await read(
      "/api/v1/report/stock?page=1&pageSize=500&sort=product.stockQuantity&direction=asc",
    );
    expect(answer.products.length).toBeGreaterThan(0);
    expect(answer.products[0]).not.toHaveProperty("product.stockQuantity");
    for (const product of answer.products) {
      expect(product.stockQuantity <= (product.stockMinimalQuantity ?? 0)).toBe(true);
      expect(product.status).toBe(product.stockQuantity <= 0 ? "out" : "low");
    }
    expect(answer.products[0].status).toBe("out");
    expect(answer.pagination.total).toBe(answer.products.length);
  });

  it("lists movements newest first with the stock after each in its warehouse", async () => {
    const answer = await read("/api/v1/report/stock-movements?search=P-1009&pageSize=50");
    expect(answer.sortState).toEqual({ sort: "psm.createdOn", direction: "desc" });
    expect(
      answer.rows.map((row: { module: string; quantity: number; stockAfter: number }) => [
        row.module,
        row.quantity,
      ]),
    ).toEqual([
      ["stock_transfer", 5],
      ["stock_transfer", -5],
      ["demo_fixture", expect.any(Number)],
    ]);
    const [arrived, left, opening] = answer.rows;
    expect(arrived.stockAfter).toBe(5);
    expect(left.stockAfter).toBe(opening.quantity - 5);
  });

  it.each([
    ["/api/v1/report/product-stock/export", "stockQuantity"],
    ["/api/v1/report/stock-mutations/export", "stockAfter"],
  ])("%s answers a CSV with %s", async (path, column) => {
    const answer = await fetchFile(path);
    expect(answer.status).toBe(200);
    expect(answer.headers.get("content-disposition")).toMatch(/attachment; filename=".+\.csv"/);
    expect((await answer.text()).split("\n")[0]).toContain(column);
  });
});
