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

  it("offers a purchase order made in the app for receiving, by the lines of its products", async () => {
    const created = await call("POST", "/api/v1/documents", { documentType: "purchaseOrder" });
    const id = Number(created.body.id);
    const line = (fields: Record<string, unknown>) => ({
      id: null,
      lineType: 1,
      description: "",
      priceUnit: "8.50",
      taxCodeId: "21",
      discount: "0",
      discountType: "percentage",
      ...fields,
    });
    await call("PUT", `/api/v1/documents/${String(id)}`, {
      documentType: "purchaseOrder",
      dateDocument: "2026-12-10",
      currency: "EUR",
      accountId: "3",
      lines: [
        line({ productId: "1", description: "Desk lamp", quantity: "6" }),
        line({ lineType: 2, description: "Deliver to the back door", quantity: "0" }),
        line({ productId: null, description: "Freight", quantity: "1" }),
        line({ productId: "9", description: "Printer paper", quantity: "2.5" }),
      ],
    });

    const open = await call("GET", "/api/v1/procurement/purchase-orders");
    expect(open.body.purchaseOrders).toContainEqual({ id, documentNumber: "", dateDocument: "2026-12-10" });
    const lines = `/api/v1/procurement/purchase-orders/${String(id)}/lines`;
    expect((await call("GET", lines)).body.lines).toMatchObject([
      { purchaseOrderLineId: 1, productId: 1, orderedQuantity: 6, remainingQuantity: 6 },
      { purchaseOrderLineId: 4, productId: 9, orderedQuantity: 2.5, remainingQuantity: 2.5 },
    ]);

    const receipt = await call("POST", "/api/v1/procurement/goods-receipts", {
      purchaseOrderId: id,
      warehouseId: 1,
      dateReceived: "2026-12-12",
      lines: [
        { purchaseOrderLineId: 1, productId: 1, quantityReceived: 6 },
        { purchaseOrderLineId: 4, productId: 9, quantityReceived: 2.5 },
      ],
    });
    expect(receipt.status).toBe(201);
    const after = await call("GET", "/api/v1/procurement/purchase-orders");
    expect((after.body.purchaseOrders as { id: number }[]).map((order) => order.id)).not.toContain(id);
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
