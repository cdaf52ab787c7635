import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { QueryView } from "../../foundation/ui/QueryView";
import { accountProductsQuery, type AccountProductRow } from "../api/accountOverview";

export type AccountProductsTabProps = { accountId: string; isCustomer: boolean; isSupplier: boolean };

/** What the account bought from the company and sold to it. */
export function AccountProductsTab({ accountId, isCustomer, isSupplier }: AccountProductsTabProps) {
  const { t } = useTranslation();
  const products = useQuery({ ...accountProductsQuery(accountId), enabled: isCustomer || isSupplier });
  if (!isCustomer && !isSupplier) {
    return <p className="text-muted">{t("label.no_product_history", "No product history available.")}</p>;
  }
  const table = (title: string, rows: AccountProductRow[], countLabel: string, empty: string) => (
    <section className="mb-4">
      <h2 className="h6">{title}</h2>
      {rows.length === 0 ? (
        <p className="text-muted">{empty}</p>
      ) : (
        <table className="table table-sm">
          <thead>
            <tr>
              <th>{t("label.product", "Product")}</th>
              <th>{t("label.article_code", "Article code")}</th>
              <th className="text-end">{countLabel}</th>
            </tr>
          </thead>
          <tbody>
            {rows.map((row) => (
              <tr key={row.productId}>
                <td>
                  <Link to="/product/view/$id" params={{ id: row.productId }}>
                    {row.productName || t("label.unnamed", "(unnamed)")}
                  </Link>
                </td>
                <td>{row.articleCode || row.productNumber || "—"}</td>
                <td className="text-end">{row.docCount}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
    </section>
  );
  return (
    <div className="card">
      <div className="card-body">
        <QueryView query={products}>
          {(history) => (
            <>
              {isCustomer &&
                table(
                  t("label.products_ordered_invoices", "Products ordered (invoices)"),
                  history.invoiceProducts,
                  t("label.invoices", "Invoices"),
                  t("label.no_invoice_products", "No invoice products found."),
                )}
              {isSupplier &&
                table(
                  t("label.products_purchased", "Products purchased (purchases)"),
                  history.purchaseProducts,
                  t("label.purchases", "Purchases"),
                  t("label.no_purchase_products", "No purchase products found."),
                )}
            </>
          )}
        </QueryView>
      </div>
    </div>
  );
}
