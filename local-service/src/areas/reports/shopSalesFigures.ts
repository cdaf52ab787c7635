import type { IncomingMessage } from "node:http";
import { allProducts } from "../products/store.js";
import type { StoredOrder, StoredStore } from "../stores/store.js";
import { bookOf } from "../stores/store.js";
import { inPeriod, type Period } from "./period.js";

// The web-shop sales report, counted from the orders the company's stores took.

const cents = (value: number) => Math.round(value * 100) / 100;
const num = (value: unknown) => {
  const parsed = Number.parseFloat(String(value ?? ""));
  return Number.isFinite(parsed) ? parsed : 0;
};

const storeName = (store: StoredStore | undefined, id: number) => {
  const name = store?.fields.siteName;
  return typeof name === "string" && name.trim() !== "" ? name : `#${id}`;
};

/** Who ordered: the e-mail address, else the name on the order. */
const customerOf = (order: StoredOrder) => {
  const email = order.fields.email;
  if (typeof email === "string" && email.trim() !== "") return email.trim().toLowerCase();
  return String(order.fields.accountName ?? order.id);
};

const distinct = (orders: readonly StoredOrder[]) => new Set(orders.map(customerOf)).size;

/** The report's answer from the stores and the orders of its period; `storeId` narrows them. */
export function shopSalesAnswer(
  stores: readonly StoredStore[],
  periodOrders: readonly StoredOrder[],
  storeId: number | null,
  productIdOf: (productNumber: string | null) => number | null,
) {
  const orders = periodOrders.filter((order) => storeId === null || order.storeId === storeId);
  const revenue = cents(orders.reduce((sum, order) => sum + num(order.total), 0));
  const perDay = new Map<string, number>();
  for (const order of orders) {
    const date = order.createdOn.slice(0, 10);
    perDay.set(date, cents((perDay.get(date) ?? 0) + num(order.total)));
  }
  const days = [...perDay.keys()].sort();

  const byStore = stores
    .map((store) => {
      const own = orders.filter((order) => order.storeId === store.id);
      const total = cents(own.reduce((sum, order) => sum + num(order.total), 0));
      return {
        storeId: store.id,
        name: storeName(store, store.id),
        orders: own.length,
        customers: distinct(own),
        averageOrder: own.length === 0 ? 0 : cents(total / own.length),
        revenue: total,
      };
    })
    .filter((row) => row.orders > 0)
    .sort((a, b) => b.revenue - a.revenue);

  const sellers = new Map<
    string,
    { productId: number | null; name: string; quantity: number; revenue: number }
  >();
  for (const line of orders.flatMap((order) => order.lines)) {
    const productId = productIdOf(line.productNumber);
    const key = productId === null ? `name:${line.name}` : `id:${productId}`;
    const entry = sellers.get(key) ?? { productId, name: line.name, quantity: 0, revenue: 0 };
    entry.quantity += num(line.quantity);
    entry.revenue = cents(entry.revenue + num(line.total));
    sellers.set(key, entry);
  }

  const countries = new Map<string, { countryCode: string; orders: number; revenue: number }>();
  for (const order of orders) {
    const code = typeof order.fields.billingCountryCode === "string" ? order.fields.billingCountryCode : "";
    const entry = countries.get(code) ?? { countryCode: code, orders: 0, revenue: 0 };
    entry.orders += 1;
    entry.revenue = cents(entry.revenue + num(order.total));
    countries.set(code, entry);
  }

  return {
    tiles: {
      revenue,
      orders: orders.length,
      averageOrder: orders.length === 0 ? 0 : cents(revenue / orders.length),
      customers: distinct(orders),
      tax: cents(orders.reduce((sum, order) => sum + num(order.taxAmount), 0)),
    },
    chartData: { labels: days, values: days.map((date) => perDay.get(date) ?? 0) },
    byStore,
    topSellers: [...sellers.values()].sort((a, b) => b.revenue - a.revenue).slice(0, 10),
    byCountry: [...countries.values()].sort((a, b) => b.revenue - a.revenue),
    stores: stores.map((store) => ({ id: store.id, name: storeName(store, store.id) })),
  };
}

export function shopSalesReport(request: IncomingMessage, period: Period, query: URLSearchParams) {
  const book = bookOf(request);
  const numbers = new Map(
    allProducts()
      .filter((product) => product.productNumber !== null)
      .map((product) => [product.productNumber, product.id]),
  );
  return shopSalesAnswer(
    book.stores,
    book.orders.filter((order) => inPeriod(order.createdOn.slice(0, 10), period)),
    Number(query.get("storeId")) || null,
    (productNumber) => (productNumber === null ? null : (numbers.get(productNumber) ?? null)),
  );
}
