import { useSearch } from "@tanstack/react-router";
import { CatalogListPage } from "./CatalogListPage";

/** The catalog list at /product/catalogs. */
export function CatalogListRoute() {
  return <CatalogListPage search={useSearch({ from: "/product/catalogs/" })} />;
}
