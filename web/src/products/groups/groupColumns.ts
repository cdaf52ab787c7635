/** The line columns a document shows for a group, with their defaults. */
export const groupColumnDefaults = {
  showArticleCode: false,
  showProductName: true,
  showProductNumber: true,
  showProductNumberSupplier: false,
  showQuantity: true,
  showUnitId: false,
  showStockQuantity: false,
  showSalePrice: true,
  showPurchasePrice: false,
  showDiscount: true,
  showTaxCodeId: true,
  showTaxAmount: false,
  showAmountTotal: true,
};

export type GroupColumnKey = keyof typeof groupColumnDefaults;
export type GroupColumns = Record<GroupColumnKey, boolean>;

export const groupColumnKeys = Object.keys(groupColumnDefaults) as GroupColumnKey[];

/** Stored columns laid over the defaults: a key the stored set lacks (or holds as no flag) keeps its default. */
export function groupColumnsOver(stored: Record<string, unknown> | null | undefined): GroupColumns {
  const columns: GroupColumns = { ...groupColumnDefaults };
  for (const key of groupColumnKeys) {
    const value = stored?.[key];
    if (typeof value === "boolean") columns[key] = value;
  }
  return columns;
}
