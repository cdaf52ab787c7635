import { keepPreviousData, useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { formatDate } from "../../foundation/format/dateFormat";
import { formatMoney } from "../../foundation/format/numberFormat";
import { Badge } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { accountDocumentsQuery } from "../api/accountOverview";

export type AccountDocumentsTabProps = { accountId: string };

const documentTypes = [
  ["invoice", "label.invoices", "Invoices"],
  ["quote", "label.quotes", "Quotes"],
  ["orderConfirmation", "label.order_confirmations", "Order confirmations"],
  ["proformaInvoice", "label.proforma_invoices", "Proforma invoices"],
  ["recurringInvoice", "label.recurring_invoices", "Recurring invoices"],
  ["packingNote", "label.packing_notes", "Packing notes"],
  ["creditNote", "label.credit_notes", "Credit notes"],
  ["debitNote", "label.debit_notes", "Debit notes"],
  ["paymentReminder", "label.payment_reminders", "Payment reminders"],
  ["purchase", "label.purchases", "Purchases"],
  ["recurringPurchase", "label.recurring_purchases", "Recurring purchases"],
  ["purchaseOrder", "label.purchase_orders", "Purchase orders"],
  ["consignment", "label.consignments", "Consignments"],
] as const;

/** The account's documents of one type, a page at a time. */
export function AccountDocumentsTab({ accountId }: AccountDocumentsTabProps) {
  const { t } = useTranslation();
  const [type, setType] = useState("invoice");
  const [page, setPage] = useState(1);
  const documents = useQuery({
    ...accountDocumentsQuery(accountId, type, page),
    placeholderData: keepPreviousData,
  });
  const options = documentTypes.map(([value, key, label]) => ({ value, label: t(key, label) }));
  const typeLabel = options.find((option) => option.value === type)?.label ?? type;
  const statusBadge = (status: number | null | undefined) => {
    switch (status) {
      case 1:
        return <Badge>{t("label.draft", "Draft")}</Badge>;
      case 2:
        return <Badge tone="success">{t("label.final", "Final")}</Badge>;
      case 23:
        return <Badge tone="warning">{t("label.backorder", "Backorder")}</Badge>;
      case 99:
        return <Badge tone="error">{t("label.deleted", "Deleted")}</Badge>;
      default:
        return <span className="text-muted">{status ?? ""}</span>;
    }
  };
  const pagination = documents.data?.pagination;
  const pages = pagination ? Math.max(1, Math.ceil(pagination.total / pagination.pageSize)) : 1;

  return (
    <div className="card">
      <div className="card-body">
        <NativeSelect
          aria-label={t("label.document_type", "Document type")}
          className="w-auto mb-3"
          clearable={false}
          value={type}
          options={options}
          onChange={(value) => {
            setType(value);
            setPage(1);
          }}
        />
        {documents.isFetching && <p className="text-muted">{t("label.loading", "Loading…")}</p>}
        {documents.isError && <p className="text-danger">{documents.error.message}</p>}
        {documents.data && documents.data.rows.length === 0 ? (
          <p className="text-muted mb-0">
            {t("label.no_documents_of_type", {
              type: typeLabel.toLowerCase(),
              defaultValue: "No {{type}} found.",
            })}
          </p>
        ) : (
          documents.data && (
            <table className="table table-sm">
              <thead>
                <tr>
                  <th>{t("label.number", "Number")}</th>
                  <th>{t("label.date", "Date")}</th>
                  <th className="text-end">{t("label.total", "Total")}</th>
                  <th>{t("label.status", "Status")}</th>
                </tr>
              </thead>
              <tbody>
                {documents.data.rows.map((row) => (
                  <tr key={row.id}>
                    <td>{row.documentNumber ?? "—"}</td>
                    <td>{row.createdOn ? formatDate(row.createdOn) : "—"}</td>
                    <td className="text-end">{formatMoney(row.amountGrandTotal)}</td>
                    <td>{statusBadge(row.documentStatus)}</td>
                  </tr>
                ))}
              </tbody>
            </table>
          )
        )}
        {pagination && pages > 1 && (
          <div className="d-flex align-items-center gap-2">
            <span className="text-muted small me-auto">
              {t("label.total_count", { count: pagination.total, defaultValue: "{{count}} total" })}
            </span>
            <Button variant="secondary" size="sm" disabled={page <= 1} onClick={() => setPage(page - 1)}>
              {t("label.prev", "‹ Prev")}
            </Button>
            <span className="small">{`p.${page}/${pages}`}</span>
            <Button variant="secondary" size="sm" disabled={page >= pages} onClick={() => setPage(page + 1)}>
              {t("label.next", "Next ›")}
            </Button>
          </div>
        )}
      </div>
    </div>
  );
}
