import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

describe("workflow and shipping status", () => {
  it("sets the workflow status and tags, and tells it in the history and the document", async () => {
    const answer = await call("PATCH", "/api/v1/documents/3003/workflow-status", {
      documentType: "invoice",
      workflowStatus: "approved",
      remark: "Looks right",
      tags: " rush, vip ",
    });
    expect(answer.status).toBe(200);
    const document = await call("GET", "/api/v1/documents/3003?documentType=invoice");
    expect(document.body).toMatchObject({ workflowStatus: "approved", tags: ["rush", "vip"] });
    const history = await call("GET", "/api/v1/documents/3003/workflow-history?documentType=invoice");
    expect(history.body.events).toEqual([
      expect.objectContaining({ status: "Approved", remarks: "Looks right", createdByName: "Dana Demo" }),
    ]);
  });

  it.each([
    [
      "an unknown status",
      "/api/v1/documents/3003/workflow-status",
      { documentType: "invoice", workflowStatus: "x" },
      422,
    ],
    ["another type's document", "/api/v1/documents/3003/workflow-status", { documentType: "quote" }, 404],
    [
      "a date in another form",
      "/api/v1/documents/3003/shipping-status",
      { documentType: "invoice", dateShipped: "5/10/2026" },
      422,
    ],
  ])("refuses %s", async (_name, path, body, status) => {
    expect((await call("PATCH", path, body)).status).toBe(status);
  });

  it("adds a shipping event before the earlier ones and offers the lists' visible options", async () => {
    await call("PATCH", "/api/v1/documents/3001/shipping-status", {
      documentType: "invoice",
      shippingStatus: "Delivered",
      shipmentProvider: "DHL",
      shipmentTrackingNumber: null,
      shipmentComments: null,
      notifyCustomer: true,
      dateShipped: "2026-10-05",
    });
    const history = await call("GET", "/api/v1/documents/3001/shipping-history?documentType=invoice");
    expect((history.body.events as Array<{ status: string }>).map((event) => event.status)).toEqual([
      "Delivered",
      "Shipped",
      "Preparing",
    ]);
    const options = await call("GET", "/api/v1/documents/shipping-options");
    expect((options.body.statusOptions as Array<{ value: string }>).map((option) => option.value)).toEqual([
      "Preparing",
      "Shipped",
      "Delivered",
    ]);
  });
});

describe("journal", () => {
  it("balances what an issued invoice posted and has nothing for a draft", async () => {
    const rows = (await call("GET", "/api/v1/documents/invoice/3001/journal")).body.rows as Array<{
      debit: string | null;
      credit: string | null;
    }>;
    const sum = (pick: (row: { debit: string | null; credit: string | null }) => string | null) =>
      rows.reduce((total, row) => total + Number(pick(row) ?? 0), 0).toFixed(2);
    expect(rows.length).toBeGreaterThan(0);
    expect(sum((row) => row.debit)).toBe(sum((row) => row.credit));
    expect((await call("GET", "/api/v1/documents/invoice/3011/journal")).body).toEqual({ rows: [] });
  });
});
