import type { CatalogProduct } from "../api/catalogs";

/** The products whose name or product number holds the text, ignoring case; all for a blank text. */
export function filterCatalogProducts(products: readonly CatalogProduct[], text: string): CatalogProduct[] {
  const needle = text.trim().toLowerCase();
  if (needle === "") return [...products];
  return products.filter(
    (product) =>
      (product.name ?? "").toLowerCase().includes(needle) ||
      (product.productNumber ?? "").toLowerCase().includes(needle),
  );
}

/** The chosen ids with one id switched. */
export function toggleChosen(chosen: readonly string[], id: string): string[] {
  return chosen.includes(id) ? chosen.filter((entry) => entry !== id) : [...chosen, id];
}
