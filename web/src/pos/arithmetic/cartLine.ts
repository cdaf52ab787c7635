import type { PosOrderLine } from "../protocol/posOrder";
import type { TillProduct } from "../protocol/tillSchemas";

/** One line of an open sale. */
export type CartLine = {
  productId: string | number | null;
  name: string;
  ean: string | null;
  taxCodeId: string | number | null;
  taxPercentage: number;
  /** Per piece or per weight unit, in the company's pricing basis. */
  unitPrice: number;
  /** Whole for counted goods, up to three decimals for weighed goods; positive on return lines. */
  quantity: number;
  discountPercent: number;
  saleDiscountPercent?: number;
  saleDiscountApproval?: string;
  weighed?: true;
  unit?: string;
  fromLabel?: true;
  originalUnitPrice?: number;
  priceApproval?: string;
  discountApproval?: string;
  approvedBy?: string;
  returnOfLineId?: string | number;
};

/** A tax percentage given as a number or decimal text; 0 when missing or unreadable. */
export function readPercentage(value: unknown): number {
  const parsed = typeof value === "number" ? value : Number(String(value ?? "").trim());
  return Number.isFinite(parsed) && String(value ?? "").trim() !== "" ? parsed : 0;
}

export function cartLineFromProduct(product: TillProduct): CartLine {
  const line: CartLine = {
    productId: product.id,
    name: product.name || product.productNumber || "—",
    ean: product.ean || product.articleCode || null,
    taxCodeId: product.taxCodeId ?? null,
    taxPercentage: readPercentage(product.taxPercentage),
    unitPrice: product.salePrice ?? 0,
    quantity: 1,
    discountPercent: 0,
  };
  if (product.weightUnit) {
    line.weighed = true;
    line.unit = product.unitSymbol || product.weightUnit;
  }
  return line;
}

/** A cart line that returns part of a sold line, at the price and discount it was sold with. */
export function returnLineFromOrderLine(orderLine: PosOrderLine, quantity: number): CartLine {
  const line: CartLine = {
    productId: orderLine.productId,
    name: orderLine.name,
    ean: orderLine.ean,
    taxCodeId: orderLine.taxCodeId,
    taxPercentage: readPercentage(orderLine.taxPercentage),
    unitPrice: orderLine.unitPrice,
    quantity,
    discountPercent: orderLine.discountPercent,
  };
  if (orderLine.unit) {
    line.unit = orderLine.unit;
    line.weighed = true;
  }
  if (orderLine.id !== undefined) line.returnOfLineId = orderLine.id;
  return line;
}
