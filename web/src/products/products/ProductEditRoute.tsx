import { useParams, useSearch } from "@tanstack/react-router";
import { ProductEditPage } from "./ProductEditPage";

/** The edit page at /product/edit/$id. */
export function ProductEditRoute() {
  const { id } = useParams({ from: "/product/edit/$id" });
  const search = useSearch({ from: "/product/edit/$id" });
  return <ProductEditPage key={id} productId={id} stagedFailed={search.stagedFailed} />;
}
