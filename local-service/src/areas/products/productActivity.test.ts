import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

const stockOf = async (id: number) =>
  ((await call("GET", `/api/v1/products/${id}/form`)).body.product as { stockQuantity: number })
    .stockQuantity;

describe("stock mutations", () => {
  it("move the stock and move it back when deleted", async () => {
    const before = await call("GET", "/api/v1/products/1/stock-mutations");
    expect(before.body.rows).toEqual([expect.objectContaining({ quantity: 12, module: "demo_fixture" })]);
    const added = await call("POST", "/api/v1/products/1/stock-mutations", {
      quantity: -5,
      unitCost: null,
      description: "Damaged",
      dateDelivery: null,
    });
    expect(added.status).toBe(201);
    expect(await stockOf(1)).toBe(7);
    const rows = (await call("GET", "/api/v1/products/1/stock-mutations")).body.rows as {
      id: number;
      module: string;
    }[];
    expect(rows[0]?.module).toBe("product");
    expect((await call("DELETE", `/api/v1/products/1/stock-mutations/${String(added.body.id)}`)).status).toBe(
      200,
    );
    expect(await stockOf(1)).toBe(12);
  });

  it.each([
    [{ quantity: 0 }, "quantity"],
    [{ quantity: "x" }, "quantity"],
    [{ quantity: -1, unitCost: 4 }, "unitCost"],
    [{ quantity: 2, dateExpire: "tomorrow" }, "dateExpire"],
  ])("refuse %j on %s", async (body, field) => {
    const answer = await call("POST", "/api/v1/products/1/stock-mutations", body);
    expect(answer.status).toBe(422);
    expect(Object.keys(answer.body.errors as object)).toEqual([field]);
  });
});

describe("product workflow", () => {
  it("sets a status with remarks into the history and refuses an unknown one", async () => {
    expect(
      (await call("POST", "/api/v1/products/1/workflow-status", { status: "on_order", remarks: " late " }))
        .status,
    ).toBe(200);
    const workflow = await call("GET", "/api/v1/products/1/workflow");
    expect(workflow.body).toMatchObject({
      currentStatus: "on_order",
      history: [expect.objectContaining({ status: "on_order", remarks: "late" })],
    });
    expect((await call("POST", "/api/v1/products/1/workflow-status", { status: "lost" })).status).toBe(422);
  });
});

describe("product dashboard", () => {
  it.each([
    ["sales", "tiles"],
    ["customers", "revenueByCustomerChart"],
    ["invoices", "topDocuments"],
    ["stock", "recentStockMutations"],
  ])("answers section %s with %s", async (section, key) => {
    const answer = await call("GET", `/api/v1/products/1/dashboard?section=${section}`);
    expect(answer.status).toBe(200);
    expect(answer.body).toHaveProperty(key);
  });

  it("answers stock by location for a stock item", async () => {
    const answer = await call("GET", "/api/v1/inventory/products/1/stock");
    expect(answer.body).toMatchObject({
      onHand: 12,
      levels: [expect.objectContaining({ warehouseId: 1, quantity: 12 })],
    });
  });
});
