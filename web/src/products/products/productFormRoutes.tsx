import { useParams, useSearch } from "@tanstack/react-router";
import { ProductCreatePage } from "./ProductCreatePage";
import { ProductEditPage } from "./ProductEditPage";

// A new product's page and its edit page are one module: a saved new product moves on to its
// edit page without waiting for that page's code.

/** The new-product page at /product/create. */
export function ProductCreateRoute() {
  const search = useSearch({ from: "/product/create" });
  return (
    <ProductCreatePage
      key={search.from ?? ""}
      manualNumber={search.manualNumber ?? false}
      from={search.from}
    />
  );
}

/** The edit page at /product/edit/$id. */
export function ProductEditRoute() {
  const { id } = useParams({ from: "/product/edit/$id" });
  const search = useSearch({ from: "/product/edit/$id" });
  return <ProductEditPage key={id} productId={id} stagedFailed={search.stagedFailed} />;
}
