import type { StoredProduct } from "./seed.js";

const figure = (value: number) => value.toFixed(2);

/** The list's totals and averages of buy price, sell price and stock, and its margins, formatted. */
export function productTotals(products: StoredProduct[]) {
  const sum = (pick: (product: StoredProduct) => number) =>
    products.reduce((total, product) => total + pick(product), 0);
  const buy = sum((product) => Number(product.purchasePrice ?? 0));
  const sell = sum((product) => Number(product.salePrice ?? 0));
  const stock = sum((product) => product.stockQuantity ?? 0);
  const count = products.length;
  const average = (total: number) => (count === 0 ? 0 : total / count);
  const profit = sell - buy;
  return {
    totals: { buy_price: figure(buy), sell_price: figure(sell), stock: String(stock) },
    averages: {
      buy_price: figure(average(buy)),
      sell_price: figure(average(sell)),
      stock: figure(average(stock)),
    },
    marge: {
      gross_profit: figure(profit),
      gross_margin: figure(sell === 0 ? 0 : (profit / sell) * 100),
      markup: figure(buy === 0 ? 0 : (profit / buy) * 100),
    },
  };
}
