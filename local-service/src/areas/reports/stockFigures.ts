import { answerList, readListQuery, type ListShape } from "../../http/listQuery.js";
import { allWarehouses, allTransfers } from "../inventory/store.js";
import { productCategories } from "../products/store.js";
import { allMutations } from "../products/store.js";
import { allProducts } from "../products/store.js";
import type { StoredProduct } from "../products/store.js";
import type { Period } from "./period.js";

// The stock report: every booked change of a product's stock (held in the main warehouse)
// and every received transfer between warehouses, added up per product and warehouse.

const mainWarehouseId = 1;

type Movement = {
  id: number;
  date: string;
  productId: number;
  warehouseId: number;
  quantity: number;
  /** What one unit cost when it came in, when anybody knew. */
  unitCost: number | null;
  module: string;
};

const money = (value: number) => Math.round(value * 100) / 100;
const priceOf = (text: string | null) => (text === null || text.trim() === "" ? null : Number(text));

function movements(): Movement[] {
  const products = new Map(allProducts().map((product) => [product.id, product]));
  const booked: Movement[] = allMutations().map((mutation) => ({
    id: mutation.id,
    date: mutation.dateMutation.replace("T", " "),
    productId: mutation.productId,
    warehouseId: mainWarehouseId,
    quantity: mutation.quantity,
    unitCost: mutation.unitCost ?? priceOf(products.get(mutation.productId)?.purchasePrice ?? null),
    module: mutation.module,
  }));
  let id = 1_000_000;
  const moved: Movement[] = allTransfers()
    .filter((transfer) => transfer.status === "received" && transfer.dateTransfer !== null)
    .flatMap((transfer) =>
      transfer.lines.flatMap((line) => {
        const cost = priceOf(products.get(line.productId)?.purchasePrice ?? null);
        const date = `${transfer.dateTransfer} 12:00:00`;
        return [
          {
            id: id++,
            date,
            productId: line.productId,
            warehouseId: transfer.fromWarehouseId,
            quantity: -line.quantity,
            unitCost: cost,
            module: "stock_transfer",
          },
          {
            id: id++,
            date,
            productId: line.productId,
            warehouseId: transfer.toWarehouseId,
            quantity: line.quantity,
            unitCost: cost,
            module: "stock_transfer",
          },
        ];
      }),
    );
  return [...booked, ...moved]
    .filter((movement) => products.has(movement.productId))
    .sort((a, b) => a.date.localeCompare(b.date) || a.id - b.id);
}

const balanceShape: ListShape = {
  fields: {
    productNumber: "text",
    productName: "text",
    warehouseName: "text",
    openingQuantity: "number",
    inQuantity: "number",
    outQuantity: "number",
    balanceQuantity: "number",
    balanceValue: "number",
  },
  searchable: ["productNumber", "productName", "warehouseName"],
  defaultSort: "productName",
};

/** Opening, in, out and closing per product and warehouse over a period, valued at average cost. */
export function stockBalance(period: Period, url: URL, today = new Date().toISOString().slice(0, 10)) {
  const query = readListQuery(url, balanceShape);
  const warehouseId = Number(url.searchParams.get("warehouseId") ?? "") || null;
  const categoryId = Number(url.searchParams.get("categoryId") ?? "") || null;
  const products = new Map(allProducts().map((product) => [product.id, product]));
  const warehouses = new Map(allWarehouses().map((warehouse) => [warehouse.id, warehouse]));
  const reservedShown = period.to >= today;
  type Sum = { opening: number; in: number; out: number; valued: number; cost: number; partial: boolean };
  const sums = new Map<string, Sum & { productId: number; warehouseId: number }>();
  for (const movement of movements()) {
    const day = movement.date.slice(0, 10);
    if (day > period.to) continue;
    if (warehouseId !== null && movement.warehouseId !== warehouseId) continue;
    const product = products.get(movement.productId) as StoredProduct;
    if (categoryId !== null && product.categoryId !== categoryId) continue;
    const key = `${movement.productId}:${movement.warehouseId}`;
    const sum = sums.get(key) ?? {
      productId: movement.productId,
      warehouseId: movement.warehouseId,
      opening: 0,
      in: 0,
      out: 0,
      valued: 0,
      cost: 0,
      partial: false,
    };
    if (day < period.from) sum.opening += movement.quantity;
    else if (movement.quantity >= 0) sum.in += movement.quantity;
    else sum.out -= movement.quantity;
    if (movement.quantity > 0) {
      if (movement.unitCost === null) sum.partial = true;
      else {
        sum.valued += movement.quantity;
        sum.cost += movement.quantity * movement.unitCost;
      }
    }
    sums.set(key, sum);
  }
  const rows = [...sums.values()]
    .filter((sum) => sum.opening !== 0 || sum.in !== 0 || sum.out !== 0)
    .map((sum) => {
      const product = products.get(sum.productId) as StoredProduct;
      const warehouse = warehouses.get(sum.warehouseId);
      const balance = sum.opening + sum.in - sum.out;
      const rate = sum.valued > 0 ? money(sum.cost / sum.valued) : null;
      return {
        id: sum.productId * 1000 + sum.warehouseId,
        productNumber: product.productNumber,
        productName: product.name,
        warehouseId: warehouse ? warehouse.id : null,
        warehouseCode: warehouse?.code ?? null,
        warehouseName: warehouse?.name ?? null,
        openingQuantity: sum.opening,
        inQuantity: sum.in,
        outQuantity: sum.out,
        balanceQuantity: balance,
        reservedQuantity: reservedShown ? 0 : null,
        valuationRate: rate,
        balanceValue: rate === null ? null : money(balance * rate),
        valuePartial: sum.partial,
      };
    });
  const list = answerList(rows, query, balanceShape);
  const all = answerList(rows, { ...query, page: 1, pageSize: Number.MAX_SAFE_INTEGER }, balanceShape).rows;
  const total = (pick: (row: (typeof rows)[number]) => number | null) =>
    money(all.reduce((sum, row) => sum + (pick(row) ?? 0), 0));
  return {
    ...list,
    totals: {
      openingQuantity: total((row) => row.openingQuantity),
      inQuantity: total((row) => row.inQuantity),
      outQuantity: total((row) => row.outQuantity),
      balanceQuantity: total((row) => row.balanceQuantity),
      balanceValue: total((row) => row.balanceValue),
    },
    fromDate: period.from,
    toDate: period.to,
    reservedShown,
  };
}

