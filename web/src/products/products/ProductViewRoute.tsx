import { useParams, useSearch } from "@tanstack/react-router";
import { ProductViewPage } from "../productView/ProductViewPage";

/** The product page at /product/view/$id. */
export function ProductViewRoute() {
  const { id } = useParams({ from: "/product/view/$id" });
  const search = useSearch({ from: "/product/view/$id" });
  return <ProductViewPage key={id} productId={id} tab={search.tab ?? "dashboard"} />;
}
