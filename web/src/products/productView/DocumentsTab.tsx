import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { QueryView } from "../../foundation/ui/QueryView";
import { DocumentStatusBadge } from "../../shared/documents/DocumentStatusBadge";
import { formatDate } from "../../foundation/format/dateFormat";
import { formatNumber } from "../../foundation/format/numberFormat";
import { productDocumentsQuery } from "../api/productView";

export type DocumentsTabProps = { productId: string };

/** The documents that carry the product, by type; fetched only while this tab is open. */
export function DocumentsTab({ productId }: DocumentsTabProps) {
  const { t } = useTranslation();
  const types = [
    { value: "invoice", label: t("label.invoices", "Invoices") },
    { value: "quote", label: t("label.quotes", "Quotes") },
    { value: "orderConfirmation", label: t("label.order_confirmations", "Order confirmations") },
    { value: "creditNote", label: t("label.credit_notes", "Credit notes") },
    { value: "purchase", label: t("label.purchases", "Purchases") },
    { value: "purchaseOrder", label: t("label.purchase_orders", "Purchase orders") },
  ];
  const [type, setType] = useState("invoice");
  const documents = useQuery(productDocumentsQuery(productId, type));
  const chosen = types.find((entry) => entry.value === type)?.label ?? type;
  return (
    <div>
      <select
        className="form-select form-select-sm w-auto mb-3"
        aria-label={t("label.document_type", "Document type")}
        value={type}
        onChange={(event) => setType(event.target.value)}
      >
        {types.map((entry) => (
          <option key={entry.value} value={entry.value}>
            {entry.label}
          </option>
        ))}
      </select>
      <QueryView
        query={documents}
        isEmpty={(rows) => rows.length === 0}
        empty={
          <p className="text-muted">{`${t("label.no_prefix", "No ")}${chosen.toLowerCase()}${t("label.found_for_product", " found for this product.")}`}</p>
        }
      >
        {(rows) => (
          <table className="table table-sm">
            <thead>
              <tr>
                <th>{t("label.number", "Number")}</th>
                <th>{t("label.account", "Account")}</th>
                <th>{t("label.date", "Date")}</th>
                <th className="text-end">{t("label.total", "Total")}</th>
                <th>{t("label.status", "Status")}</th>
              </tr>
            </thead>
            <tbody>
              {rows.map((row) => (
                <tr key={row.id}>
                  <td>{row.documentNumber ?? "—"}</td>
                  <td>
                    {row.accountId !== null && row.accountId !== undefined ? (
                      <Link to="/account/view/$id" params={{ id: String(row.accountId) }}>
                        {row.accountName ?? String(row.accountId)}
                      </Link>
                    ) : (
                      "—"
                    )}
                  </td>
                  <td>{formatDate(row.createdOn) || "—"}</td>
                  <td className="text-end">{formatNumber(row.amountGrandTotal) || "—"}</td>
                  <td>
                    <DocumentStatusBadge status={row.documentStatus} />
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        )}
      </QueryView>
    </div>
  );
}
