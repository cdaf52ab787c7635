import { ledgerAccounts, taxCodes, units } from "../documents/store.js";
import { findAccount, searchAccounts } from "../accounts/store.js";
import { emptyExtras, type ProductExtras, type StoredProduct } from "./seed.js";
import { findProductByName, productCategories } from "./store.js";

type Body = Record<string, unknown>;
type Option = { value: string; label: string };

const text = (value: unknown): string | null =>
  typeof value === "string" && value.trim() !== "" ? value.trim() : null;

const idText = (value: unknown): string | null =>
  value === null || value === undefined || value === "" ? null : String(value);

function decimal(value: unknown): { value: number | null; valid: boolean } {
  if (value === null || value === undefined || value === "") return { value: null, valid: true };
  const number = typeof value === "number" ? value : Number(String(value).replace(",", "."));
  return Number.isFinite(number) ? { value: number, valid: true } : { value: null, valid: false };
}

const isoDate = /^\d{4}-\d{2}-\d{2}$/;

/** Fields kept as texts among the extras. */
const extraTexts = [
  "infoUrl",
  "profitMargin",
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
  "status",
  "cogsLedgerAccountCode",
  "stockLedgerAccountCode",
] as const;
const extraFlags = [
  "salePriceIsIncludingTax",
  "purchasePriceIsIncludingTax",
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

/** A tax code named by its id or its code. */
const taxCodeIdOf = (value: string): string | null =>
  taxCodes.find((code) => code.id === value || code.code === value)?.id ?? null;

/**
 * The product a create or update body describes, over `base` (the stored product, or a
 * blank one), and the problems by payload field. Fields the body leaves out keep their value.
 */
export function readProductBody(body: Body, base: StoredProduct) {
  const errors: Record<string, string> = {};
  const has = (field: string) => field in body;
  const next: StoredProduct = { ...base, extra: { ...base.extra } };

  if (has("name") || base.name === "") {
    const name = text(body.name);
    if (name === null) errors.name = "Enter the product's name.";
    else if (name.length > 255) errors.name = "The name can be at most 255 characters long.";
    else if (findProductByName(name, base.id)) errors.name = "A product with this name already exists.";
    next.name = name ?? "";
  }
  for (const [priceField, decimalsField, taxField, taxTarget] of [
    ["salePrice", "salePriceDecimals", "saleTaxCode", "taxCodeId"],
    ["purchasePrice", "purchasePriceDecimals", "purchaseTaxCode", "purchaseTaxCodeId"],
  ] as const) {
    let decimals = Number(next.extra[decimalsField] ?? 2);
    if (has(decimalsField)) {
      const asked = Number(body[decimalsField]);
      if (!Number.isInteger(asked) || asked < 0 || asked > 6)
        errors[decimalsField] = "Choose 0 to 6 decimals.";
      else decimals = asked;
      next.extra[decimalsField] = decimals;
    }
    if (has(priceField)) {
      const amount = decimal(body[priceField]);
      if (!amount.valid || (amount.value !== null && amount.value < 0))
        errors[priceField] = "Enter a price of 0 or more.";
      next[priceField] = amount.value === null ? null : amount.value.toFixed(decimals);
    }
    if (has(taxField)) {
      const code = idText(body[taxField]);
      const id = code === null ? null : taxCodeIdOf(code);
      if (code !== null && id === null) errors[taxField] = "Choose a tax code from the list.";
      next[taxTarget] = id;
    }
  }
  if (has("unitId")) {
    const unitId = idText(body.unitId);
    if (unitId !== null && !units.some((unit) => unit.id === unitId))
      errors.unitId = "Choose a unit from the list.";
    next.unitId = unitId;
  }
  if (has("categoryId")) {
    const categoryId = idText(body.categoryId);
    if (categoryId !== null && !productCategories().some((category) => String(category.id) === categoryId))
      errors.categoryId = "Choose a category from the list.";
    next.categoryId = categoryId === null ? null : Number(categoryId);
  }
  if (has("supplierId")) {
    const supplierId = idText(body.supplierId);
    if (supplierId !== null && !findAccount(Number(supplierId))?.isSupplier)
      errors.supplierId = "Choose a supplier from the list.";
    next.supplierId = supplierId === null ? null : Number(supplierId);
  }
  if (has("hsnCode")) {
    const hsnCode = text(body.hsnCode);
    if (hsnCode !== null && !/^\d{4,8}$/.test(hsnCode))
      errors.hsnCode = "An HSN / SAC code has 4 to 8 digits.";
    next.hsnCode = hsnCode;
  }
  if (has("articleCode")) {
    const articleCode = text(body.articleCode);
    if (articleCode !== null && articleCode.length > 64)
      errors.articleCode = "The article code can be at most 64 characters long.";
    next.articleCode = articleCode;
  }
  if (has("description")) next.description = text(body.description);
  if (has("productNumber")) next.productNumber = text(body.productNumber) ?? base.productNumber;
  if (has("supplierProductNumber")) next.supplierProductNumber = text(body.supplierProductNumber);
  if (has("quantityDefault")) {
    const quantity = decimal(body.quantityDefault);
    if (!quantity.valid) errors.quantityDefault = "Enter a number.";
    next.quantityDefault = quantity.value === null ? null : String(quantity.value);
  }
  for (const field of ["stockQuantity", "stockMinimalQuantity"] as const) {
    if (!has(field)) continue;
    const quantity = decimal(body[field]);
    if (!quantity.valid) errors[field] = "Enter a number.";
    next[field] = quantity.value;
  }
  if (has("saleRrpPrice")) {
    const rrp = decimal(body.saleRrpPrice);
    if (!rrp.valid || (rrp.value !== null && rrp.value < 0))
      errors.saleRrpPrice = "Enter a price of 0 or more.";
    next.extra.saleRrpPrice = rrp.value;
  }
  if (has("saleLedgerAccountCode")) next.ledgerAccountId = text(body.saleLedgerAccountCode);
  if (has("purchaseLedgerAccountCode")) next.purchaseLedgerAccountId = text(body.purchaseLedgerAccountCode);
  if (has("isStockItem")) next.isStockItem = body.isStockItem === true;
  for (const field of extraTexts) if (has(field)) next.extra[field] = text(body[field]);
  for (const field of extraFlags) if (has(field)) next.extra[field] = body[field] === true;
  for (const field of ["validFromDate", "validToDate"] as const) {
    if (!has(field)) continue;
    const date = text(body[field]);
    if (date !== null && !isoDate.test(date)) errors[field] = "Enter a date.";
    next.extra[field] = date;
  }
  if (has("stockDocumentTypes"))
    next.extra.stockDocumentTypes = Array.isArray(body.stockDocumentTypes)
      ? body.stockDocumentTypes.filter((entry): entry is string => typeof entry === "string")
      : [];
  return { errors, product: next };
}

/** A product with nothing filled in, the base of a create. */
export function blankProduct(): StoredProduct {
  return {
    id: 0,
    name: "",
    description: null,
    articleCode: null,
    productNumber: null,
    supplierProductNumber: null,
    hsnCode: null,
    salePrice: null,
    purchasePrice: null,
    taxCodeId: null,
    purchaseTaxCodeId: null,
    unitId: null,
    ledgerAccountId: null,
    purchaseLedgerAccountId: null,
    isStockItem: false,
    stockQuantity: null,
    stockMinimalQuantity: null,
    isGroup: false,
    isImploded: false,
    quantityDefault: "1",
    discount: null,
    discountType: "percentage",
    components: [],
    categoryId: null,
    supplierId: null,
    createdOn: new Date().toISOString().slice(0, 10),
    extra: emptyExtras(),
  };
}

const numberOrNull = (value: string | null): number | null => (value === null ? null : Number(value));

/** The product as the form reads it: the payload's names, numbers as numbers. */
export function productPayload(product: StoredProduct): Record<string, unknown> {
  const extras: ProductExtras = product.extra;
  return {
    ...extras,
    name: product.name,
    articleCode: product.articleCode,
    hsnCode: product.hsnCode,
    description: product.description,
    categoryId: product.categoryId,
    unitId: product.unitId,
    quantityDefault: numberOrNull(product.quantityDefault),
    salePrice: numberOrNull(product.salePrice),
    saleTaxCode: product.taxCodeId,
    purchasePrice: numberOrNull(product.purchasePrice),
    purchaseTaxCode: product.purchaseTaxCodeId,
    supplierId: product.supplierId,
    supplierProductNumber: product.supplierProductNumber,
    isStockItem: product.isStockItem,
    stockQuantity: product.stockQuantity,
    stockMinimalQuantity: product.stockMinimalQuantity,
    saleLedgerAccountCode: product.ledgerAccountId,
    purchaseLedgerAccountCode: product.purchaseLedgerAccountId,
    productNumber: product.productNumber,
  };
}

const option = (value: string | number, label: string): Option => ({ value: String(value), label });

/** The choices of the product form for a company under GST or not. */
export function productFormOptions(gst: boolean) {
  const taxOptions = taxCodes.filter((code) => (gst ? code.gstOnly === true : code.gstOnly !== true));
  return {
    units: units.map((unit) => option(unit.id, unit.label)),
    suppliers: searchAccounts("", "supplier", 100).map((account) => option(account.id, account.companyName)),
    saleTaxCodes: taxOptions.map((code) => option(code.id, code.label)),
    purchaseTaxCodes: taxOptions.map((code) => option(code.id, code.label)),
    ledgerAccounts: ledgerAccounts.map((account) => option(account.code, `${account.code} ${account.name}`)),
    stockProductTypes: [
      option("finished_good", "Finished good"),
      option("raw_material", "Raw material"),
      option("consumable", "Consumable"),
    ],
    workflowStatuses: [
      option("available", "Available"),
      option("on_order", "On order"),
      option("discontinued", "Discontinued"),
    ],
    priceDecimals: [0, 1, 2, 3, 4, 5, 6].map((count) => option(count, String(count))),
    stockDocumentTypes: [
      option("invoice", "Invoice"),
      option("packingNote", "Packing note"),
      option("creditNote", "Credit note"),
      option("purchase", "Purchase"),
    ],
    languages: [option("nl", "Dutch"), option("de", "German"), option("fr", "French"), option("hi", "Hindi")],
    categories: productCategories().map((category) => option(category.id, category.name)),
    sequenceOptions: [option(1, "Products")],
    currencySymbol: gst ? "₹" : "€",
  };
}

/** The display names the product page shows for the product's references. */
export function resolvedNames(product: StoredProduct) {
  const taxName = (id: string | null) => taxCodes.find((code) => code.id === id)?.label ?? null;
  const ledgerName = (code: unknown) => ledgerAccounts.find((account) => account.code === code)?.name ?? null;
  return {
    categoryName: productCategories().find((category) => category.id === product.categoryId)?.name ?? null,
    unitName: units.find((unit) => unit.id === product.unitId)?.label ?? null,
    supplierName: product.supplierId === null ? null : (findAccount(product.supplierId)?.companyName ?? null),
    saleTaxName: taxName(product.taxCodeId),
    purchaseTaxName: taxName(product.purchaseTaxCodeId),
    saleLedgerName: ledgerName(product.ledgerAccountId),
    purchaseLedgerName: ledgerName(product.purchaseLedgerAccountId),
    cogsLedgerName: ledgerName(product.extra.cogsLedgerAccountCode),
    stockLedgerName: ledgerName(product.extra.stockLedgerAccountCode),
  };
}
