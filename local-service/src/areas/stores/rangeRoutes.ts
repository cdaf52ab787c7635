import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendJson } from "../../http/respond.js";
import type { Route } from "../../http/types.js";
import { allProducts, productCategories } from "../products/store.js";
import type { StoredProduct } from "../products/store.js";
import { signedIn, storeOf } from "./shared.js";
import type { StoreBook } from "./store.js";

export const RANGE_PAGE_SIZE = 20;

const isWebShop = (product: StoredProduct) => product.extra.isWebShop === true;

/** The ids a store sells: its own range, else the switched-on products, else every product. */
export function rangeOf(
  book: StoreBook,
  storeId: number,
): { ids: Set<number>; own: boolean; webShopOnly: boolean } {
  const own = book.ranges.get(storeId);
  const products = allProducts();
  const webShopOnly = products.some(isWebShop);
  if (own) return { ids: own, own: true, webShopOnly };
  const shown = webShopOnly ? products.filter(isWebShop) : products;
  return { ids: new Set(shown.map((product) => product.id)), own: false, webShopOnly };
}

/** Products whose name, numbers or barcode hold the search, in the category when one is given. */
function matching(search: string, categoryId: number | null): StoredProduct[] {
  const key = search.trim().toLowerCase();
  return allProducts().filter(
    (product) =>
      (categoryId === null || product.categoryId === categoryId) &&
      (key === "" ||
        [product.name, product.productNumber, product.articleCode, product.extra.ean].some(
          (value) => typeof value === "string" && value.toLowerCase().includes(key),
        )),
  );
}

const categoryParam = (value: unknown) => {
  const number = Number(value);
  return value === null || value === undefined || value === "" || !Number.isInteger(number) ? null : number;
};

const changeBody = z.object({
  action: z.enum(["add", "remove"], { error: "Say whether to add or remove." }),
  productIds: z.array(z.number().int()).nullish(),
  matching: z
    .object({ search: z.string().nullish(), categoryId: z.union([z.number(), z.string()]).nullish() })
    .nullish(),
});

export const rangeRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/stores/:id/products",
    handler: signedIn((context) => {
      const found = storeOf(context, context.response);
      if (!found) return;
      const query = context.url.searchParams;
      const range = rangeOf(found.book, found.store.id);
      const show = query.get("show") ?? "all";
      const rows = matching(query.get("search") ?? "", categoryParam(query.get("categoryId"))).filter(
        (product) => show === "all" || (show === "in") === range.ids.has(product.id),
      );
      const page = Math.max(1, Number(query.get("page")) || 1);
      const categories = productCategories();
      sendJson(context.response, 200, {
        products: rows.slice((page - 1) * RANGE_PAGE_SIZE, page * RANGE_PAGE_SIZE).map((product) => ({
          id: product.id,
          name: product.name,
          productNumber: product.productNumber,
          articleCode: product.articleCode,
          ean: product.extra.ean ?? null,
          categoryName: categories.find((category) => category.id === product.categoryId)?.name ?? null,
          salePrice: product.salePrice,
          inStore: range.ids.has(product.id),
          isInactive: product.extra.isInactive === true,
        })),
        total: rows.length,
        pageSize: RANGE_PAGE_SIZE,
        inStoreTotal: range.ids.size,
        categories: categories.map((category) => ({ value: String(category.id), label: category.name })),
        mode: range.own ? "own" : "webshop",
        webShopOnly: range.webShopOnly,
      });
    }),
  },
  {
    method: "POST",
    path: "/api/v1/stores/:id/products",
    handler: signedIn(async (context) => {
      const found = storeOf(context, context.response);
      if (!found) return;
      const body = await readBody(context.request, changeBody, { status: 422 });
      const ids = body.matching
        ? matching(body.matching.search ?? "", categoryParam(body.matching.categoryId)).map(
            (product) => product.id,
          )
        : (body.productIds ?? []).filter((id) => allProducts().some((product) => product.id === id));
      // The first change turns the shown products into the store's own range.
      const range = new Set(rangeOf(found.book, found.store.id).ids);
      for (const id of ids) {
        if (body.action === "add") range.add(id);
        else range.delete(id);
      }
      found.book.ranges.set(found.store.id, range);
      sendJson(context.response, 200, { inStoreTotal: range.size, mode: "own" });
    }),
  },
  {
    method: "POST",
    path: "/api/v1/stores/:id/products/follow-web-shop-switch",
    handler: signedIn((context) => {
      const found = storeOf(context, context.response);
      if (!found) return;
      found.book.ranges.delete(found.store.id);
      const range = rangeOf(found.book, found.store.id);
      sendJson(context.response, 200, { inStoreTotal: range.ids.size, mode: "webshop" });
    }),
  },
];
