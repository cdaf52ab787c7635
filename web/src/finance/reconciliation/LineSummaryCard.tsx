import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { formatNumber } from "../../foundation/format/numberFormat";
import type { LineReconciliation } from "./api/lineReconciliation";
import { LineHintBadges } from "./LineHintBadges";

export type LineSummaryCardProps = { data: LineReconciliation };

/** What the statement says about one line. */
export function LineSummaryCard({ data }: LineSummaryCardProps) {
  const { t } = useTranslation();
  const { line, hintAccount } = data;
  const hasHints = line.hints.accountRef !== null || line.hints.receiptRef !== null;
  return (
    <div className="card mb-3">
      <div className="card-body d-flex flex-wrap gap-4">
        <div>
          <div className="small text-body-secondary">{t("label.date", "Date")}</div>
          <div>{line.date ? formatDate(line.date) : "—"}</div>
        </div>
        <div className="flex-grow-1">
          <div className="small text-body-secondary">{t("label.description", "Description")}</div>
          <div>{line.description ?? "—"}</div>
          <div className="small text-body-secondary">
            {line.contraAccountName ?? line.contraAccountNumber ?? ""}
          </div>
          {hintAccount !== null && hintAccount.accountId !== null ? (
            <span className="badge bg-success-subtle text-success-emphasis">
              {t("label.statement_says", "Statement says")} {hintAccount.reference} →{" "}
              {hintAccount.accountName}
            </span>
          ) : hintAccount !== null ? (
            <span className="badge bg-warning-subtle text-warning-emphasis">
              {hintAccount.isAmbiguous
                ? t("label.more_than_one_account_matches", "More than one account matches {{ref}}", {
                    ref: hintAccount.reference,
                  })
                : t("label.no_account_matches", "No account matches {{ref}}", { ref: hintAccount.reference })}
            </span>
          ) : null}
          {hasHints ? (
            <div className="small mt-1">
              {t("label.from_imported_statement", "From the imported statement")}:{" "}
              <LineHintBadges hints={line.hints} t={t} />
            </div>
          ) : null}
        </div>
        <div>
          <div className="small text-body-secondary">{t("label.type", "Type")}</div>
          <span
            className={`badge ${line.debitCredit === "debit" ? "bg-danger-subtle text-danger-emphasis" : "bg-success-subtle text-success-emphasis"}`}
          >
            {line.debitCredit}
          </span>
        </div>
        <div>
          <div className="small text-body-secondary">{t("label.amount", "Amount")}</div>
          <div className="fs-4 fw-semibold">{line.amount === null ? "—" : formatNumber(line.amount, 2)}</div>
        </div>
        <div>
          <div className="small text-body-secondary">{t("label.status", "Status")}</div>
          <div>{line.matchStatus ?? "unmatched"}</div>
        </div>
      </div>
    </div>
  );
}
