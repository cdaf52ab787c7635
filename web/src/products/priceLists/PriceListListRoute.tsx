import { useSearch } from "@tanstack/react-router";
import { PriceListListPage } from "./PriceListListPage";

/** The price lists at /product/price-lists. */
export function PriceListListRoute() {
  return <PriceListListPage search={useSearch({ from: "/product/price-lists/" })} />;
}
