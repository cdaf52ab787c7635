import { editableNumber, notANumberMessage, parseTypedNumber } from "../../foundation/format/typedNumber";

/** Text fields of the product form, in the order the forms send them. */
export const productTextFields = [
  "name",
  "articleCode",
  "hsnCode",
  "description",
  "categoryId",
  "unitId",
  "quantityDefault",
  "infoUrl",
  "salePrice",
  "salePriceDecimals",
  "saleRrpPrice",
  "saleTaxCode",
  "purchasePrice",
  "purchasePriceDecimals",
  "purchaseTaxCode",
  "profitMargin",
  "supplierId",
  "supplierProductNumber",
  "supplierProductName",
  "supplierUrl",
  "brand",
  "type",
  "model",
  "version",
  "serialNumber",
  "ean",
  "stockProductType",
  "stockWorkflowStatus",
  "stockLocation",
  "stockQuantity",
  "stockMinimalQuantity",
  "stockDescription",
  "dimensionColor",
  "dimensionDiameter",
  "dimensionDepth",
  "dimensionHeight",
  "dimensionLength",
  "dimensionOpening",
  "dimensionVolume",
  "dimensionWeight",
  "dimensionWidth",
  "remark",
  "validFromDate",
  "validToDate",
  "status",
  "saleLedgerAccountCode",
  "purchaseLedgerAccountCode",
  "cogsLedgerAccountCode",
  "stockLedgerAccountCode",
  "productNumber",
] as const;

export const productFlagFields = [
  "salePriceIsIncludingTax",
  "purchasePriceIsIncludingTax",
  "isStockItem",
  "isInactive",
  "isInSelectboxList",
  "isWebShop",
  "isFeaturedProduct",
  "isCatalogItem",
  "isShippingRequired",
  "isExecuteTriggerIgnorePrice",
  "isSaleIndividual",
  "isShippingTaxable",
  "concatTranslation",
  "concatTranslationInline",
  "hasTranslation",
  "manuallyAccountNumber",
] as const;

export type ProductTextField = (typeof productTextFields)[number];
export type ProductFlagField = (typeof productFlagFields)[number];

/** The edit state of a product: texts as typed, flags as booleans. */
export type ProductForm = Record<ProductTextField, string> &
  Record<ProductFlagField, boolean> & { stockDocumentTypes: string[] };

/** The product as the service reads and writes it; every field may be missing. */
export type Product = Partial<Record<ProductTextField, string | number | null>> &
  Partial<Record<ProductFlagField, boolean | null>> & { stockDocumentTypes?: unknown };

const numberFields = new Set<ProductTextField>([
  "quantityDefault",
  "salePrice",
  "saleRrpPrice",
  "purchasePrice",
  "stockQuantity",
  "stockMinimalQuantity",
]);
const integerFields = new Set<ProductTextField>(["salePriceDecimals", "purchasePriceDecimals"]);
const flagsOnByDefault = new Set<ProductFlagField>(["isSaleIndividual", "isShippingTaxable"]);

function flagDefault(field: ProductFlagField): boolean {
  return flagsOnByDefault.has(field);
}

function textDefault(field: ProductTextField): string {
  return integerFields.has(field) ? "2" : "";
}

/** A form with nothing typed: decimals 2, sold individually and shipping taxable. */
export function emptyProductForm(): ProductForm {
  const texts = Object.fromEntries(productTextFields.map((field) => [field, textDefault(field)])) as Record<
    ProductTextField,
    string
  >;
  const flags = Object.fromEntries(productFlagFields.map((field) => [field, flagDefault(field)])) as Record<
    ProductFlagField,
    boolean
  >;
  return { ...texts, ...flags, stockDocumentTypes: [] };
}

/** The form of a stored product: null as empty text, numbers as their text, missing as the defaults. */
export function productToForm(product: Product): ProductForm {
  const form = emptyProductForm();
  for (const field of productTextFields) {
    const value = product[field];
    if (value === null || value === undefined || value === "") continue;
    form[field] = numberFields.has(field) ? editableNumber(value) || String(value) : String(value);
  }
  for (const field of productFlagFields) {
    const value = product[field];
    if (typeof value === "boolean") form[field] = value;
  }
  form.stockDocumentTypes = Array.isArray(product.stockDocumentTypes)
    ? product.stockDocumentTypes.filter((entry): entry is string => typeof entry === "string")
    : [];
  return form;
}

/** A typed price or quantity in the user's number format; blank (or not a number) is null. */
export function parseDecimal(text: string): number | null {
  const typed = parseTypedNumber(text);
  return typed.kind === "number" ? typed.value : null;
}

/** The number fields whose text is not a number, each with the message for its field. */
export function productFormNumberErrors(form: ProductForm): Partial<Record<ProductTextField, string>> {
  const errors: Partial<Record<ProductTextField, string>> = {};
  for (const field of numberFields) {
    if (parseTypedNumber(form[field]).kind === "invalid") errors[field] = notANumberMessage();
  }
  return errors;
}

export type ProductPayload = Record<ProductTextField, string | number | null> &
  Record<ProductFlagField, boolean> & { stockDocumentTypes: string[] };

/** The body of a create or update: empty texts as null, prices and quantities as numbers. */
export function productFormToPayload(form: ProductForm): ProductPayload {
  const payload = {} as ProductPayload;
  for (const field of productTextFields) {
    const text = form[field];
    if (numberFields.has(field)) payload[field] = parseDecimal(text);
    else if (integerFields.has(field)) {
      const parsed = Number.parseInt(text, 10);
      payload[field] = Number.isNaN(parsed) ? null : parsed;
    } else payload[field] = text.trim() === "" ? null : text;
  }
  for (const field of productFlagFields) payload[field] = form[field];
  payload.stockDocumentTypes = form.stockDocumentTypes;
  return payload;
}

/** The form of a copy: what identifies the one item and its stock is left out. */
export function duplicateForm(source: Product): ProductForm {
  return { ...productToForm(source), productNumber: "", serialNumber: "", ean: "", stockQuantity: "" };
}

/** A number of the list with fixed decimals from the raw value; "—" when there is none. */
export function listNumberCell(value: unknown, decimals: number | null | undefined = 2): string {
  if (value === null || value === undefined) return "—";
  const number = typeof value === "number" ? value : Number(String(value).trim());
  if (String(value).trim() === "" || !Number.isFinite(number)) return "—";
  return number.toFixed(decimals ?? 2);
}

/** The unit cell: the quantity and "×" before the name when it is set and not 1; "—" without a unit. */
export function unitCell(
  unitName: string | null | undefined,
  unitQuantity: number | string | null | undefined,
) {
  if (!unitName) return "—";
  const quantity = unitQuantity === null || unitQuantity === undefined ? null : Number(unitQuantity);
  return quantity !== null && Number.isFinite(quantity) && quantity !== 1
    ? `${quantity}× ${unitName}`
    : unitName;
}

/** The kinds of staged items a create could not save, as the edit page names them. */
export function stagedFailedNames(stagedFailed: string | undefined): string[] {
  const names: Record<string, string> = {
    images: "images",
    files: "attachments",
    translations: "translations",
  };
  return (stagedFailed ?? "")
    .split(",")
    .map((kind) => kind.trim())
    .filter((kind) => kind !== "")
    .map((kind) => names[kind] ?? kind);
}
