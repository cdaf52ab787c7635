import { catalogSeed, categorySeed, type ProductCatalog, type ProductCategory } from "./seed.js";

// Categories and catalogs of the demo company; a deleted category waits in the recycle bin.
let categories: ProductCategory[] = categorySeed();
let catalogs: ProductCatalog[] = catalogSeed();
let nextCategoryId = 100;
let nextCatalogId = 100;

export function resetCatalogs(): void {
  categories = categorySeed();
  catalogs = catalogSeed();
  nextCategoryId = 100;
  nextCatalogId = 100;
}

export function productCategories(): ProductCategory[] {
  return categories;
}

export function findCategory(id: number): ProductCategory | undefined {
  return categories.find((entry) => entry.id === id);
}

export function saveCategory(fields: Omit<ProductCategory, "id" | "createdOn" | "modifiedOn">, id?: number) {
  const today = new Date().toISOString().slice(0, 10);
  const existing = id === undefined ? undefined : findCategory(id);
  if (existing) {
    Object.assign(existing, fields, { modifiedOn: today });
    return existing;
  }
  const created: ProductCategory = { ...fields, id: ++nextCategoryId, createdOn: today, modifiedOn: today };
  categories.push(created);
  return created;
}

export function deleteCategory(id: number): boolean {
  const before = categories.length;
  categories = categories.filter((entry) => entry.id !== id);
  return categories.length !== before;
}

export function allCatalogs(): ProductCatalog[] {
  return catalogs;
}

export function findCatalog(id: number): ProductCatalog | undefined {
  return catalogs.find((entry) => entry.id === id);
}

export function saveCatalog(
  fields: Pick<ProductCatalog, "name" | "description" | "productIds">,
  id?: number,
) {
  const existing = id === undefined ? undefined : findCatalog(id);
  if (existing) {
    Object.assign(existing, fields);
    return existing;
  }
  const created: ProductCatalog = {
    ...fields,
    id: ++nextCatalogId,
    createdOn: new Date().toISOString().slice(0, 10),
  };
  catalogs.push(created);
  return created;
}

export function deleteCatalog(id: number): boolean {
  const before = catalogs.length;
  catalogs = catalogs.filter((entry) => entry.id !== id);
  return catalogs.length !== before;
}
