import { useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { formatNumber } from "../../foundation/format/numberFormat";
import { Modal } from "../../foundation/ui/Modal";
import {
  ledgerAccountText,
  type BookingAccount,
  type ReconciliationEntry,
  type StatementLine,
} from "./api/statementReconciliation";
import { signedAmount } from "./signedAmount";

export type BookingDialogProps = {
  lines: StatementLine[];
  entries: Readonly<Record<string, ReconciliationEntry | undefined>>;
  accounts: BookingAccount[];
  busy: boolean;
  onBook: (ledgerAccountId: string) => void;
  onClose: () => void;
};

/** Books one or several lines to a ledger account the user picks. */
export function BookingDialog({ lines, entries, accounts, busy, onBook, onClose }: BookingDialogProps) {
  const { t } = useTranslation();
  const single = lines.length === 1 ? lines[0] : undefined;
  const remembered = single === undefined ? null : (entries[single.id]?.ledgerSuggestion ?? null);
  const [accountId, setAccountId] = useState(remembered?.ledgerAccountId ?? "");
  const selectRef = useRef<HTMLSelectElement>(null);
  useEffect(() => selectRef.current?.focus(), []);
  const total = lines.reduce((sum, line) => sum + Math.abs(line.amount ?? 0), 0);
  const descriptions = lines.slice(0, 3).map((line) => line.description ?? line.contraAccountName ?? "—");
  const groups = [
    { kind: "expense", label: t("label.expense", "Expense") },
    { kind: "income", label: t("label.income", "Income") },
  ]
    .map((group) => ({ ...group, accounts: accounts.filter((account) => account.kind === group.kind) }))
    .filter((group) => group.accounts.length > 0);

  return (
    <Modal
      show
      centered
      onHide={onClose}
      title={
        single === undefined
          ? t("label.book_n_transactions", "Book {{count}} transactions", { count: lines.length })
          : t("label.book_this_transaction", "Book this transaction")
      }
      footer={
        <>
          <button type="button" className="btn btn-outline-secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </button>
          <button
            type="button"
            className="btn btn-primary"
            disabled={accountId === "" || busy}
            onClick={() => onBook(accountId)}
          >
            {t("label.book_it", "Book it")}
          </button>
        </>
      }
    >
      <div className="bg-body-tertiary rounded p-2 mb-3 small">
        {single !== undefined ? (
          <>
            <span className="me-2">{single.date ? formatDate(single.date) : "—"}</span>
            <span className="fw-medium me-2">{signedAmount(single.amount, single.debitCredit)}</span>
            <span>{single.description ?? "—"}</span>
          </>
        ) : (
          <>
            <span className="me-2">
              {t("label.n_selected", "{{count}} selected", { count: lines.length })}
            </span>
            <span className="fw-medium me-2">{formatNumber(total, 2)}</span>
            <span>
              {descriptions.join(" · ")}
              {lines.length > 3 ? " …" : ""}
            </span>
          </>
        )}
      </div>
      <label className="form-label" htmlFor="booking-ledger-account">
        {t("label.ledger_account", "Ledger account")}
      </label>
      <select
        id="booking-ledger-account"
        ref={selectRef}
        className="form-select"
        value={accountId}
        onChange={(event) => setAccountId(event.target.value)}
      >
        <option value="">{t("label.book_to", "Book to…")}</option>
        {groups.map((group) => (
          <optgroup key={group.kind} label={group.label}>
            {group.accounts.map((account) => (
              <option key={account.id} value={account.id}>
                {ledgerAccountText(account.code, account.name) ?? account.id}
              </option>
            ))}
          </optgroup>
        ))}
      </select>
      {remembered?.reason ? (
        <div className="small text-body-secondary mt-1">
          <i className="fa-solid fa-clock-rotate-left me-1" aria-hidden="true" />
          {remembered.reason}
        </div>
      ) : null}
      <div className="form-text">
        {t(
          "label.booking_remember_help",
          "We will remember this payer, so next month the same transaction is proposed here.",
        )}
      </div>
    </Modal>
  );
}
