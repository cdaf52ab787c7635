import { useParams, useSearch } from "@tanstack/react-router";
import { ProductCreatePage } from "./ProductCreatePage";
import { ProductEditPage } from "./ProductEditPage";
import { ProductListPage } from "./ProductListPage";
import { ProductViewPage } from "../productView/ProductViewPage";

/** The product list at /product. */
export function ProductListRoute() {
  return <ProductListPage search={useSearch({ from: "/product" })} />;
}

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

/** The product page at /product/view/$id. */
export function ProductViewRoute() {
  const { id } = useParams({ from: "/product/view/$id" });
  const search = useSearch({ from: "/product/view/$id" });
  return <ProductViewPage key={id} productId={id} tab={search.tab ?? "dashboard"} />;
}
