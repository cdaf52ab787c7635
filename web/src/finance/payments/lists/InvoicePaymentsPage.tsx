import { useNavigate, useSearch } from "@tanstack/react-router";
import { PaymentsListPage } from "./PaymentsListPage";

/** The customer payments registered on invoices or from bank reconciliation. */
export function InvoicePaymentsPage() {
  const navigate = useNavigate();
  const search = useSearch({ from: "/payments/invoice" });
  const update = (change: Record<string, unknown>) =>
    void navigate({ to: ".", search: (previous: Record<string, unknown>) => ({ ...previous, ...change }) });
  return (
    <PaymentsListPage
      type="invoice"
      search={search}
      filters={{ partyId: search.accountId, fromDate: search.fromDate, toDate: search.toDate }}
      filterQuery={{ accountId: search.accountId, fromDate: search.fromDate, toDate: search.toDate }}
      onSearchChange={update}
      onFiltersChange={(filters) =>
        update({ accountId: filters.partyId, fromDate: filters.fromDate, toDate: filters.toDate, page: 1 })
      }
    />
  );
}
