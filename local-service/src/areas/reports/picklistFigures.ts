import { findAccount } from "../accounts/store.js";
import type { StoredDocument } from "../documents/store.js";
import { allDocuments } from "../documents/store.js";
import { findProduct } from "../products/store.js";
import { inPeriod, type Period } from "./period.js";

// The picklist: what the packing notes of a period still have to be picked, per line and per
// product. A line counts as picked when the note is final, unless the line says how much was.

const num = (value: unknown, fallback = 0) => {
  const parsed = Number.parseFloat(String(value ?? ""));
  return Number.isFinite(parsed) ? parsed : fallback;
};
const round = (value: number) => Math.round(value * 1000) / 1000;

export type PicklistRow = {
  product_name: string;
  quantity_colli: number;
  quantity: number;
  quantity_picked: number;
  todo: number;
  document_number: string;
  account_name: string;
  date_document: string;
  date_delivery: string;
  completed: number;
};

const deliveryDate = (document: StoredDocument) =>
  typeof document.fields.dateDelivery === "string" && document.fields.dateDelivery !== ""
    ? document.fields.dateDelivery
    : document.dateDocument;

function rowsOf(document: StoredDocument): PicklistRow[] {
  return document.lines
    .filter((line) => num(line.quantity) !== 0)
    .map((line) => {
      const product = typeof line.productId === "number" ? findProduct(line.productId) : undefined;
      const quantity = num(line.quantity);
      const picked = round(num(line.quantityPicked, document.status >= 2 ? quantity : 0));
      const todo = round(Math.max(0, quantity - picked));
      return {
        product_name: product?.name ?? line.description,
        quantity_colli: num(line.quantityColli, 1),
        quantity,
        quantity_picked: picked,
        todo,
        document_number: document.documentNumber,
        account_name: findAccount(document.accountId)?.companyName ?? "",
        date_document: document.dateDocument,
        date_delivery: deliveryDate(document),
        completed: todo === 0 ? 1 : 0,
      };
    });
}

/** The lines summed per product: the wave to pick in one walk through the warehouse. */
export function pickWave(rows: readonly PicklistRow[]) {
  const wave = new Map<
    string,
    Omit<PicklistRow, "document_number" | "account_name" | "date_document" | "date_delivery">
  >();
  for (const row of rows) {
    const entry = wave.get(row.product_name) ?? {
      product_name: row.product_name,
      quantity_colli: 0,
      quantity: 0,
      quantity_picked: 0,
      todo: 0,
      completed: 1,
    };
    entry.quantity_colli = round(entry.quantity_colli + row.quantity_colli);
    entry.quantity = round(entry.quantity + row.quantity);
    entry.quantity_picked = round(entry.quantity_picked + row.quantity_picked);
    entry.todo = round(entry.todo + row.todo);
    entry.completed = entry.todo === 0 ? 1 : 0;
    wave.set(row.product_name, entry);
  }
  return [...wave.values()].sort((a, b) => a.product_name.localeCompare(b.product_name));
}

/** The period's picklist, the wave and the per-product totals still to pick. */
export function picklistAnswer(documents: readonly StoredDocument[], period: Period) {
  const report = documents
    .filter((document) => document.type === "packingNote" && inPeriod(deliveryDate(document), period))
    .sort((a, b) => deliveryDate(a).localeCompare(deliveryDate(b)) || a.id - b.id)
    .flatMap(rowsOf);
  const reportWave = pickWave(report);
  const productTotal: Record<string, number> = {};
  for (const row of report)
    productTotal[row.product_name] = round((productTotal[row.product_name] ?? 0) + row.todo);
  const productWaveTotal: Record<string, number> = {};
  for (const row of reportWave) {
    if (row.completed === 0) productWaveTotal[row.product_name] = row.todo;
  }
  return { fromDate: period.from, toDate: period.to, report, reportWave, productTotal, productWaveTotal };
}

export const picklistReport = (period: Period) => picklistAnswer(allDocuments(), period);
