import { useParams } from "@tanstack/react-router";
import { CategoryEditPage } from "./CategoryEditPage";

/** The category edit page at /product-category/edit/$id. */
export function CategoryEditRoute() {
  const { id } = useParams({ from: "/product-category/edit/$id" });
  return <CategoryEditPage key={id} categoryId={id} />;
}
