import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";
import { demoUser } from "../users/store.js";

const { call, url } = signedInServer();

type ListRow = { id: number; name: string; salePrice: string | null; categoryId: string | null };
type ListAnswer = {
  rows: ListRow[];
  pagination: { total: number };
  overallTotals: { totals: { stock: string } };
  pageTotals: { totals: { stock: string } };
};

const list = async (query: string) =>
  (await call("GET", `/api/v1/products?${query}`)).body as unknown as ListAnswer;

describe("product list", () => {
  it.each([
    ["page=1&pageSize=25", 25, 300],
    ["search=lamp", 1, 1],
    [
      `filters=${encodeURIComponent(JSON.stringify([{ f: "categoryId", op: "in", vs: ["1"] }]))}&pageSize=100`,
      74,
      74,
    ],
    [
      `filters=${encodeURIComponent(JSON.stringify([{ f: "salePrice", op: "gt", v: "100" }]))}&pageSize=5`,
      5,
      11,
    ],
  ])("%s answers %i rows of %i", async (query, rows, total) => {
    const answer = await list(query);
    expect(answer.rows).toHaveLength(rows);
    expect(answer.pagination.total).toBe(total);
  });

  it("totals the whole list and the page apart", async () => {
    const answer = await list("search=Desk%20lamp");
    expect(answer.overallTotals.totals.stock).toBe("12");
    expect(answer.pageTotals.totals.stock).toBe("12");
    const page = await list("pageSize=10&sort=name");
    expect(Number(page.overallTotals.totals.stock)).toBeGreaterThan(Number(page.pageTotals.totals.stock));
  });
});

describe("product records", () => {
  it("creates from the whole form, reads it back and updates it", async () => {
    const created = await call("POST", "/api/v1/products", {
      name: "Monitor arm",
      salePrice: 0,
      salePriceDecimals: 3,
      purchasePrice: null,
      saleTaxCode: "21",
      categoryId: "4",
      isStockItem: true,
      stockQuantity: 4,
      stockDocumentTypes: ["invoice"],
      dimensionColor: "#112233",
      productNumber: null,
    });
    expect(created.status).toBe(201);
    const form = await call("GET", `/api/v1/products/${String(created.body.id)}/form`);
    expect(form.body.product).toMatchObject({
      name: "Monitor arm",
      salePrice: 0,
      salePriceDecimals: 3,
      purchasePrice: null,
      categoryId: 4,
      stockQuantity: 4,
      stockDocumentTypes: ["invoice"],
      dimensionColor: "#112233",
      isSaleIndividual: true,
    });
    expect(form.body.productNumber).toMatch(/^P-\d+$/);
    expect(form.body.resolved).toMatchObject({ categoryName: "Electronics", saleTaxName: "21% standard" });

    const updated = await call("PUT", `/api/v1/products/${String(created.body.id)}`, {
      name: "Monitor arm",
      ean: "871",
    });
    expect(updated.status).toBe(200);
    const again = await call("GET", `/api/v1/products/${String(created.body.id)}/form`);
    expect(again.body.product).toMatchObject({ ean: "871", salePrice: 0, stockQuantity: 4 });
  });

  it.each([
    [{ name: "Office chair" }, "name"],
    [{ name: "Chair", salePriceDecimals: 9 }, "salePriceDecimals"],
    [{ name: "Chair", categoryId: 99 }, "categoryId"],
    [{ name: "Chair", validFromDate: "soon" }, "validFromDate"],
  ])("an update with %j is refused on %s", async (body, field) => {
    const answer = await call("PUT", "/api/v1/products/1", body);
    expect(answer.status).toBe(422);
    expect(Object.keys(answer.body.errors as object)).toEqual([field]);
  });

  it("moves products to the recycle bin and back", async () => {
    expect((await call("DELETE", "/api/v1/products/1/delete")).status).toBe(200);
    expect((await call("GET", "/api/v1/products/1/form")).status).toBe(404);
    expect((await call("POST", "/api/v1/products/1/restore")).status).toBe(200);
    expect((await call("GET", "/api/v1/products/1/form")).status).toBe(200);
    expect((await call("POST", "/api/v1/products/1/restore")).status).toBe(404);

    const bulk = await call("POST", "/api/v1/products/bulk-delete", { ids: [2, 3, 9999] });
    expect(bulk.body).toEqual({ deleted: 2 });
    expect((await list("")).pagination.total).toBe(298);
    expect((await call("POST", "/api/v1/products/bulk-delete", { ids: [] })).status).toBe(422);
  });

  it("keeps translations, giving new rows an id", async () => {
    const saved = await call("PUT", "/api/v1/products/1/translations", {
      translations: [{ id: "", languageCode: "nl", name: "Bureaulamp", description: "" }],
    });
    expect(saved.status).toBe(200);
    const read = await call("GET", "/api/v1/products/1/translations");
    expect(read.body.translations).toEqual([
      { id: expect.any(String) as string, languageCode: "nl", name: "Bureaulamp", description: "" },
    ]);
    const refused = await call("PUT", "/api/v1/products/1/translations", {
      translations: [{ languageCode: "", name: "x" }],
    });
    expect(refused.status).toBe(422);
  });

  it("keeps uploaded images apart from attachments and refuses a non-image as image", async () => {
    const form = (name: string, type: string) => {
      const data = new FormData();
      data.set("file", new Blob(["x".repeat(1536)], { type }), name);
      return data;
    };
    const image = await call("POST", "/api/v1/products/1/images", form("lamp.png", "image/png"));
    expect(image.status).toBe(201);
    expect((await call("POST", "/api/v1/products/1/images", form("a.pdf", "application/pdf"))).status).toBe(
      422,
    );
    const file = await call("POST", "/api/v1/products/1/attachments", form("manual.pdf", "application/pdf"));
    expect(file.body).toMatchObject({
      originalFileName: "manual.pdf",
      fileSize: 1536,
      mimeType: "application/pdf",
    });
    expect(((await call("GET", "/api/v1/products/1/images")).body.rows as unknown[]).length).toBe(1);
    expect((await call("DELETE", `/api/v1/product-images/${String(file.body.id)}`)).status).toBe(404);
    expect((await call("DELETE", `/api/v1/product-attachments/${String(file.body.id)}`)).status).toBe(200);
  });
});

describe("product export", () => {
  it("answers CSV of the searched list with formula cells defused", async () => {
    await call("PUT", "/api/v1/products/1", { articleCode: "=SUM(A1)" });
    const response = await fetch(url("/api/v1/export/product?search=lamp"), {
      headers: { Authorization: await tokenHeader() },
    });
    const text = await response.text();
    expect(response.headers.get("content-type")).toContain("text/csv");
    expect(text.split("\r\n")[1]).toContain("'=SUM(A1)");
  });
});

async function tokenHeader(): Promise<string> {
  const response = await fetch(url("/api/security/authentication_token"), {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ email: demoUser.email, password: demoUser.password }),
  });
  return `Bearer ${((await response.json()) as { token: string }).token}`;
}
