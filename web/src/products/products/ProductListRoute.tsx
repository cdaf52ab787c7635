import { useSearch } from "@tanstack/react-router";
import { ProductListPage } from "./ProductListPage";

/** The product list at /product. */
export function ProductListRoute() {
  return <ProductListPage search={useSearch({ from: "/product" })} />;
}
