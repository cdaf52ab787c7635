import { useSearch } from "@tanstack/react-router";
import { CategoryListPage } from "./CategoryListPage";

/** The category list at /product-category. */
export function CategoryListRoute() {
  return <CategoryListPage search={useSearch({ from: "/product-category" })} />;
}
