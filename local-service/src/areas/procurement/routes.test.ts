import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

describe("goods receipts", () => {
  it("receives against an order, lowers what remains, and makes a supplier invoice of what arrived", async () => {
    const created = await call("POST", "/api/v1/procurement/goods-receipts", {
      purchaseOrderId: 3001,
      warehouseId: 2,
      dateReceived: null,
      lines: [{ purchaseOrderLineId: 1, productId: 1, quantityReceived: 4, lotId: "  " }],
    });
    expect(created.status).toBe(201);
    const lines = await call("GET", "/api/v1/procurement/purchase-orders/3001/lines");
    expect(lines.body.lines).toMatchObject([
      { purchaseOrderLineId: 1, receivedQuantity: 4, remainingQuantity: 6 },
      { purchaseOrderLineId: 2, remainingQuantity: 0 },
    ]);
    const purchase = await call(
      "POST",
      `/api/v1/procurement/goods-receipts/${String(created.body.id)}/create-purchase`,
    );
    expect(purchase.status).toBe(201);
    expect(typeof purchase.body.id).toBe("number");
    const exceptions = await call("GET", "/api/v1/procurement/match-exceptions");
    expect(exceptions.body).toMatchObject({
      unchecked: 1,
      exceptions: [{ documentNumber: "PUR-2001", outcome: "blocked" }],
    });
  });

  it.each([
    [{ purchaseOrderId: 9, warehouseId: 1, lines: [] }, ["purchaseOrderId", "lines"]],
    [
      {
        purchaseOrderId: 3001,
        warehouseId: 1,
        lines: [{ purchaseOrderLineId: 1, productId: 1, quantityReceived: 0 }],
      },
      ["lines.0.quantityReceived"],
    ],
  ])("refuses %j by field", async (body, fields) => {
    const refused = await call("POST", "/api/v1/procurement/goods-receipts", body);
    expect(refused.status).toBe(422);
    expect(Object.keys(refused.body.errors as object)).toEqual(fields);
  });
});
