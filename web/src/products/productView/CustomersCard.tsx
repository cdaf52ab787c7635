import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Card } from "../../foundation/ui/Card";
import { productCustomersQuery, type ProductCustomer } from "../api/productView";

export type CustomersCardProps = { productId: string };

type AccountListProps = { heading: string; rows: ProductCustomer[]; empty: string };

function AccountList({ heading, rows, empty }: AccountListProps) {
  const { t } = useTranslation();
  const [all, setAll] = useState(false);
  const sorted = [...rows].sort((a, b) => b.docCount - a.docCount);
  const shown = all ? sorted : sorted.slice(0, 5);
  return (
    <div className="mb-2">
      <h3 className="h6">{`${heading} (${String(rows.length)})`}</h3>
      {rows.length === 0 ? <p className="small text-muted mb-0">{empty}</p> : null}
      <ul className="list-unstyled small mb-1">
        {shown.map((row) => (
          <li key={row.accountId} className="d-flex justify-content-between">
            <Link to="/account/view/$id" params={{ id: String(row.accountId) }}>
              {row.accountName ?? String(row.accountId)}
            </Link>
            <span className="text-muted">
              {t("label.n_documents", { defaultValue: "{{count}} documents", count: row.docCount })}
            </span>
          </li>
        ))}
      </ul>
      {sorted.length > 5 ? (
        <button type="button" className="btn btn-link btn-sm p-0" onClick={() => setAll(!all)}>
          {all
            ? t("label.show_less", "Show less")
            : t("label.show_all_count", { defaultValue: "Show all ({{count}})", count: sorted.length })}
        </button>
      ) : null}
    </div>
  );
}

/** Who bought the product and who supplied it. */
export function CustomersCard({ productId }: CustomersCardProps) {
  const { t } = useTranslation();
  const answer = useQuery(productCustomersQuery(productId));
  return (
    <Card title={t("label.customers_and_suppliers", "Customers & suppliers")}>
      {answer.isError ? <p className="text-danger mb-0">{answer.error.message}</p> : null}
      {answer.data ? (
        <>
          <AccountList
            heading={t("label.top_customers", "Top customers")}
            rows={answer.data.invoiceCustomers}
            empty={t("label.not_invoiced_to_anyone", "Not invoiced to anyone yet.")}
          />
          <AccountList
            heading={t("label.suppliers", "Suppliers")}
            rows={answer.data.purchaseSuppliers}
            empty={t("label.not_purchased_from_anyone", "Not purchased from anyone yet.")}
          />
        </>
      ) : null}
    </Card>
  );
}
