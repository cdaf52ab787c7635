import { allDocuments } from "../documents/store.js";
import { findAccount } from "../accounts/store.js";
import type { StoredProduct } from "./seed.js";

/** One hand-made or booked change of a product's stock. */
export type StockMutation = {
  id: number;
  productId: number;
  dateMutation: string;
  quantity: number;
  description: string | null;
  deliveryNumber: string | null;
  orderNumber: string | null;
  dateDelivery: string | null;
  dateExpire: string | null;
  unitId: string | null;
  unitCost: number | null;
  module: string;
};

export type WorkflowEntry = { id: number; status: string | null; remarks: string | null; createdOn: string };

let mutations: StockMutation[] = [];
let workflowHistory = new Map<number, WorkflowEntry[]>();
let nextMutationId = 1;
let nextHistoryId = 1;

const now = () => new Date().toISOString().slice(0, 19);

/** The opening stock of every stock item, so that each has a first movement. */
export function resetActivity(products: StoredProduct[]): void {
  nextMutationId = 1;
  nextHistoryId = 1;
  workflowHistory = new Map();
  mutations = products
    .filter((product) => product.isStockItem && (product.stockQuantity ?? 0) !== 0)
    .map((product) => ({
      id: nextMutationId++,
      productId: product.id,
      dateMutation: "2026-01-02T09:00:00",
      quantity: product.stockQuantity ?? 0,
      description: "Opening stock",
      deliveryNumber: null,
      orderNumber: null,
      dateDelivery: null,
      dateExpire: null,
      unitId: product.unitId,
      unitCost: null,
      module: "demo_fixture",
    }));
}

/** Every booked change of every product, in the order they were booked. */
export const allMutations = (): readonly StockMutation[] => mutations;

export function mutationsOf(productId: number): StockMutation[] {
  return mutations
    .filter((mutation) => mutation.productId === productId)
    .sort((a, b) => b.dateMutation.localeCompare(a.dateMutation) || b.id - a.id);
}

/** Books a change and moves the product's stock by its quantity. */
export function addMutation(
  product: StoredProduct,
  fields: Omit<StockMutation, "id" | "productId" | "dateMutation">,
) {
  const mutation: StockMutation = {
    ...fields,
    id: nextMutationId++,
    productId: product.id,
    dateMutation: now(),
  };
  mutations.push(mutation);
  product.stockQuantity = (product.stockQuantity ?? 0) + mutation.quantity;
  return mutation;
}

/** Takes a change back: the stock goes back by the same quantity. */
export function removeMutation(product: StoredProduct, mutationId: number): boolean {
  const found = mutations.find((mutation) => mutation.id === mutationId && mutation.productId === product.id);
  if (!found) return false;
  mutations = mutations.filter((mutation) => mutation !== found);
  product.stockQuantity = (product.stockQuantity ?? 0) - found.quantity;
  return true;
}

export const workflowStatuses = ["available", "on_order", "discontinued"];

export function historyOf(productId: number): WorkflowEntry[] {
  return workflowHistory.get(productId) ?? [];
}

export function addHistory(productId: number, status: string | null, remarks: string | null): void {
  workflowHistory.set(productId, [
    { id: nextHistoryId++, status, remarks, createdOn: now().replace("T", " ") },
    ...historyOf(productId),
  ]);
}

/** The documents with a line of the product (by its id, else by its name). */
export function documentsWithProduct(product: StoredProduct, type?: string) {
  return allDocuments()
    .filter((document) => type === undefined || document.type === type)
    .filter((document) =>
      document.lines.some(
        (line) =>
          String(line.productId ?? "") === String(product.id) ||
          line.description.trim().toLowerCase() === product.name.toLowerCase(),
      ),
    )
    .map((document) => ({
      id: document.id,
      documentNumber: document.documentNumber,
      accountId: document.accountId,
      accountName: findAccount(document.accountId)?.companyName ?? null,
      createdOn: document.dateDocument,
      amountGrandTotal: document.amountTotal,
      amountTotal: document.amountTotal,
      documentStatus: document.status,
    }));
}

/** The accounts the product was invoiced to and bought from, with their document counts. */
export function productCustomers(product: StoredProduct) {
  const count = (type: string) => {
    const byAccount = new Map<number, number>();
    for (const document of documentsWithProduct(product, type))
      byAccount.set(document.accountId, (byAccount.get(document.accountId) ?? 0) + 1);
    return [...byAccount].map(([accountId, docCount]) => ({
      accountId,
      accountName: findAccount(accountId)?.companyName ?? String(accountId),
      docCount,
    }));
  };
  return { invoiceCustomers: count("invoice"), purchaseSuppliers: count("purchase") };
}

const inPeriod = (date: string, from: string | null, to: string | null) =>
  (from === null || date >= from) && (to === null || date <= to);

/** One section of the product's dashboard. */
export function dashboardSection(
  product: StoredProduct,
  section: string,
  from: string | null,
  to: string | null,
) {
  const invoices = documentsWithProduct(product, "invoice");
  const purchases = documentsWithProduct(product, "purchase");
  if (section === "invoices") return { topDocuments: invoices.slice(0, 10) };
  if (section === "stock") {
    return {
      recentStockMutations: mutationsOf(product.id)
        .slice(0, 10)
        .map(({ id, quantity, description, dateMutation }) => ({ id, quantity, description, dateMutation })),
    };
  }
  const sold = invoices.filter((document) => inPeriod(document.createdOn, from, to));
  const bought = purchases.filter((document) => inPeriod(document.createdOn, from, to));
  const revenue = sold.reduce((total, document) => total + document.amountTotal, 0);
  const cost = bought.reduce((total, document) => total + document.amountTotal, 0);
  if (section === "customers") {
    const byCustomer = new Map<string, number>();
    for (const document of sold) {
      const name = document.accountName ?? String(document.accountId);
      byCustomer.set(name, (byCustomer.get(name) ?? 0) + document.amountTotal);
    }
    return { revenueByCustomerChart: { labels: [...byCustomer.keys()], data: [...byCustomer.values()] } };
  }
  const months = Array.from({ length: 12 }, (_, index) => `2026-${String(index + 1).padStart(2, "0")}`);
  const perMonth = (list: typeof sold, month: string) =>
    list
      .filter((document) => document.createdOn.startsWith(month))
      .reduce((total, d) => total + d.amountTotal, 0);
  return {
    tiles: {
      revenue: { label: "Revenue", amount: revenue },
      cost: { label: "Cost", amount: cost },
      profit: { label: "Profit", amount: revenue - cost },
      salePrice: {
        label: "Sale price",
        amount: product.salePrice === null ? null : Number(product.salePrice),
      },
      customers: { label: "Customers", count: new Set(sold.map((document) => document.accountId)).size },
      priceLists: { label: "Price lists", count: 0 },
    },
    salesCostProfitChart: {
      labels: months,
      revenue: months.map((month) => perMonth(sold, month)),
      cost: months.map((month) => perMonth(bought, month)),
      profit: months.map((month) => perMonth(sold, month) - perMonth(bought, month)),
    },
  };
}
