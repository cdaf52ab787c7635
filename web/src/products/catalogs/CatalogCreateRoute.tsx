import { CatalogFormPage } from "./CatalogFormPage";

/** A new catalog at /product/catalogs/create. */
export function CatalogCreateRoute() {
  return <CatalogFormPage />;
}
