import { useParams, useSearch } from "@tanstack/react-router";
import { CatalogFormPage } from "./CatalogFormPage";
import { CatalogListPage } from "./CatalogListPage";

/** The catalog list at /product/catalogs. */
export function CatalogListRoute() {
  return <CatalogListPage search={useSearch({ from: "/product/catalogs/" })} />;
}

/** A new catalog at /product/catalogs/create. */
export function CatalogCreateRoute() {
  return <CatalogFormPage />;
}

/** A catalog's edit page at /product/catalogs/$id/edit. */
export function CatalogEditRoute() {
  const { id } = useParams({ from: "/product/catalogs/$id/edit" });
  return <CatalogFormPage key={id} catalogId={id} />;
}
