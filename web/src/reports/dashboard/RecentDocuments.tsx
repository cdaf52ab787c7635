import { Link } from "@tanstack/react-router";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { Sensitive } from "../../foundation/ui/Avatar";
import { textOf, type ReportAnswer } from "../model/answerPaths";
import { dashboardAmount } from "./DashboardSection";

const typeLabels: Record<string, string> = {
  invoice: "Invoice",
  quote: "Quote",
  orderConfirmation: "Order confirmation",
  proformaInvoice: "Proforma invoice",
  recurringInvoice: "Recurring invoice",
  packingNote: "Packing note",
  creditNote: "Credit note",
  debitNote: "Debit note",
  paymentReminder: "Payment reminder",
  purchase: "Purchase invoice",
  recurringPurchase: "Recurring purchase invoice",
  purchaseOrder: "Purchase order",
  purchaseDebitNote: "Supplier debit note",
  purchaseCreditNote: "Supplier credit note",
  consignment: "Consignment",
};

/** The label of a document type on the dashboard; another type is shown as its key. */
export const recentTypeLabel = (type: string) => typeLabels[type] ?? type;

function createdText(value: unknown): string {
  const text = textOf(value);
  if (text === null || Number.isNaN(Date.parse(text))) return "—";
  return formatDate(text);
}

/** The latest documents, each linking to its editor when it has one. */
export function RecentDocuments({
  documents,
  currency,
}: {
  documents: readonly ReportAnswer[];
  currency: string;
}) {
  const { t } = useTranslation();
  if (documents.length === 0)
    return <p className="text-muted mb-0">{t("paragraph.no_recent_documents", "No recent documents.")}</p>;
  return (
    <ul className="list-group list-group-flush">
      {documents.map((document, index) => {
        const type = String(document.type ?? document.documentType ?? "");
        const body: ReactNode = (
          <>
            <div className="d-flex justify-content-between gap-2">
              <span className="fw-medium">
                {textOf(document.documentNumber) ?? t("label.no_number_yet", "No number yet")}
              </span>
              <Sensitive>{dashboardAmount(currency, document.amountGrandTotal)}</Sensitive>
            </div>
            <div className="d-flex justify-content-between gap-2 small text-muted">
              <span>
                {t(`doc_type.${type}`, recentTypeLabel(type))} · {textOf(document.accountName) ?? "—"}
              </span>
              <span>{createdText(document.createdOn)}</span>
            </div>
          </>
        );
        const id = textOf(document.documentId);
        return (
          <li key={String(document.id ?? index)} className="list-group-item px-0">
            {id === null ? (
              body
            ) : (
              <Link
                to="/documents/$type/edit/$id"
                params={{ type, id }}
                className="text-reset text-decoration-none d-block"
              >
                {body}
              </Link>
            )}
          </li>
        );
      })}
    </ul>
  );
}
