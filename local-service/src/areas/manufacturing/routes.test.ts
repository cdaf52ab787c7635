import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

type Detail = {
  status: string;
  components: { id: number; componentProductId: number; requiredQuantity: number; lotId: string | null }[];
  operations: { id: number; name: string; plannedHours: number }[];
};

describe("bills of materials", () => {
  it("copies a kit's product lines and counts its text lines as skipped", async () => {
    const created = await call("POST", "/api/v1/manufacturing/boms/from-product-group", {
      productId: 2,
      version: 1,
      outputQuantity: 1,
      routingId: null,
      productGroupId: 1,
    });
    expect(created.status).toBe(201);
    // The kit's chair line is the finished product itself, so it is skipped with the text line.
    expect(created.body).toMatchObject({ copied: 2, skipped: 2 });
    const bom = await call("GET", `/api/v1/manufacturing/boms/${String(created.body.id)}`);
    expect(bom.body).toMatchObject({
      productName: "Office chair",
      lines: [
        { componentProductId: 1, componentName: "Desk lamp", quantityPer: 1, scrapPct: 0 },
        { componentProductId: 9, quantityPer: 2, scrapPct: 0 },
      ],
    });
  });

  it.each([
    [
      { productId: 99999, version: 0, outputQuantity: 0, routingId: 77 },
      ["productId", "version", "outputQuantity", "routingId"],
    ],
    [{ productId: 1, version: 1.5, outputQuantity: 1, routingId: null }, ["version"]],
  ])("refuses %j by field", async (body, fields) => {
    const refused = await call("POST", "/api/v1/manufacturing/boms", body);
    expect(refused.status).toBe(422);
    expect(Object.keys(refused.body.errors as object)).toEqual(fields);
  });

  it("refuses a component that is the finished product, and scrap of 100 % or more", async () => {
    const refused = await call("PUT", "/api/v1/manufacturing/boms/1/lines", {
      lines: [
        { componentProductId: 1, quantityPer: 1, scrapPct: 0 },
        { componentProductId: 5, quantityPer: 0, scrapPct: 100 },
      ],
    });
    expect(refused.status).toBe(422);
    expect(Object.keys(refused.body.errors as object)).toEqual([
      "lines.0.componentProductId",
      "lines.1.quantityPer",
      "lines.1.scrapPct",
    ]);
  });
});

describe("routings and work centers", () => {
  it("numbers operations in the order sent and keeps a routing a BOM uses", async () => {
    const saved = await call("PUT", "/api/v1/manufacturing/routings/1", {
      name: "Lamp assembly",
      operations: [
        { name: "Test and pack", workCenterId: 2, standardHours: 0.1 },
        { name: "Assemble", workCenterId: 1, standardHours: 0.5 },
      ],
    });
    expect(saved.body).toMatchObject({
      operations: [
        { sequence: 1, name: "Test and pack" },
        { sequence: 2, name: "Assemble" },
      ],
    });
    expect((await call("DELETE", "/api/v1/manufacturing/routings/1")).status).toBe(409);
    expect((await call("DELETE", "/api/v1/manufacturing/work-centers/1")).status).toBe(409);
  });

  it("saves a work center with empty numbers as 0 and refuses a blank name", async () => {
    const refused = await call("POST", "/api/v1/manufacturing/work-centers", { name: "  " });
    expect(refused.body.errors).toEqual({ name: "Enter the work center's name." });
    const created = await call("POST", "/api/v1/manufacturing/work-centers", {
      name: "Paint booth",
      costPerHour: null,
      overheadPct: "",
      labourLedgerAccountId: null,
      overheadLedgerAccountId: null,
    });
    expect(created.body).toMatchObject({
      name: "Paint booth",
      costPerHour: 0,
      overheadPct: 0,
      isActive: true,
    });
    expect(
      (await call("DELETE", `/api/v1/manufacturing/work-centers/${String(created.body.id)}`)).status,
    ).toBe(200);
  });
});

describe("work orders", () => {
  it("runs from release to close: explodes the BOM with scrap, consumes a batch, costs hours, settles", async () => {
    const created = await call("POST", "/api/v1/manufacturing/work-orders", {
      bomId: 1,
      productId: 1,
      plannedQuantity: 10,
      warehouseId: 1,
      wipLedgerAccountId: null,
      varianceLedgerAccountId: null,
    });
    const path = `/api/v1/manufacturing/work-orders/${String(created.body.id)}`;
    expect((await call("POST", `${path}/complete`, {})).status).toBe(409);
    const released = (await call("POST", `${path}/release`, {})).body as Detail;
    expect(released.status).toBe("released");
    expect(released.components.map((line) => line.requiredQuantity)).toEqual([10.5, 20]);
    expect(released.operations.map((operation) => operation.plannedHours)).toEqual([5, 1]);

    const paper = released.components[1]?.id ?? 0;
    const consumed = (await call("POST", `${path}/consume`, { lots: { [paper]: "PP-2611" } })).body as Detail;
    expect(consumed.status).toBe("in_progress");
    expect(consumed.components[1]?.lotId).toBe("PP-2611");
    expect((await call("GET", "/api/v1/manufacturing/products/9/lots?warehouseId=1")).body.lots).toEqual([
      { lotId: "PP-2611", quantity: 5, warehouseId: 1 },
      { lotId: "PP-2612", quantity: 15, warehouseId: 1 },
    ]);

    const assemble = released.operations[0]?.id ?? 0;
    expect((await call("POST", `${path}/operations/${assemble}/log-hours`, { hours: 0 })).status).toBe(422);
    await call("POST", `${path}/operations/${assemble}/log-hours`, { hours: 2 });
    expect((await call("POST", `${path}/complete`, {})).body.status).toBe("done");
    await call("POST", `${path}/operations/${assemble}/log-hours`, { hours: 1 });
    // Material 10.5 × 4.00 + 20 × 3.10 = 104; labour 2 h × 40 = 80, overhead 25 % = 20; then 1 h more.
    expect((await call("GET", `${path}/cost`)).body).toEqual({
      materialTotal: 104,
      labourTotal: 120,
      overheadTotal: 30,
      totalCost: 254,
      relievedWipAmount: 204,
      residual: 50,
    });
    expect((await call("POST", `${path}/close`, {})).body.status).toBe("closed");
    expect((await call("GET", `${path}/cost`)).body.residual).toBe(0);
    expect((await call("POST", `${path}/operations/${assemble}/log-hours`, { hours: 1 })).status).toBe(409);
  });

  it("refuses an order without a BOM or quantity", async () => {
    const refused = await call("POST", "/api/v1/manufacturing/work-orders", {
      bomId: null,
      plannedQuantity: 0,
    });
    expect(Object.keys(refused.body.errors as object)).toEqual(["bomId", "plannedQuantity"]);
  });

  it("suggests making what a BOM exists for and buying the components planned orders need", async () => {
    const { suggestions } = (await call("GET", "/api/v1/manufacturing/mrp/suggestions")).body as {
      suggestions: { productId: number; action: string; quantity: number; because: Record<string, number> }[];
    };
    // The seeded order for 30 lamps needs 31.5 cable sets (5 % scrap) and 60 packs of paper.
    expect(suggestions.find((entry) => entry.productId === 5)).toMatchObject({
      action: "buy",
      quantity: 31.5,
    });
    // Paper: 60 needed + 10 minimum is met exactly by 40 in stock and 30 on order.
    expect(suggestions.find((entry) => entry.productId === 9)).toBeUndefined();
  });
});