export function stockBalanceOptions() {
  return {
    warehouses: allWarehouses().map((warehouse) => ({
      value: warehouse.id,
      label: `${warehouse.code} · ${warehouse.name}`,
    })),
    categories: productCategories().map((category) => ({ value: category.id, label: category.name })),
  };
}

const reorderShape: ListShape = {
  fields: {
    "product.stockQuantity": "number",
    "product.name": "text",
    "product.purchasePrice": "number",
    name: "text",
    stockQuantity: "number",
    purchasePrice: "number",
  },
  searchable: ["productNumber", "name"],
  defaultSort: "product.stockQuantity",
};

/** The stocked products at or under their reorder point now, whatever the balance's dates. */
export function reorderRows() {
  return allProducts()
    .filter((product) => product.isStockItem && !product.isGroup)
    .filter((product) => {
      const stock = product.stockQuantity ?? 0;
      return stock <= 0 || (product.stockMinimalQuantity !== null && stock <= product.stockMinimalQuantity);
    })
    .map((product) => {
      const stock = product.stockQuantity ?? 0;
      return {
        id: product.id,
        productNumber: product.productNumber,
        name: product.name,
        stockQuantity: stock,
        stockMinimalQuantity: product.stockMinimalQuantity,
        salePrice: product.salePrice,
        purchasePrice: product.purchasePrice,
        status: stock <= 0 ? "out" : "low",
        "product.stockQuantity": stock,
        "product.name": product.name,
        "product.purchasePrice": priceOf(product.purchasePrice),
      };
    });
}

export function stockReorder(url: URL) {
  const { rows, ...list } = answerList(reorderRows(), readListQuery(url, reorderShape), reorderShape);
  // The sort keys are the service's own; the rows carry only the report's fields.
  const products = rows.map(
    ({ "product.stockQuantity": _s, "product.name": _n, "product.purchasePrice": _p, ...row }) => row,
  );
  return { ...list, products };
}

const movementShape: ListShape = {
  fields: { "psm.createdOn": "text", date: "text", productName: "text", quantity: "number" },
  searchable: ["productNumber", "productName", "module"],
  defaultSort: "psm.createdOn",
};

/** Every movement with the product's stock after it, newest first unless sorted otherwise. */
export function movementRows() {
  const products = new Map(allProducts().map((product) => [product.id, product]));
  // The stock after a movement is the product's stock in the warehouse it moved in.
  const running = new Map<string, number>();
  return movements().map((movement) => {
    const key = `${movement.productId}:${movement.warehouseId}`;
    const after = (running.get(key) ?? 0) + movement.quantity;
    running.set(key, after);
    const product = products.get(movement.productId) as StoredProduct;
    return {
      id: movement.id,
      date: movement.date,
      productNumber: product.productNumber,
      productName: product.name,
      module: movement.module,
      quantity: movement.quantity,
      stockAfter: after,
      "psm.createdOn": `${movement.date}#${String(movement.id).padStart(8, "0")}`,
    };
  });
}

export function stockMovements(url: URL) {
  const params = new URLSearchParams(url.searchParams);
  if (!params.has("sort")) params.set("direction", "desc");
  const query = readListQuery(new URL(`${url.pathname}?${params}`, url), movementShape);
  const { rows, ...list } = answerList(movementRows(), query, movementShape);
  return { ...list, rows: rows.map(({ "psm.createdOn": _key, ...row }) => row) };
}
