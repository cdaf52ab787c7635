import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

type Row = Record<string, unknown>;
const link = "/api/v1/procurement/purchase-invoices/2093/order-link";

describe("order link and three-way match", () => {
  it("offers the supplier's issued orders only, with the ones already linked", async () => {
    const answer = await call("GET", `${link}?search=`);
    expect((answer.body.orders as Row[]).map((order) => order.documentNumber)).toEqual([
      "PO-3001",
      "PO-3002",
      "PUR-0211",
    ]);
    expect(answer.body.linked).toEqual([
      { id: 3901, documentNumber: "PO-3001" },
      { id: 3902, documentNumber: "PO-3002" },
    ]);
    const searched = await call("GET", `${link}?search=3002`);
    expect((searched.body.orders as Row[]).map((order) => order.id)).toEqual([3902]);
  });

  it("proposes existing, product, ambiguous and other-order pairs", async () => {
    const answer = await call("GET", `${link}/3901`);
    expect(
      (answer.body.invoiceLines as Row[]).map((line) => [
        line.id,
        line.purchaseOrderLineId,
        line.basis,
        line.ambiguous,
      ]),
    ).toEqual([
      ["11", "1", "existing", false],
      ["12", "2", "product", true],
      ["13", null, "none", false],
      ["14", "3", "other_order", false],
    ]);
    expect((answer.body.orderLines as Row[]).map((line) => line.id)).toEqual(["1", "2", "4"]);
    expect((await call("GET", `${link}/3903`)).status).toBe(404);
  });

  it("links the confirmed pairs, and the match then checks them", async () => {
    const before = await call("GET", "/api/v1/procurement/purchase-invoices/2093/match");
    expect(before.body).toMatchObject({ matchable: true, outcome: "blocked", problemCount: 1, lineCount: 2 });
    const confirmed = await call("POST", link, {
      purchaseOrderId: 3901,
      pairs: [
        { invoiceLineId: "11", purchaseOrderLineId: "1" },
        { invoiceLineId: "12", purchaseOrderLineId: "2" },
        { invoiceLineId: "13", purchaseOrderLineId: null },
      ],
    });
    expect(confirmed.status).toBe(200);
    const after = await call("GET", "/api/v1/procurement/purchase-invoices/2093/match");
    expect(after.body).toMatchObject({ outcome: "blocked", problemCount: 2, lineCount: 3 });
    const chair = (after.body.lines as Row[]).find((line) => line.reference === "12");
    expect(chair).toMatchObject({ outcome: "review", reasons: ["Invoiced at 99.00, ordered at 95.00."] });
  });

  it.each([
    [
      "a duplicate order line",
      [
        { invoiceLineId: "11", purchaseOrderLineId: "1" },
        { invoiceLineId: "12", purchaseOrderLineId: "1" },
      ],
    ],
    ["a line of another order", [{ invoiceLineId: "14", purchaseOrderLineId: "2" }]],
    ["an order line of another order", [{ invoiceLineId: "12", purchaseOrderLineId: "3" }]],
  ])("refuses %s", async (_name, pairs) => {
    expect((await call("POST", link, { purchaseOrderId: 3901, pairs })).status).toBe(422);
  });

  it("answers not matchable for an invoice without order lines, and 404 for no supplier invoice", async () => {
    expect((await call("GET", "/api/v1/procurement/purchase-invoices/2002/match")).body).toEqual({
      matchable: false,
      reason: null,
    });
    expect((await call("GET", "/api/v1/procurement/purchase-invoices/1001/match")).status).toBe(404);
  });

  it("bills an issued order as a linked purchase, and refuses a draft order", async () => {
    const made = await call("POST", "/api/v1/documents/3902/duplicate", {
      documentType: "purchaseOrder",
      createType: "purchase",
    });
    expect(made.status).toBe(201);
    const match = await call("GET", `/api/v1/procurement/purchase-invoices/${String(made.body.id)}/match`);
    expect(match.body).toMatchObject({ matchable: true, outcome: "blocked" });
    const draft = await call("POST", "/api/v1/documents/3903/duplicate", {
      documentType: "purchaseOrder",
      createType: "purchase",
    });
    expect(draft.status).toBe(422);
  });
});
