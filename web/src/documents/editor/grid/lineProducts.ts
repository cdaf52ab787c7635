// How a chosen product fills a line of the grid: prices by side and price list, the fields it
// overwrites or only fills, and the lines built for further products chosen at once.

import { computeLineAmount } from "../../money/money";
import type { DocumentLine } from "../../model/documentForm";
import { readDecimal } from "../../model/numberText";
import { priceFromPriceList, type ActivePriceList } from "../../model/priceList";
import type { GroupProduct } from "../operations/lineOperations";
import type { ProductRecord } from "../../../shared/products/productSearch";
import { roundMoney } from "../../../foundation/format/money";

export type TaxRate = { id: string; percentage: number };

export type LineProductContext = {
  /** Purchase family: purchase price, purchase tax code and purchase ledger account. */
  isPurchase: boolean;
  isCredit: boolean;
  priceIncludesVat: boolean;
  activePriceList: ActivePriceList | null;
  taxCodes: readonly TaxRate[];
};

const idText = (value: string | number | null | undefined): string | null =>
  value === null || value === undefined || value === "" ? null : String(value);

/** The product's own price on the document's side; a missing price counts as "0.00". */
export function productPrice(product: ProductRecord, isPurchase: boolean): string {
  return (isPurchase ? product.purchasePrice : product.salePrice) ?? "0.00";
}

export function productTaxCodeId(product: ProductRecord, isPurchase: boolean): string | null {
  return idText(isPurchase ? product.purchaseTaxCodeId : product.taxCodeId);
}

export function productLedgerAccountId(product: ProductRecord, isPurchase: boolean): string | null {
  return idText(isPurchase ? product.purchaseLedgerAccountId : product.ledgerAccountId);
}

/** The rate of a tax code in the configuration; 0 when the code is missing or unknown. */
export function taxPercentageOf(taxCodes: readonly TaxRate[], id: string | null): number {
  if (id === null) return 0;
  return taxCodes.find((code) => code.id === id)?.percentage ?? 0;
}

/** The unit price of a chosen product under the price list in force. */
export function unitPriceOf(product: ProductRecord, context: LineProductContext): string {
  return priceFromPriceList(
    context.activePriceList,
    String(product.id),
    productPrice(product, context.isPurchase),
    context.isCredit,
  );
}

/** The line's net with 2 decimals, as the total column and `amountTotal` show it. */
export function lineNetText(line: Partial<DocumentLine>, priceIncludesVat: boolean): string {
  return computeLineAmount(line, priceIncludesVat).net.toFixed(2);
}

const productDescription = (product: ProductRecord) => product.description || product.name || "";

/**
 * The patch that applies a product to a line. A different product (or none before) overwrites the
 * line's product fields; the same product again fills only what is still empty.
 */
export function applyProductPatch(
  line: DocumentLine,
  product: ProductRecord,
  context: LineProductContext,
): Partial<DocumentLine> {
  const productId = String(product.id);
  const taxCodeId = productTaxCodeId(product, context.isPurchase);
  const patch: Partial<DocumentLine> = {
    productId,
    productBasePrice: productPrice(product, context.isPurchase),
  };
  if (line.productId !== productId) {
    Object.assign(patch, {
      description: productDescription(product),
      priceUnit: unitPriceOf(product, context),
      taxCodeId,
      taxPercentage: taxPercentageOf(context.taxCodes, taxCodeId),
      unitId: idText(product.unitId),
      ledgerAccountId: productLedgerAccountId(product, context.isPurchase),
      articleCode: product.articleCode,
      productNumber: product.productNumber,
      purchasePrice: product.purchasePrice,
      hsnCode: product.hsnCode,
    });
  } else {
    if (line.description === "") patch.description = productDescription(product);
    if (line.priceUnit === "0.00") patch.priceUnit = unitPriceOf(product, context);
    if (line.taxCodeId === null) {
      patch.taxCodeId = taxCodeId;
      patch.taxPercentage = taxPercentageOf(context.taxCodes, taxCodeId);
    }
    if (line.unitId === null) patch.unitId = idText(product.unitId);
    if (line.ledgerAccountId === null) {
      patch.ledgerAccountId = productLedgerAccountId(product, context.isPurchase);
    }
    if (!line.hsnCode && product.hsnCode) patch.hsnCode = product.hsnCode;
  }
  patch.amountTotal = lineNetText({ ...line, ...patch }, context.priceIncludesVat);
  return patch;
}

