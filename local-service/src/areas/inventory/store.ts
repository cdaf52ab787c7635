import { allProducts, findProduct } from "../products/store.js";

export type Warehouse = {
  id: number;
  code: string;
  name: string;
  isDefault: boolean;
  isActive: boolean;
  locations: { id: number; code: string }[];
};

export type TransferStatus = "draft" | "in_transit" | "received";

export type StockTransfer = {
  id: number;
  fromWarehouseId: number;
  toWarehouseId: number;
  dateTransfer: string | null;
  note: string | null;
  lines: { productId: number; quantity: number }[];
  status: TransferStatus;
};

export type CountLine = {
  id: number;
  productId: number;
  productName: string;
  systemQuantity: number;
  countedQuantity: number | null;
};

export type StockCount = {
  id: number;
  warehouseId: number;
  status: "open" | "posted" | "cancelled";
  dateCount: string;
  lines: CountLine[];
};

const mainWarehouseId = 1;

function warehouseSeed(): Warehouse[] {
  return [
    {
      id: mainWarehouseId,
      code: "MAIN",
      name: "Main warehouse",
      isDefault: true,
      isActive: true,
      locations: [
        { id: 1, code: "A-01" },
        { id: 2, code: "A-02" },
        { id: 3, code: "B-01" },
      ],
    },
    {
      id: 2,
      code: "WEST",
      name: "West depot",
      isDefault: false,
      isActive: true,
      locations: [{ id: 4, code: "W-01" }],
    },
  ];
}

function transferSeed(): StockTransfer[] {
  return [
    {
      id: 1,
      fromWarehouseId: 1,
      toWarehouseId: 2,
      dateTransfer: "2026-03-02",
      note: null,
      lines: [{ productId: 9, quantity: 5 }],
      status: "received",
    },
  ];
}

let warehouses = warehouseSeed();
let recycledWarehouses: Warehouse[] = [];
let transfers = transferSeed();
let counts: StockCount[] = [];
// Stock held outside the main warehouse, by warehouse and product; the main warehouse holds
// the rest of a product's stock, so stock changes on the product page land there.
let elsewhere = new Map<number, Map<number, number>>([[2, new Map([[9, 5]])]]);
let nextWarehouseId = 100;
let nextTransferId = 100;
let nextCountId = 100;
let nextCountLineId = 1000;

export function resetInventory(): void {
  warehouses = warehouseSeed();
  recycledWarehouses = [];
  transfers = transferSeed();
  counts = [];
  elsewhere = new Map([[2, new Map([[9, 5]])]]);
  nextWarehouseId = 100;
  nextTransferId = 100;
  nextCountId = 100;
  nextCountLineId = 1000;
}

export const allWarehouses = () => warehouses;
export const findWarehouse = (id: number) => warehouses.find((warehouse) => warehouse.id === id);

export function saveWarehouse(fields: Omit<Warehouse, "id" | "locations">, id?: number): Warehouse {
  if (fields.isDefault) for (const warehouse of warehouses) warehouse.isDefault = false;
  const existing = id === undefined ? undefined : findWarehouse(id);
  if (existing) {
    Object.assign(existing, fields);
    return existing;
  }
  const created: Warehouse = { ...fields, id: ++nextWarehouseId, locations: [] };
  warehouses.push(created);
  return created;
}

/** Moves a warehouse to the recycle bin; the default one stays. */
export function deleteWarehouse(id: number): "deleted" | "missing" | "default" {
  const warehouse = findWarehouse(id);
  if (!warehouse) return "missing";
  if (warehouse.isDefault) return "default";
  warehouses = warehouses.filter((entry) => entry !== warehouse);
  recycledWarehouses.push(warehouse);
  return "deleted";
}

/** What one warehouse holds of a product. */
export function stockIn(warehouseId: number, productId: number): number {
  if (warehouseId !== mainWarehouseId) return elsewhere.get(warehouseId)?.get(productId) ?? 0;
  const product = findProduct(productId);
  let others = 0;
  for (const held of elsewhere.values()) others += held.get(productId) ?? 0;
  return (product?.stockQuantity ?? 0) - others;
}

/** Changes what a warehouse holds, and with it the product's stock. */
export function changeStock(warehouseId: number, productId: number, change: number): void {
  const product = findProduct(productId);
  if (!product) return;
  product.stockQuantity = (product.stockQuantity ?? 0) + change;
  if (warehouseId === mainWarehouseId) return;
  const held = elsewhere.get(warehouseId) ?? new Map<number, number>();
  held.set(productId, (held.get(productId) ?? 0) + change);
  elsewhere.set(warehouseId, held);
}

export const allTransfers = () => transfers;
export const findTransfer = (id: number) => transfers.find((transfer) => transfer.id === id);

export function addTransfer(fields: Omit<StockTransfer, "id" | "status">): StockTransfer {
  const created: StockTransfer = { ...fields, id: ++nextTransferId, status: "draft" };
  transfers.push(created);
  return created;
}

export const allCounts = () => counts;
export const findCount = (id: number) => counts.find((count) => count.id === id);

/** Starts a count over every stock product the warehouse holds, with its quantity on record. */
export function startCount(warehouseId: number): StockCount {
  const lines = allProducts()
    .filter((product) => product.isStockItem && !product.isGroup)
    .map((product) => ({ product, quantity: stockIn(warehouseId, product.id) }))
    .filter(({ quantity }) => quantity !== 0)
    .map(({ product, quantity }) => ({
      id: ++nextCountLineId,
      productId: product.id,
      productName: product.name,
      systemQuantity: quantity,
      countedQuantity: null,
    }));
  const count: StockCount = {
    id: ++nextCountId,
    warehouseId,
    status: "open",
    dateCount: new Date().toISOString().slice(0, 10),
    lines,
  };
  counts.push(count);
  return count;
}

/** Finishes a count: every counted product's stock in the warehouse becomes the counted quantity. */
export function postCount(count: StockCount): void {
  for (const line of count.lines) {
    if (line.countedQuantity === null) continue;
    changeStock(
      count.warehouseId,
      line.productId,
      line.countedQuantity - stockIn(count.warehouseId, line.productId),
    );
  }
  count.status = "posted";
}
