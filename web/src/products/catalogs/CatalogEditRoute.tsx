import { useParams } from "@tanstack/react-router";
import { CatalogFormPage } from "./CatalogFormPage";

/** A catalog's edit page at /product/catalogs/$id/edit. */
export function CatalogEditRoute() {
  const { id } = useParams({ from: "/product/catalogs/$id/edit" });
  return <CatalogFormPage key={id} catalogId={id} />;
}
