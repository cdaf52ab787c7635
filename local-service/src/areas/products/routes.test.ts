import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

type Row = { id: number; name: string; isGroup: boolean; quantityDefault?: string };

describe("products", () => {
  it.each([
    ["", 20, 20],
    ["lamp", 20, 1],
    ["p-100", 20, 6],
    ["SCL", 20, 1],
    ["", 3, 3],
    ["nothing like it", 20, 0],
  ])("search %j with limit %i answers %i products", async (q, limit, count) => {
    const answer = await call("GET", `/api/v1/products/search?q=${encodeURIComponent(q)}&limit=${limit}`);
    expect(answer.status).toBe(200);
    expect(answer.body).toHaveLength(count);
  });

  it("answers a group's components with their quantities and an unknown group with 404", async () => {
    const answer = await call("GET", "/api/v1/documents/product-group-components?groupId=7");
    const components = answer.body.components as Row[];
    expect(components.map((row) => [row.name, row.quantityDefault])).toEqual([
      ["Desk lamp", "1"],
      ["Office chair", "1"],
      ["Notebook A5", "5"],
    ]);
    const empty = await call("GET", "/api/v1/documents/product-group-components?groupId=8");
    expect(empty.body.components).toEqual([]);
    expect((await call("GET", "/api/v1/documents/product-group-components?groupId=1")).status).toBe(404);
  });

  it("answers the product form with tax codes by id", async () => {
    const answer = await call("GET", "/api/v1/products/1/form");
    expect(answer.body.product).toMatchObject({ name: "Desk lamp", salePrice: 19.99, saleTaxCode: "21" });
    expect((await call("GET", "/api/v1/products/999/form")).status).toBe(404);
  });

  it.each([
    [{ name: " " }, "name"],
    [{ name: "Desk Lamp" }, "name"],
    [{ name: "Widget", salePrice: -1, saleTaxCode: null }, "salePrice"],
    [{ name: "Widget", salePrice: 1, saleTaxCode: "NOPE" }, "saleTaxCode"],
    [{ name: "Widget", purchasePrice: 1, purchaseTaxCode: "NOPE" }, "purchaseTaxCode"],
    [{ name: "Widget", unitId: 99 }, "unitId"],
    [{ name: "Widget", hsnCode: "12" }, "hsnCode"],
  ])("refuses %j with an error on %s", async (body, field) => {
    const answer = await call("POST", "/api/v1/products", body);
    expect(answer.status).toBe(422);
    expect(Object.keys(answer.body.errors as object)).toEqual([field]);
  });

  it("creates a product that the search then finds, with the tax code given by code", async () => {
    const answer = await call("POST", "/api/v1/products", {
      name: " Widget ",
      articleCode: "W-1",
      hsnCode: null,
      description: null,
      unitId: "1",
      purchasePrice: 4.5,
      purchaseTaxCode: "V9",
    });
    expect(answer.status).toBe(201);
    const found = (await call("GET", "/api/v1/products/search?q=widget&limit=20")).body as unknown as Row[];
    expect(found).toEqual([
      expect.objectContaining({
        id: answer.body.id,
        name: "Widget",
        purchasePrice: "4.50",
        purchaseTaxCodeId: "9",
      }),
    ]);
  });
});

describe("account search", () => {
  it.each([
    ["", "customer", ["Acme Retail GmbH", "Ann Lee", "Bharat Traders"]],
    ["c-1002", "customer", ["Bharat Traders"]],
    ["", "supplier", ["Ann Lee", "Blue Hardware", "Blue Logistics"]],
  ])("%j among %s accounts, in name order", async (q, type, names) => {
    const answer = await call("GET", `/api/v1/accounts/search?q=${q}&type=${type}&limit=3&withBalance=1`);
    expect((answer.body as unknown as { name: string }[]).map((row) => row.name)).toEqual(names);
  });

  it("answers the open balance of issued invoices per currency", async () => {
    const answer = await call("GET", "/api/v1/accounts/search?q=acme&type=customer&limit=20&withBalance=1");
    const [acme] = answer.body as unknown as { outstanding: { amount: number; currency: string }[] }[];
    expect(acme?.outstanding.length).toBeGreaterThan(0);
    expect(acme?.outstanding[0]?.currency).toBe("EUR");
  });
});
