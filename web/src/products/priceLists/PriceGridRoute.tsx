import { useParams } from "@tanstack/react-router";
import { PriceGridPage } from "./PriceGridPage";

/** A price list's price grid at /product/price-lists/$id/prices. */
export function PriceGridRoute() {
  const { id } = useParams({ from: "/product/price-lists/$id/prices" });
  return <PriceGridPage key={id} listId={id} />;
}
