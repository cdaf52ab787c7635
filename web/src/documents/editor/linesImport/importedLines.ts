// Lines built by the spreadsheet import and by bulk add: complete product lines that the editor
// appends after the existing ones.

import type { DocumentLine } from "../../model/documentForm";
import { normalizeQuantity } from "../../model/numberText";
import type { ProductRecord } from "../../../shared/products/productSearch";
import { taxPercentageOf, type TaxRate } from "../grid/lineProducts";

/** Types whose lines take the product's purchase price and purchase ledger account in these dialogs. */
export const purchasePricedDocumentTypes = [
  "purchase",
  "recurringPurchase",
  "purchaseOrder",
  "purchaseDebitNote",
  "purchaseCreditNote",
  "consignment",
] as const;

export function isPurchasePriced(documentType: string): boolean {
  return (purchasePricedDocumentTypes as readonly string[]).includes(documentType);
}

/** A product of the import answer, one per imported row. */
export type ImportedProduct = {
  id: string | number;
  name?: string | null;
  description?: string | null;
  articleCode?: string | null;
  productNumber?: string | null;
  supplierProductNumber?: string | null;
  quantityDefault?: string | number | null;
  unitId?: string | number | null;
  salePrice?: string | number | null;
  purchasePrice?: string | number | null;
  saleTaxCode?: string | number | null;
  discount?: string | number | null;
  saleLedgerAccountId?: string | number | null;
  purchaseLedgerAccountId?: string | number | null;
};

const idText = (value: string | number | null | undefined) =>
  value === null || value === undefined || value === "" ? null : String(value);
const priceText = (value: string | number | null | undefined) =>
  value === null || value === undefined || value === "" ? null : String(value);

const batchLine = (sortOrder: number): Partial<DocumentLine> => ({
  id: null,
  sortOrder,
  lineType: 1,
  extraText: null,
  unitText: "",
  discountType: "percentage",
  amountTotal: "0.00",
  accountingCost: null,
  dateProduct: null,
  productNameLocal: null,
  stockLocation: null,
  timesheetIds: null,
  taxReverse: false,
  quantityColli: "",
});

/** One line per imported product, in order. */
export function linesFromImport(
  products: readonly ImportedProduct[],
  documentType: string,
  taxCodes: readonly TaxRate[],
): Partial<DocumentLine>[] {
  const purchase = isPurchasePriced(documentType);
  return products.map((product, index) => {
    const price = priceText(purchase ? product.purchasePrice : product.salePrice);
    const taxCodeId = idText(product.saleTaxCode);
    return {
      ...batchLine(index),
      productId: String(product.id),
      description: product.name ?? "",
      productDescription: product.description ?? null,
      quantity: normalizeQuantity(product.quantityDefault, "1"),
      unitId: idText(product.unitId),
      priceUnit: price ?? "0.00",
      productBasePrice: price,
      taxCodeId,
      taxPercentage: taxPercentageOf(taxCodes, taxCodeId),
      discount: normalizeQuantity(product.discount, "0"),
      ledgerAccountId: idText(purchase ? product.purchaseLedgerAccountId : product.saleLedgerAccountId),
      articleCode: product.articleCode ?? null,
      productNumber: product.productNumber ?? null,
      purchasePrice: priceText(product.purchasePrice),
      productSupplierId: product.supplierProductNumber ?? null,
      hsnCode: null,
    };
  });
}

/** One line per product chosen in bulk add, in the order chosen, with its typed quantity. */
export function linesFromBulkAdd(
  chosen: readonly { product: ProductRecord; quantity: string }[],
  documentType: string,
  taxCodes: readonly TaxRate[],
): Partial<DocumentLine>[] {
  const purchase = isPurchasePriced(documentType);
  return chosen.map(({ product, quantity }, index) => {
    const price = purchase ? product.purchasePrice : product.salePrice;
    const taxCodeId = idText(purchase ? product.purchaseTaxCodeId : product.taxCodeId);
    return {
      ...batchLine(index),
      productId: String(product.id),
      description: product.description || product.name,
      quantity: quantity.trim() === "" ? "1" : quantity,
      unitId: idText(product.unitId),
      priceUnit: price ?? "0.00",
      productBasePrice: price,
      taxCodeId,
      taxPercentage: taxPercentageOf(taxCodes, taxCodeId),
      discount: "0",
      ledgerAccountId: idText(purchase ? product.purchaseLedgerAccountId : product.ledgerAccountId),
      hsnCode: product.hsnCode,
      purchasePrice: product.purchasePrice,
      articleCode: null,
      productNumber: null,
      productDescription: null,
      productSupplierId: null,
    };
  });
}
