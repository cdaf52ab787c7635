import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

describe("product categories", () => {
  it("keeps empty ledger accounts as empty texts and refuses an unknown account", async () => {
    const created = await call("POST", "/api/v1/product-categories", {
      name: "Lighting",
      code: "",
      description: "",
      ledgerAccountCostId: "",
      ledgerAccountProfitId: "",
      ledgerAccountStockId: "",
    });
    expect(created.status).toBe(201);
    const read = await call("GET", `/api/v1/product-categories/${String(created.body.id)}`);
    expect(read.body.category).toMatchObject({ name: "Lighting", ledgerAccountCostId: "", code: "" });
    const refused = await call("POST", "/api/v1/product-categories", {
      name: "X",
      ledgerAccountCostId: "9999",
    });
    expect(refused.body.errors).toEqual({ ledgerAccountCostId: "Choose a ledger account from the list." });
  });

  it.each([
    ["name", "stat", ["Stationery"]],
    ["description", "lamps", ["Electronics"]],
    ["", "s", ["Electronics", "Office furniture", "Services", "Stationery"]],
  ])("searches %j for %j", async (field, search, names) => {
    const answer = await call("GET", `/api/v1/product-categories?search=${search}&searchField=${field}`);
    expect((answer.body.rows as { name: string }[]).map((row) => row.name)).toEqual(names);
  });
});

describe("product catalogs", () => {
  it("creates, reads back with its products, and refuses an unknown product", async () => {
    const created = await call("POST", "/api/v1/product-catalogs", {
      name: "Desk set",
      description: "",
      productIds: [1, 3],
    });
    const read = await call("GET", `/api/v1/product-catalogs/${String(created.body.id)}`);
    expect(read.body).toMatchObject({
      catalog: { name: "Desk set", description: null },
      selectedProductIds: [1, 3],
    });
    const list = await call("GET", "/api/v1/product-catalogs");
    expect(list.body.rows).toEqual(
      expect.arrayContaining([expect.objectContaining({ name: "Desk set", productCount: 2 })]),
    );
    expect((await call("POST", "/api/v1/product-catalogs", { name: "X", productIds: [99999] })).status).toBe(
      422,
    );
    expect((await call("DELETE", `/api/v1/product-catalogs/${String(created.body.id)}`)).status).toBe(200);
  });
});
