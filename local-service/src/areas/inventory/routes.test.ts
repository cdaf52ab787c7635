import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

const stockOf = async (productId: number) =>
  (await call("GET", `/api/v1/inventory/products/${String(productId)}/stock`)).body as {
    onHand: number;
    levels: { warehouseId: number; quantity: number }[];
  };

describe("stock transfers", () => {
  it("moves stock out on send and in on receive, refusing a step from the wrong state with 409", async () => {
    const created = await call("POST", "/api/v1/inventory/transfers", {
      fromWarehouseId: "1",
      toWarehouseId: "2",
      dateTransfer: null,
      note: null,
      lines: [{ productId: 1, quantity: 4 }],
    });
    expect(created.status).toBe(201);
    const path = `/api/v1/inventory/transfers/${String(created.body.id)}`;
    expect((await call("POST", `${path}/receive`)).status).toBe(409);
    expect((await call("POST", `${path}/send`)).status).toBe(200);
    expect((await stockOf(1)).onHand).toBe(8);
    expect((await call("POST", `${path}/send`)).status).toBe(409);
    expect((await call("POST", `${path}/receive`)).body).toMatchObject({ status: "received" });
    const stock = await stockOf(1);
    expect(stock.onHand).toBe(12);
    expect(stock.levels).toEqual([
      expect.objectContaining({ warehouseId: 1, quantity: 8 }),
      expect.objectContaining({ warehouseId: 2, quantity: 4 }),
    ]);
  });

  it.each([
    [{ fromWarehouseId: 1, toWarehouseId: 1, lines: [{ productId: 1, quantity: 1 }] }, "toWarehouseId"],
    [{ fromWarehouseId: 1, toWarehouseId: 2, lines: [] }, "lines"],
    [{ fromWarehouseId: 1, toWarehouseId: 9, lines: [{ productId: 1, quantity: 1 }] }, "toWarehouseId"],
  ])("refuses %j by field", async (body, field) => {
    const refused = await call("POST", "/api/v1/inventory/transfers", body);
    expect(refused.status).toBe(422);
    expect(Object.keys(refused.body.errors as object)).toEqual([field]);
  });
});

describe("stock counts", () => {
  it("lists the warehouse's stock, saves counted lines and sets the stock when posted", async () => {
    const started = await call("POST", "/api/v1/inventory/counts", { warehouseId: "2" });
    const path = `/api/v1/inventory/counts/${String(started.body.id)}`;
    const count = (await call("GET", path)).body as {
      lines: { id: number; productName: string; systemQuantity: number }[];
    };
    expect(count.lines).toEqual([
      expect.objectContaining({ productName: "Printer paper", systemQuantity: 5 }),
    ]);
    const [line] = count.lines;
    if (!line) throw new Error("The count has no line.");
    expect(
      (await call("PUT", `${path}/lines`, { lines: [{ id: line.id, countedQuantity: "x" }] })).status,
    ).toBe(422);
    await call("PUT", `${path}/lines`, { lines: [{ id: line.id, countedQuantity: 2 }] });
    expect((await call("POST", `${path}/post`)).status).toBe(200);
    expect((await stockOf(9)).onHand).toBe(37);
    expect((await call("POST", `${path}/post`)).status).toBe(409);
  });

  it("keeps the default warehouse", async () => {
    expect((await call("DELETE", "/api/v1/inventory/warehouses/1")).status).toBe(409);
    expect((await call("DELETE", "/api/v1/inventory/warehouses/2")).status).toBe(200);
  });
});
