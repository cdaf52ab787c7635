import { useParams, useSearch } from "@tanstack/react-router";
import { CategoryEditPage } from "./CategoryEditPage";
import { CategoryListPage } from "./CategoryListPage";

/** The category list at /product-category. */
export function CategoryListRoute() {
  return <CategoryListPage search={useSearch({ from: "/product-category" })} />;
}

/** The category edit page at /product-category/edit/$id. */
export function CategoryEditRoute() {
  const { id } = useParams({ from: "/product-category/edit/$id" });
  return <CategoryEditPage key={id} categoryId={id} />;
}
