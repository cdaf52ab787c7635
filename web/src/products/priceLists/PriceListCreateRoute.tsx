import { PriceListFormPage } from "./PriceListFormPage";

/** A new price list at /product/price-lists/create. */
export function PriceListCreateRoute() {
  return <PriceListFormPage />;
}
