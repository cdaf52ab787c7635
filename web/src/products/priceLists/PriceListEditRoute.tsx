import { useParams } from "@tanstack/react-router";
import { PriceListFormPage } from "./PriceListFormPage";

/** A price list's edit page at /product/price-lists/$id/edit. */
export function PriceListEditRoute() {
  const { id } = useParams({ from: "/product/price-lists/$id/edit" });
  return <PriceListFormPage key={id} listId={id} />;
}
