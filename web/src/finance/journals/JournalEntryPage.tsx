import { useQuery } from "@tanstack/react-query";
import { Link, useNavigate, useParams } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { formatDate } from "../../foundation/format/dateFormat";
import { formatNumber } from "../../foundation/format/numberFormat";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { journalLabel, sourceDocumentType, sourceLabel } from "../model/journalLabels";
import { journalTotals } from "../model/journalTotals";
import { journalEntryQuery } from "./api/journals";
import { RepeatJournalDialog } from "./RepeatJournalDialog";
import { StatusBadge } from "./StatusBadge";

const listPath = "/finance/journal-entries";
const amount = (value: number) => (value === 0 ? "" : formatNumber(value, 2));

/** One journal entry with its lines, read only. */
export function JournalEntryPage() {
  const { t } = useTranslation();
  const { id } = useParams({ from: "/finance/journal-entries/$id" });
  const record = useQuery(journalEntryQuery(id));
  const flash = useFlash();
  const navigate = useNavigate();
  const [repeating, setRepeating] = useState(false);

  if (record.error) return <div className="alert alert-danger m-3">{record.error.message}</div>;
  if (record.data === undefined)
    return (
      <div className="container-fluid py-3" aria-busy="true">
        {Array.from({ length: 6 }, (_, index) => (
          <p key={index} className="placeholder-glow mb-2">
            <span className="placeholder col-8" />
          </p>
        ))}
      </div>
    );
  const { entry, lines } = record.data;
  const totals = journalTotals(
    lines.map((line) => ({ amountDcDebit: line.debit, amountDcCredit: line.credit })),
  );
  const editable = entry.status === "draft" && entry.sourceType === "manual";
  const repeatable = entry.status === "posted" && entry.sourceType === "manual" && !!entry.date;
  const documentId = entry.sourceDocumentId;
  const source = sourceLabel(entry.sourceType, t);

  return (
    <div className="container-fluid py-3">
      {repeating ? (
        <RepeatJournalDialog
          entryId={id}
          entryDate={(entry.date ?? "").slice(0, 10)}
          entryDescription={entry.description}
          onCancel={() => setRepeating(false)}
          onDone={({ occurrencesPosted, nextDate }) => {
            flash.success(
              "recurring_journal_created",
              "Repeating. {{count}} already posted; the next is on {{date}}.",
              { count: occurrencesPosted, date: nextDate ?? "—" },
            );
            void navigate({ to: "/finance/recurring-journals" });
          }}
        />
      ) : null}
      <RecordHeader
        back={{ to: listPath }}
        recordName={entry.reference ?? undefined}
        actions={
          editable ? (
            <Link className="btn btn-sm btn-primary" to="/finance/manual-journal/$id" params={{ id }}>
              {t("label.edit_draft", "Edit draft")}
            </Link>
          ) : repeatable ? (
            <button
              type="button"
              className="btn btn-sm btn-outline-primary"
              onClick={() => setRepeating(true)}
            >
              {t("label.repeat_this_entry", "Repeat this entry")}
            </button>
          ) : null
        }
      />
      <section className="card mb-3">
        <div className="card-header">{entry.reference}</div>
        <dl className="card-body row mb-0">
          <dt className="col-sm-3">{t("label.posting_date", "Posting date")}</dt>
          <dd className="col-sm-9">{formatDate(entry.date) || "—"}</dd>
          <dt className="col-sm-3">{t("label.journal", "Journal")}</dt>
          <dd className="col-sm-9">
            {journalLabel(entry.journalName, entry.journalType, t)}{" "}
            {entry.journalCode ? <small className="text-body-secondary">{entry.journalCode}</small> : null}
          </dd>
          <dt className="col-sm-3">{t("label.status", "Status")}</dt>
          <dd className="col-sm-9">
            <StatusBadge status={entry.status} />
          </dd>
          <dt className="col-sm-3">{t("label.description", "Description")}</dt>
          <dd className="col-sm-9">{entry.description || "—"}</dd>
          <dt className="col-sm-3">{t("label.source", "Source")}</dt>
          <dd className="col-sm-9">
            {documentId !== null && documentId !== undefined ? (
              <Link
                to="/documents/$type/edit/$id"
                params={{ type: sourceDocumentType(entry.journalType), id: String(documentId) }}
              >
                {source}
              </Link>
            ) : (
              source
            )}
          </dd>
          <dt className="col-sm-3">{t("label.posted_on", "Posted on")}</dt>
          <dd className="col-sm-9">{entry.postedOn || "—"}</dd>
        </dl>
        {entry.reversalOfEntryId !== null && entry.reversalOfEntryId !== undefined ? (
          <p className="card-footer mb-0">
            {t("label.entry_reverses_earlier", "This entry reverses an earlier one.")}{" "}
            <Link to="/finance/journal-entries/$id" params={{ id: String(entry.reversalOfEntryId) }}>
              {t("label.view_the_original", "View the original")}
            </Link>
          </p>
        ) : null}
        {entry.isFlagged ? (
          <div className="alert alert-warning m-3">
            {entry.flagReason || t("label.flagged_at_posting", "Flagged at posting")}
          </div>
        ) : null}
      </section>
      <section className="card" aria-label={t("label.lines", "Lines")}>
        <div className="card-header">{t("label.lines", "Lines")}</div>
        <table className="table mb-0">
          <thead>
            <tr>
              <th>{t("label.ledger_account", "Ledger account")}</th>
              <th>{t("label.relation", "Relation")}</th>
              <th>{t("label.description", "Description")}</th>
              <th className="text-end">{t("label.debit", "Debit")}</th>
              <th className="text-end">{t("label.credit", "Credit")}</th>
            </tr>
          </thead>
          <tbody>
            {lines.map((line) => (
              <tr key={line.id}>
                <td>
                  <span className="font-monospace">{line.ledgerAccountCode}</span> {line.ledgerAccountName}
                </td>
                <td>{line.partnerName}</td>
                <td>{line.description}</td>
                <td className="text-end">{amount(line.debit)}</td>
                <td className="text-end">{amount(line.credit)}</td>
              </tr>
            ))}
          </tbody>
          <tfoot>
            <tr className="fw-semibold">
              <td colSpan={3}>{t("label.total", "Total")}</td>
              <td className="text-end">{formatNumber(totals.debit, 2)}</td>
              <td className="text-end">{formatNumber(totals.credit, 2)}</td>
            </tr>
          </tfoot>
        </table>
        {Math.abs(totals.difference) >= 0.005 - 1e-9 ? (
          <div className="alert alert-warning m-3">
            {t(
              "label.entry_unbalanced",
              "Debit and credit do not match — this entry cannot be posted as it stands.",
            )}
          </div>
        ) : null}
      </section>
    </div>
  );
}
