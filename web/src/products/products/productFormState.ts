import type { ProductFormOptions } from "../api/products";
import type { ProductForm } from "./productForm";

/** What every tab of the product form reads and changes. */
export type ProductFormState = {
  form: ProductForm;
  set: <K extends keyof ProductForm>(field: K, value: ProductForm[K]) => void;
  errors: Record<string, string>;
  options: ProductFormOptions;
  mode: "create" | "edit";
};
