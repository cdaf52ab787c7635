import { useSearch } from "@tanstack/react-router";
import { ProductCreatePage } from "./ProductCreatePage";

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
