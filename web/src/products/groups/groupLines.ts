import type { ProductRecord } from "../../shared/products/productSearch";
import type { GroupLine } from "../api/productGroups";

const numberOr0 = (value: string | null) => {
  const number = Number(value ?? 0);
  return Number.isFinite(number) ? number : 0;
};

/** A chosen product as a new group line: one of it at its own prices and tax code. */
export function productToGroupLine(product: ProductRecord): GroupLine {
  return {
    productId: product.id,
    productName: product.name,
    productNumber: product.productNumber,
    articleCode: product.articleCode,
    unitName: null,
    quantity: 1,
    salePrice: numberOr0(product.salePrice),
    purchasePrice: numberOr0(product.purchasePrice),
    discount: 0,
    discountType: false,
    taxCodeId: product.taxCodeId,
    extraText: null,
  };
}

/** An empty text line. */
export function textGroupLine(): GroupLine {
  return {
    productId: undefined,
    productName: null,
    productNumber: null,
    articleCode: null,
    unitName: null,
    quantity: 0,
    salePrice: 0,
    purchasePrice: 0,
    discount: 0,
    discountType: false,
    taxCodeId: null,
    extraText: "",
  };
}
