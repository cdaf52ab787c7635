import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { formatNumber } from "../../foundation/format/numberFormat";
import type { OpenDocument } from "./api/lineReconciliation";

export type OpenDocumentsCardProps = {
  sale: boolean;
  documents: OpenDocument[];
  selection: string[];
  onToggle: (id: string) => void;
};

/** The open invoices or purchases a line can settle, to tick. */
export function OpenDocumentsCard({ sale, documents, selection, onToggle }: OpenDocumentsCardProps) {
  const { t } = useTranslation();
  return (
    <div className="card mb-3">
      <div className="card-header fw-semibold">
        {sale ? t("label.open_invoices", "Open invoices") : t("label.open_purchases", "Open purchases")}
      </div>
      <div className="overflow-auto" style={{ maxHeight: "24rem" }}>
        {documents.length === 0 ? (
          <p className="text-body-secondary m-3">{t("label.no_open_documents", "No open documents.")}</p>
        ) : (
          <table className="table table-sm mb-0">
            <thead>
              <tr>
                <th aria-hidden="true" />
                <th>{t("label.number", "Number")}</th>
                <th>{sale ? t("label.customer", "Customer") : t("label.supplier", "Supplier")}</th>
                <th>{t("label.date", "Date")}</th>
                <th className="text-end">{t("label.total", "Total")}</th>
              </tr>
            </thead>
            <tbody>
              {documents.map((document) => (
                <tr key={document.id}>
                  <td>
                    <input
                      type="checkbox"
                      className="form-check-input"
                      aria-label={document.documentNumber ?? document.id}
                      checked={selection.includes(document.id)}
                      onChange={() => onToggle(document.id)}
                    />
                  </td>
                  <td>{document.documentNumber ?? "—"}</td>
                  <td>{document.accountName ?? "—"}</td>
                  <td>{document.dateDocument ? formatDate(document.dateDocument) : "—"}</td>
                  <td className="text-end">{formatNumber(document.amountTotal ?? 0, 2)}</td>
                </tr>
              ))}
            </tbody>
          </table>
        )}
      </div>
    </div>
  );
}
