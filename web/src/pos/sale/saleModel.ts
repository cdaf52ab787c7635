import { roundMoney } from "../../foundation/format/money";
import { cartLineFromProduct, type CartLine } from "../arithmetic/cartLine";
import type { Pricing } from "../arithmetic/lineAmounts";
import { formatQuantity, weightForLabelPrice } from "../arithmetic/weights";
import type { LabelReading } from "../weighing/inStoreBarcodes";
import type { TillProduct } from "../protocol/tillSchemas";

export const MAX_TILES = 60;

export type PadMode = "qty" | "discount" | "price";

/** The entry after one key of the number pad: a digit, "." or "delete". */
export function editEntry(entry: string | null, key: string, decimals: boolean): string | null {
  const current = entry ?? "";
  if (key === "delete") return current.slice(0, -1);
  if (key === ".") {
    if (!decimals || current.includes(".")) return current;
    return current === "" ? "0." : `${current}.`;
  }
  return current === "0" ? key : current + key;
}

/** A whole quantity above 0 typed on the pad, or null. */
export function typedQuantity(entry: string): number | null {
  if (!/^\d+$/.test(entry)) return null;
  const value = Number(entry);
  return value > 0 ? value : null;
}

export type DiscountCheck = { percent: number } | { error: string };

/** A typed discount percentage, checked against the register's largest discount. */
export function readDiscount(text: string, maxPercent: number, hasApprover: boolean): DiscountCheck {
  const trimmed = text.trim().replace(",", ".");
  const value = trimmed === "" ? 0 : Number(trimmed);
  if (!Number.isFinite(value) || value < 0 || value > 100) return { error: "Enter a percentage, like 10." };
  const percent = roundMoney(value);
  if (percent > maxPercent && !hasApprover)
    return { error: `The most this register may give is ${maxPercent}%.` };
  return { percent };
}

/** A typed unit price of at least 0, rounded to four decimals, or null. */
export function readPrice(text: string): number | null {
  const trimmed = text.trim().replace(",", ".");
  if (trimmed === "" || !/^\d*\.?\d*$/.test(trimmed)) return null;
  const value = Number(trimmed);
  if (!Number.isFinite(value) || value < 0) return null;
  return Math.round(value * 10_000) / 10_000;
}

/** The tiles shown for the search text and the chosen category tab. */
export function visibleProducts(
  catalog: TillProduct[],
  search: string,
  scanMode: boolean,
  categoryId: string | number | null,
): TillProduct[] {
  const text = scanMode ? "" : search.trim().toLowerCase();
  const matches =
    text === ""
      ? catalog.filter((product) => categoryId === null || String(product.categoryId) === String(categoryId))
      : catalog.filter((product) =>
          [product.name, product.ean, product.articleCode, product.productNumber].some((value) =>
            value?.toLowerCase().includes(text),
          ),
        );
  return matches.slice(0, MAX_TILES);
}

/**
 * What a product's tile shows of it on the sale: the summed quantity of its lines, weighed goods
 * with three decimals and the unit; null when the sale has none of it.
 */
export function tileCount(lines: CartLine[], product: TillProduct): string | null {
  const sum = lines
    .filter((line) => String(line.productId) === String(product.id))
    .reduce((total, line) => total + line.quantity, 0);
  // Cut to 12 significant digits so that binary error in the sum does not show.
  const count = Number(sum.toPrecision(12));
  if (!(count > 0)) return null;
  return product.weightUnit ? formatQuantity(count, product.unitSymbol || product.weightUnit) : String(count);
}

/** Adds one piece of a counted product: to its line when it has one not made from a label. */
export function addCountedProduct(
  lines: CartLine[],
  product: TillProduct,
  saleDiscount: { percent: number; approval?: string } | null,
): { lines: CartLine[]; selected: number } {
  const index = lines.findIndex(
    (line) => String(line.productId) === String(product.id) && !line.fromLabel && !line.weighed,
  );
  if (index >= 0) {
    const next = lines.map((line, at) => (at === index ? { ...line, quantity: line.quantity + 1 } : line));
    return { lines: next, selected: index };
  }
  const line = withSaleDiscount(cartLineFromProduct(product), saleDiscount);
  return { lines: [...lines, line], selected: lines.length };
}

export function withSaleDiscount(
  line: CartLine,
  saleDiscount: { percent: number; approval?: string } | null,
): CartLine {
  if (!saleDiscount || saleDiscount.percent <= 0) return line;
  return {
    ...line,
    saleDiscountPercent: saleDiscount.percent,
    ...(saleDiscount.approval ? { saleDiscountApproval: saleDiscount.approval } : {}),
  };
}

/** The sale's discount as carried by its lines. */
export function saleDiscountOf(lines: CartLine[]): { percent: number; approval?: string } | null {
  const first = lines.find((line) => (line.saleDiscountPercent ?? 0) > 0);
  if (!first) return null;
  return {
    percent: first.saleDiscountPercent ?? 0,
    ...(first.saleDiscountApproval ? { approval: first.saleDiscountApproval } : {}),
  };
}

/** The line a scanned label makes, or the sentence that says why it makes none. */
export function labelLine(
  code: string,
  reading: LabelReading,
  productsByCode: Map<string, TillProduct>,
  pricing: Pricing,
): { line: CartLine } | { error: string } {
  const product = reading.productCodes
    .map((candidate) => productsByCode.get(candidate.toLowerCase()))
    .find((found) => found !== undefined);
  if (!product) {
    const first = reading.productCodes[0] ?? "";
    const last = reading.productCodes[reading.productCodes.length - 1] ?? "";
    return {
      error: `No product goes with label ${code}. Give the product the barcode ${first}, or the item code ${last}.`,
    };
  }
  const base: CartLine = { ...cartLineFromProduct(product), ean: code, fromLabel: true };
  if (reading.value <= 0) return { error: `Label ${code} reads zero. Weigh ${base.name} again.` };
  if (reading.kind === "weight") {
    if (!product.weightUnit)
      return {
        error: `${base.name} is counted, not weighed, but its label carries a weight. Give it a weight unit, or scan its own barcode.`,
      };
    return { line: { ...base, quantity: reading.value } };
  }
  if (product.weightUnit) {
    const weight = weightForLabelPrice(reading.value, base, pricing);
    if (weight === null)
      return {
        error: `${base.name} has no price per ${base.unit ?? product.weightUnit}, so a price label cannot be turned into a weight.`,
      };
    return { line: { ...base, quantity: weight } };
  }
  return { line: { ...base, quantity: 1, unitPrice: reading.value } };
}
