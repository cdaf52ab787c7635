import { resetActivity } from "./productActivity.js";
import { resetCatalogs } from "./catalogStore.js";
import { productSeed, type StoredProduct } from "./seed.js";
export { findGroup } from "./groupStore.js";
export { allPriceLists } from "./priceListStore.js";
export { allMutations } from "./productActivity.js";
export { blankProduct } from "./productFields.js";
export type { StoredProduct } from "./seed.js";

export { productCategories } from "./catalogStore.js";

export type ProductTranslation = { id: string; languageCode: string; name: string; description: string };
export type ProductFile = {
  id: number;
  productId: number;
  kind: "image" | "attachment";
  name: string;
  originalFileName: string;
  mimeType: string;
  bytes: Buffer;
  createdOn: string;
};

// The products of the demo company; a deleted product waits in the recycle bin until restored.
let products: StoredProduct[] = productSeed();
let recycleBin: StoredProduct[] = [];
let translations = new Map<number, ProductTranslation[]>();
let files: ProductFile[] = [];
let nextId = 1000;
let nextFileId = 1;
let nextTranslationId = 1;
resetActivity(products);

export function resetProducts(): void {
  products = productSeed();
  resetActivity(products);
  recycleBin = [];
  resetCatalogs();
  translations = new Map();
  files = [];
  nextId = 1000;
  nextFileId = 1;
  nextTranslationId = 1;
}

export function allProducts(): StoredProduct[] {
  return products;
}

export function findProduct(id: number): StoredProduct | undefined {
  return products.find((product) => product.id === id);
}

/** Products whose name, article code or product number holds the text, in name order. */
export function searchProducts(query: string, limit: number): StoredProduct[] {
  const key = query.trim().toLowerCase();
  return products
    .filter(
      (product) =>
        key === "" ||
        [product.name, product.articleCode, product.productNumber].some((text) =>
          text?.toLowerCase().includes(key),
        ),
    )
    .sort((a, b) => a.name.localeCompare(b.name))
    .slice(0, limit);
}

/** The product whose product number, else article code, equals the text (ignoring case). */
export function findProductByCode(text: string): StoredProduct | undefined {
  const key = text.trim().toLowerCase();
  if (key === "") return undefined;
  return (
    products.find((product) => product.productNumber?.toLowerCase() === key) ??
    products.find((product) => product.articleCode?.toLowerCase() === key)
  );
}

/** A new product; without a product number it takes the next free one of the sequence. */
export function addProduct(fields: Omit<StoredProduct, "id">): StoredProduct {
  const id = ++nextId;
  const created: StoredProduct = { ...fields, id, productNumber: fields.productNumber ?? `P-${10000 + id}` };
  products.push(created);
  return created;
}

export function replaceProduct(updated: StoredProduct): void {
  products = products.map((product) => (product.id === updated.id ? updated : product));
}

export function findProductByName(name: string, exceptId?: number): StoredProduct | undefined {
  const key = name.trim().toLowerCase();
  return products.find((product) => product.id !== exceptId && product.name.toLowerCase() === key);
}

/** Moves the products to the recycle bin; answers how many were there to move. */
export function deleteProducts(ids: number[]): number {
  const wanted = new Set(ids);
  const moved = products.filter((product) => wanted.has(product.id));
  products = products.filter((product) => !wanted.has(product.id));
  recycleBin.push(...moved);
  return moved.length;
}

export function restoreProduct(id: number): StoredProduct | undefined {
  const found = recycleBin.find((product) => product.id === id);
  if (!found) return undefined;
  recycleBin = recycleBin.filter((product) => product.id !== id);
  products.push(found);
  return found;
}

export function translationsOf(productId: number): ProductTranslation[] {
  return translations.get(productId) ?? [];
}

/** Replaces the product's translations; a row without an id gets one. */
export function saveTranslations(productId: number, rows: ProductTranslation[]) {
  const saved = rows.map((row) => ({
    id: row.id && row.id !== "" ? row.id : String(nextTranslationId++),
    languageCode: row.languageCode,
    name: row.name,
    description: row.description,
  }));
  translations.set(productId, saved);
  return saved;
}

export function filesOf(productId: number, kind: ProductFile["kind"]): ProductFile[] {
  return files.filter((file) => file.productId === productId && file.kind === kind);
}

export function addFile(file: Omit<ProductFile, "id">): ProductFile {
  const stored = { ...file, id: nextFileId++ };
  files.push(stored);
  return stored;
}

export function findFile(id: number): ProductFile | undefined {
  return files.find((file) => file.id === id);
}

export function deleteFile(id: number, kind: ProductFile["kind"]): boolean {
  const before = files.length;
  files = files.filter((file) => !(file.id === id && file.kind === kind));
  return files.length !== before;
}