/** A further product chosen together with the first: a new line right below it. */
export function lineFromProduct(product: ProductRecord, context: LineProductContext): Partial<DocumentLine> {
  const taxCodeId = productTaxCodeId(product, context.isPurchase);
  const fields: Partial<DocumentLine> = {
    productId: String(product.id),
    productBasePrice: productPrice(product, context.isPurchase),
    description: productDescription(product),
    priceUnit: unitPriceOf(product, context),
    taxCodeId,
    taxPercentage: taxPercentageOf(context.taxCodes, taxCodeId),
    unitId: idText(product.unitId),
    ledgerAccountId: productLedgerAccountId(product, context.isPurchase),
    articleCode: product.articleCode,
    productNumber: product.productNumber,
    hsnCode: product.hsnCode,
    purchasePrice: product.purchasePrice,
    quantity: "1",
  };
  return { ...fields, amountTotal: lineNetText(fields, context.priceIncludesVat) };
}

/** A product made in the quick dialog, applied without a price list: it fills only what the line lacks. */
export function quickProductPatch(
  line: DocumentLine,
  product: ProductRecord,
  context: LineProductContext,
): Partial<DocumentLine> {
  const price = (context.isPurchase ? product.purchasePrice : product.salePrice) ?? null;
  const taxCodeId = productTaxCodeId(product, context.isPurchase);
  const emptyPrice = line.priceUnit === "" || line.priceUnit === "0.00";
  const patch: Partial<DocumentLine> = {
    productId: String(product.id),
    articleCode: product.articleCode,
    productBasePrice: price ?? line.priceUnit,
  };
  if (line.description.trim() === "") patch.description = productDescription(product);
  if (!line.hsnCode && product.hsnCode) patch.hsnCode = product.hsnCode;
  if (emptyPrice && price !== null) patch.priceUnit = price;
  if (line.unitId === null && product.unitId !== null) patch.unitId = idText(product.unitId);
  if (line.taxCodeId === null && taxCodeId !== null) {
    patch.taxCodeId = taxCodeId;
    patch.taxPercentage = taxPercentageOf(context.taxCodes, taxCodeId);
  }
  patch.amountTotal = lineNetText({ ...line, ...patch }, context.priceIncludesVat);
  return patch;
}

/** Group components as the editor's group insert takes them. */
export function groupProductsOf(components: readonly ProductRecord[]): GroupProduct[] {
  return components.map((component) => ({
    productId: String(component.id),
    name: component.name,
    description: component.description,
    productNumber: component.productNumber,
    salePrice: component.salePrice,
    taxCodeId: idText(component.taxCodeId),
    unitId: idText(component.unitId),
    quantityDefault: component.quantityDefault,
    discount: component.discount,
    discountType: component.discountType,
  }));
}

/** True when some product line has a price other than zero (empty or unreadable counts as zero). */
export function hasPricedProductLine(lines: readonly DocumentLine[]): boolean {
  return lines.some((line) => line.lineType === 1 && (readDecimal(line.priceUnit) ?? 0) !== 0);
}

export type StockFigures = {
  isStockItem: boolean;
  stockQuantity: number | null;
  stockMinimalQuantity: number | null;
};

/** The stock warning of a quantity: more than in stock, or leaving less than the minimum. */
export function stockHint(stock: StockFigures | null, quantity: string): "exceeds" | "belowMinimum" | null {
  if (!stock?.isStockItem || stock.stockQuantity === null) return null;
  const asked = readDecimal(quantity) ?? 0;
  if (asked > stock.stockQuantity) return "exceeds";
  if (stock.stockMinimalQuantity !== null && stock.stockQuantity - asked < stock.stockMinimalQuantity) {
    return "belowMinimum";
  }
  return null;
}

/** COGS, net, profit and tax of a line, each to cents. */
export function lineFigures(line: DocumentLine, priceIncludesVat: boolean) {
  const { net, tax } = computeLineAmount(line, priceIncludesVat);
  const cogs = roundMoney((readDecimal(line.quantity) ?? 0) * (readDecimal(line.purchasePrice) ?? 0));
  const profit = roundMoney(net - cogs);
  return { net, tax, cogs, profit, belowCost: cogs > 0 && profit < 0 };
}
