import table from "./brandTable.json";

/** The brand the page runs under; read-only for the life of the page. */
export type Brand = {
  key: string;
  name: string;
  themeColor: string;
  supportEmail: string;
  marketingUrl: string;
  tillUrl: string;
};

/** One row of the brand table; `hosts` serves the deployment, never the client. */
export type BrandEntry = Omit<Brand, "key"> & {
  hosts: string[];
};

export type BrandTable = {
  defaultKey: string;
  brands: Record<string, BrandEntry>;
};

/** The brand table, shared with the build step that writes one host page per brand. */
export const brandTable: BrandTable = table;

/** An entry of the table as the `Brand` record the host page carries (fields in slot order). */
export function toBrand(key: string, entry: BrandEntry): Brand {
  return {
    key,
    name: entry.name,
    themeColor: entry.themeColor,
    supportEmail: entry.supportEmail,
    marketingUrl: entry.marketingUrl,
    tillUrl: entry.tillUrl,
  };
}

export function defaultBrand(source: BrandTable = brandTable): Brand {
  const entry = source.brands[source.defaultKey];
  if (!entry) {
    throw new Error(`The brand table has no entry for its default key "${source.defaultKey}".`);
  }
  return toBrand(source.defaultKey, entry);
}
