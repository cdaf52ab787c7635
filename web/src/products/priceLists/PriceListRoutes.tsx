import { useParams, useSearch } from "@tanstack/react-router";
import { PriceGridPage } from "./PriceGridPage";
import { PriceListFormPage } from "./PriceListFormPage";
import { PriceListListPage } from "./PriceListListPage";

/** The price lists at /product/price-lists. */
export function PriceListListRoute() {
  return <PriceListListPage search={useSearch({ from: "/product/price-lists/" })} />;
}

/** A new price list at /product/price-lists/create. */
export function PriceListCreateRoute() {
  return <PriceListFormPage />;
}

/** A price list's edit page at /product/price-lists/$id/edit. */
export function PriceListEditRoute() {
  const { id } = useParams({ from: "/product/price-lists/$id/edit" });
  return <PriceListFormPage key={id} listId={id} />;
}

/** A price list's price grid at /product/price-lists/$id/prices. */
export function PriceGridRoute() {
  const { id } = useParams({ from: "/product/price-lists/$id/prices" });
  return <PriceGridPage key={id} listId={id} />;
}
