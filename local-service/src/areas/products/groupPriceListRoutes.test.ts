import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

describe("product groups", () => {
  it("creates a group with a product and a text line, answers its subtotal and keeps saved line ids", async () => {
    const created = await call("POST", "/api/v1/product-groups", {
      name: "Lamp pair",
      lines: [
        {
          productId: 1,
          productName: "Desk lamp",
          quantity: 2,
          salePrice: 10,
          discount: 5,
          discountType: true,
        },
        { extraText: "Gift wrapped", quantity: 0, salePrice: 0 },
      ],
      columns: { showArticleCode: true, unknown: true },
    });
    expect(created.status).toBe(201);
    const path = `/api/v1/product-groups/${String(created.body.id)}`;
    const read = await call("GET", path);
    const lines = read.body.lines as { id: number; extraText: string | null }[];
    expect(read.body.group).toMatchObject({ name: "Lamp pair", columns: { showArticleCode: true } });
    expect(lines.map((line) => line.extraText)).toEqual([null, "Gift wrapped"]);
    const [first] = lines;
    await call("PUT", path, { name: "Lamp pair", lines: [{ ...first, quantity: 3 }] });
    const again = await call("GET", path);
    expect((again.body.lines as { id: number }[]).map((line) => line.id)).toEqual([first?.id]);
    const list = await call("GET", "/api/v1/product-groups?search=lamp%20pair&searchField=nameCode");
    expect(list.body.rows).toMatchObject([{ name: "Lamp pair", amountSubtotal: "15.00" }]);
  });

  it.each([
    [{ name: " " }, { name: "Enter the group's name." }],
    [{ name: "X", lines: [{ quantity: "two" }] }, { "lines.0.quantity": "Enter a number." }],
  ])("refuses %j by field", async (body, errors) => {
    const refused = await call("POST", "/api/v1/product-groups", body);
    expect(refused.status).toBe(422);
    expect(refused.body.errors).toEqual(errors);
  });
});

describe("price lists", () => {
  const grid = async (id: number, search: string) =>
    (await call("GET", `/api/v1/price-lists/${String(id)}/prices?page=1&search=${search}`)).body as {
      rows: { productId: number; salePrice: number; price: number; isOverride: boolean }[];
      pagination: { total: number; pageSize: number };
    };

  it("prices by the rule, keeps a hand-set price until reset, and a new rule clears every override", async () => {
    const before = await grid(2, "Desk%20lamp");
    expect(before.rows[0]).toMatchObject({ productId: 1, price: 30, isOverride: true });
    await call("PUT", "/api/v1/price-lists/2/prices/2", { price: 99 });
    expect((await grid(2, "Office%20chair")).rows[0]).toMatchObject({ price: 99, isOverride: true });
    await call("DELETE", "/api/v1/price-lists/2/prices/2");
    const [reset] = (await grid(2, "Office%20chair")).rows;
    expect(reset?.isOverride).toBe(false);
    expect(reset?.price).toBeCloseTo((reset?.salePrice ?? Number.NaN) * 0.875, 2);
    await call("POST", "/api/v1/price-lists/2/apply-rule", { discount: 0, discountType: false });
    const after = (await grid(2, "Desk%20lamp")).rows[0];
    expect(after).toMatchObject({ isOverride: false, price: after?.salePrice });
  });

  it("duplicates a list with its hand-set prices", async () => {
    const copy = await call("POST", "/api/v1/price-lists/2/duplicate", {
      name: "Wholesale B",
      description: null,
    });
    expect(copy.status).toBe(201);
    expect((await grid(Number(copy.body.id), "Desk%20lamp")).rows[0]).toMatchObject({
      price: 30,
      isOverride: true,
    });
  });

  it.each([
    [{ name: "" }, { name: "Enter the price list's name." }],
    [{ name: "A", priceListOrder: -1 }, { priceListOrder: "Enter a whole number from 0." }],
    [
      { name: "A", dateStart: "2026-05-02", dateEnd: "2026-05-01" },
      { dateEnd: "The end date comes before the start date." },
    ],
  ])("refuses %j by field", async (body, errors) => {
    const refused = await call("POST", "/api/v1/price-lists", body);
    expect(refused.status).toBe(422);
    expect(refused.body.errors).toEqual(errors);
  });
});
