import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { formatNumber } from "../../foundation/format/numberFormat";
import { Button } from "../../foundation/ui/Button";
import { Modal } from "../../foundation/ui/Modal";
import { QueryView } from "../../foundation/ui/QueryView";
import { journalQuery } from "../api/documentStatus";
import { journalAmount, journalTotals } from "./journalTotals";

export type JournalDataDialogProps = { documentId: string; documentType: string; onClose: () => void };

const amountText = (value: string | null) => {
  if (value === null || value.trim() === "" || !Number.isFinite(Number(value))) return "—";
  return formatNumber(journalAmount(value));
};

/** The ledger lines a document posted, with their debit and credit totals. */
export function JournalDataDialog({ documentId, documentType, onClose }: JournalDataDialogProps) {
  const { t } = useTranslation();
  const journal = useQuery(journalQuery(documentType, documentId));

  return (
    <Modal
      show
      size="lg"
      onHide={onClose}
      title={t("label.journal_data", "Journal data")}
      footer={
        <Button variant="secondary" onClick={onClose}>
          {t("label.close", "Close")}
        </Button>
      }
    >
      <QueryView
        query={journal}
        isEmpty={(rows) => rows.length === 0}
        empty={
          <p className="text-body-secondary mb-0">
            {t("label.no_journal_entries_for_this_document", "No journal entries for this document.")}
          </p>
        }
      >
        {(rows) => {
          const totals = journalTotals(rows);
          return (
            <table className="table table-sm app-table mb-0">
              <thead>
                <tr>
                  <th>{t("label.date", "Date")}</th>
                  <th>{t("label.ledger_account", "Ledger account")}</th>
                  <th className="text-end">{t("label.debit", "Debit")}</th>
                  <th className="text-end">{t("label.credit", "Credit")}</th>
                </tr>
              </thead>
              <tbody>
                {rows.map((row, index) => (
                  <tr key={index}>
                    <td className="text-body-secondary">{row.date ?? ""}</td>
                    <td>
                      <span className="text-body-secondary me-2">{row.ledgerAccountCode ?? ""}</span>
                      {row.ledgerAccountDescription || "—"}
                    </td>
                    <td className="text-end">{amountText(row.debit)}</td>
                    <td className="text-end">{amountText(row.credit)}</td>
                  </tr>
                ))}
              </tbody>
              <tfoot>
                <tr className="fw-semibold">
                  <td colSpan={2}>{t("label.total", "Total")}</td>
                  <td className="text-end">{formatNumber(totals.debit)}</td>
                  <td className="text-end">{formatNumber(totals.credit)}</td>
                </tr>
              </tfoot>
            </table>
          );
        }}
      </QueryView>
    </Modal>
  );
}
