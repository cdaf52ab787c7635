/** Whether the stock is low: a minimal quantity is set and the stock is at or below it. */
export function isLowStock(stock: number | null | undefined, minimal: number | null | undefined): boolean {
  return minimal !== null && minimal !== undefined && (stock ?? 0) <= minimal;
}

export type StockTone = "danger" | "warning" | "success";

/** The colour of the stock figure: red at or below 0, amber when low, else green. */
export function stockTone(stock: number | null | undefined, minimal: number | null | undefined): StockTone {
  const quantity = stock ?? 0;
  if (quantity <= 0) return "danger";
  return isLowStock(quantity, minimal) ? "warning" : "success";
}

/** A movement's quantity with its sign: "+" before positive values. */
export function signedQuantity(quantity: number): string {
  return quantity > 0 ? `+${String(quantity)}` : String(quantity);
}

export type DashboardTile = { label?: string | null; amount?: number | string | null; count?: number | null };

/** A tile's figure: a count unchanged, else the amount with two decimals in the browser's format. */
export function tileText(tile: DashboardTile | undefined, locale?: string): string {
  if (tile?.count !== null && tile?.count !== undefined) return String(tile.count);
  const amount = tile?.amount;
  if (amount === null || amount === undefined || amount === "") return "—";
  const number = Number(amount);
  if (!Number.isFinite(number)) return "—";
  return number.toLocaleString(locale, { minimumFractionDigits: 2, maximumFractionDigits: 2 });
}

export type StockMutationForm = {
  quantity: string;
  unitCost: string;
  unitId: string;
  deliveryNumber: string;
  orderNumber: string;
  dateDelivery: string;
  dateExpire: string;
  description: string;
};

export const emptyStockMutationForm: StockMutationForm = {
  quantity: "",
  unitCost: "",
  unitId: "",
  deliveryNumber: "",
  orderNumber: "",
  dateDelivery: "",
  dateExpire: "",
  description: "",
};

const blankToNull = (text: string) => (text.trim() === "" ? null : text.trim());

/** The body of a hand-made adjustment; a cost goes only with stock coming in. */
export function stockMutationPayload(form: StockMutationForm) {
  const quantity = Number(form.quantity.replace(",", "."));
  const cost = blankToNull(form.unitCost);
  return {
    quantity,
    description: blankToNull(form.description),
    deliveryNumber: blankToNull(form.deliveryNumber),
    orderNumber: blankToNull(form.orderNumber),
    dateDelivery: blankToNull(form.dateDelivery),
    dateExpire: blankToNull(form.dateExpire),
    unitId: blankToNull(form.unitId),
    unitCost: quantity > 0 && cost !== null ? Number(cost.replace(",", ".")) : null,
  };
}
