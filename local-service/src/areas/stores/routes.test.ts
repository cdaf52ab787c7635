import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call, url } = signedInServer();

type Row = Record<string, unknown>;

describe("stores", () => {
  it("creates a store with empty dates as null and answers it with the form options", async () => {
    const created = await call("POST", "/api/v1/stores", {
      siteName: "Corner shop",
      slug: "corner",
      deliveryDays: null,
      dealEndDate: null,
      storeSettings: { isCarousel: false, sortProductBy: "" },
      design: { theme: "", primaryThemeColor: "" },
    });
    expect(created.status).toBe(201);
    const loaded = await call("GET", `/api/v1/stores/${String(created.body.id)}`);
    expect(loaded.body.store).toMatchObject({
      siteName: "Corner shop",
      deliveryDays: null,
      dealEndDate: null,
    });
    expect(loaded.body).toHaveProperty("themeOptions");
    expect(loaded.body.themeFontsUrl).toBe("/storage/store/theme-fonts.css");
  });

  it.each([
    ["northwind", "", false, "Slug is already taken."],
    ["northwind", "1", true, null],
    ["new-shop", "", true, null],
    ["Bad slug!", "", false, "Use lower-case letters, digits and single dashes."],
  ])("checks the slug %s for store %s", async (slug, storeId, available, reason) => {
    const answer = await call("POST", "/api/v1/stores/slug-check", { slug, storeId });
    expect(answer.body).toEqual({ available, reason });
  });

  it("refuses to save a slug another store has", async () => {
    const answer = await call("PUT", "/api/v1/stores/2", { slug: "northwind" });
    expect(answer).toMatchObject({ status: 422, body: { errors: { slug: ["Slug is already taken."] } } });
  });

  it("stores an uploaded logo and serves it from the store pictures, and refuses other files", async () => {
    const form = new FormData();
    form.append("field", "siteLogo");
    form.append("file", new Blob([new Uint8Array([137, 80, 78, 71])], { type: "image/png" }), "logo.png");
    const uploaded = await call("POST", "/api/v1/stores/1/logo-upload", form);
    expect(uploaded.status).toBe(200);
    const picture = await fetch(url(String(uploaded.body.url)));
    expect(picture.headers.get("content-type")).toBe("image/png");
    const store = await call("GET", "/api/v1/stores/1");
    expect((store.body.store as Row).siteLogo).toBe(uploaded.body.name);

    const script = new FormData();
    script.append("slot", "1");
    script.append("file", new Blob(["<svg/>"], { type: "image/svg+xml" }), "x.svg");
    const refused = await call("POST", "/api/v1/stores/1/carousel-upload", script);
    expect(refused.status).toBe(422);
  });

  it("resets one colour or all of them to the theme's", async () => {
    await call("PUT", "/api/v1/stores/1", { design: { secondaryThemeColor: "#123456" } });
    const one = await call("POST", "/api/v1/stores/1/reset-design", { type: "primaryThemeColor" });
    expect(one.body.design).toMatchObject({ primaryThemeColor: "", secondaryThemeColor: "#123456" });
    const all = await call("POST", "/api/v1/stores/1/reset-design", { type: "" });
    expect(all.body.design).toMatchObject({ secondaryThemeColor: "", theme: "fresh" });
  });
});

describe("menu lines", () => {
  it("seeds the default menu once and keeps added lines in their order", async () => {
    await call("POST", "/api/v1/stores/2/menu-lines", { name: "Sale", slug: "/sale", menuOrder: 9 });
    await call("POST", "/api/v1/stores/2/menu-lines/seed-default");
    await call("POST", "/api/v1/stores/2/menu-lines/seed-default");
    const lines = await call("GET", "/api/v1/stores/2/menu-lines");
    expect((lines.body.menuLines as Row[]).map((line) => line.name)).toEqual([
      "Home",
      "Products",
      "Contact",
      "Sale",
    ]);
  });
});

describe("product range", () => {
  it("turns a store that follows the switch into an own range on the first change", async () => {
    const before = await call("GET", "/api/v1/stores/2/products?show=in");
    expect(before.body).toMatchObject({ mode: "webshop", webShopOnly: false });
    const everything = before.body.inStoreTotal as number;
    await call("POST", "/api/v1/stores/2/products", { action: "remove", productIds: [1] });
    const after = await call("GET", "/api/v1/stores/2/products?show=in");
    expect(after.body).toMatchObject({ mode: "own", inStoreTotal: everything - 1 });
    await call("POST", "/api/v1/stores/2/products/follow-web-shop-switch");
    expect((await call("GET", "/api/v1/stores/2/products")).body.mode).toBe("webshop");
  });

  it("adds every product matching a search and category", async () => {
    const matching = await call("GET", "/api/v1/stores/1/products?search=stapler&categoryId=4&show=out");
    const answer = await call("POST", "/api/v1/stores/1/products", {
      action: "add",
      matching: { search: "stapler", categoryId: "4" },
    });
    expect(answer.body.inStoreTotal).toBe(60 + (matching.body.total as number));
  });
});

describe("orders", () => {
  it("pages the orders and sorts them by total", async () => {
    const first = await call("GET", "/api/v1/stores/1/orders?page=1&perPage=25&order=ASC&sort=o.total");
    expect(first.body.pagination).toEqual({ page: 1, pageCount: 2, total: 30 });
    const totals = (first.body.orders as Row[]).map((order) => Number(order.total));
    expect(totals).toEqual([...totals].sort((a, b) => a - b));
  });

  it("corrects an order and creates the store's documents for it", async () => {
    const list = await call("GET", "/api/v1/stores/1/orders?search=WS-1001");
    const id = String((list.body.orders as Row[])[0]?.id);
    const saved = await call("PUT", `/api/v1/stores/1/orders/${id}`, { accountName: "Renamed", email: "" });
    expect(saved.body.order).toMatchObject({ accountName: "Renamed", email: null });
    const refused = await call("PUT", `/api/v1/stores/1/orders/${id}`, { email: "not-an-address" });
    expect(refused.status).toBe(422);
    const created = await call("POST", `/api/v1/stores/1/orders/${id}/documents`);
    expect(created.body.documentTypes).toEqual(["Order confirmation", "Invoice"]);
  });
});
