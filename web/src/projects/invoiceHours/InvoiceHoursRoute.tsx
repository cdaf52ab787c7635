import { useSearch } from "@tanstack/react-router";
import { InvoiceHoursPage } from "./InvoiceHoursPage";

/** Hour invoicing at /project/invoice-hours. */
export function InvoiceHoursRoute() {
  return <InvoiceHoursPage search={useSearch({ from: "/project/invoice-hours" })} />;
}
