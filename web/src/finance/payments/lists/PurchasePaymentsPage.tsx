import { useNavigate, useSearch } from "@tanstack/react-router";
import { PaymentsListPage } from "./PaymentsListPage";

/** The supplier payments registered on purchases or from bank reconciliation. */
export function PurchasePaymentsPage() {
  const navigate = useNavigate();
  const search = useSearch({ from: "/payments/purchase" });
  const update = (change: Record<string, unknown>) =>
    void navigate({ to: ".", search: (previous: Record<string, unknown>) => ({ ...previous, ...change }) });
  return (
    <PaymentsListPage
      type="purchase"
      search={search}
      filters={{ partyId: search.supplierId }}
      filterQuery={{ supplierId: search.supplierId }}
      onSearchChange={update}
      onFiltersChange={(filters) => update({ supplierId: filters.partyId, page: 1 })}
    />
  );
}
