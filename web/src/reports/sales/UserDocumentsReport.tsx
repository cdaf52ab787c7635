import { useTranslation } from "react-i18next";
import { formatNumber } from "../../foundation/format/numberFormat";
import { rowsAt, textOf, type ReportAnswer } from "../model/answerPaths";
import { creatorName, totalsPerCurrency } from "../model/salesFigures";
import { ReportTableCard } from "../scheme/ReportTableCard";
import { StatCard } from "../scheme/StatCard";

/** Every user document: the count, the total per currency and the list. */
export function UserDocumentsReport({ answer }: { answer: ReportAnswer }) {
  const { t } = useTranslation();
  const documents = rowsAt(answer, "documents");
  const totals = totalsPerCurrency(documents);
  const single = totals.length <= 1;
  return (
    <>
      <div className="row g-3 mb-3">
        <StatCard label={t("label.documents", "Documents")} value={documents.length.toLocaleString()} />
        <StatCard
          label={t("label.total_amount", "Total amount")}
          value={
            single
              ? formatNumber(totals[0]?.total ?? 0)
              : totals.map((entry) => (
                  <div key={entry.currency} className="fs-6">
                    {entry.currency} {formatNumber(entry.total)}
                  </div>
                ))
          }
        />
      </div>
      <ReportTableCard
        title={t("label.documents", "Documents")}
        rows={documents}
        rowKey={(row, index) => String(row.id ?? index)}
        empty={t("paragraph.no_documents_found", "No documents found.")}
        columns={[
          {
            key: "number",
            label: t("label.document_number", "Document #"),
            render: (row) => textOf(row.documentNumber) ?? "—",
          },
          {
            key: "creator",
            label: t("label.created_by", "Created by"),
            render: (row) => creatorName(row) ?? "—",
          },
          {
            key: "account",
            label: t("label.account", "Account"),
            render: (row) => textOf(row.accountName) ?? "—",
          },
          { key: "date", label: t("label.date", "Date"), render: (row) => textOf(row.dateDocument) ?? "—" },
          {
            key: "status",
            label: t("label.status", "Status"),
            render: (row) => textOf(row.documentStatus) ?? "—",
          },
          {
            key: "amount",
            label: t("label.amount", "Amount"),
            numeric: true,
            render: (row) => `${String(row.currency ?? "")} ${String(row.amountTotal ?? "")}`,
          },
        ]}
      />
    </>
  );
}
