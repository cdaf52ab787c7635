import { useTranslation } from "react-i18next";
import { isUndecided } from "../model/feedAccounts";
import type { BankConnection } from "./api/bankFeeds";
import { FeedAccountRow } from "./FeedAccountRow";

export type BankConnectionCardProps = {
  connection: BankConnection;
  bankAccounts: { id: string; label: string }[];
  /** An action of the page runs or an answer is being saved: the card's buttons wait. */
  busy: boolean;
  /** A connect, sync or disconnect runs: every account's select waits too. */
  choicesBusy: boolean;
  /** The accounts whose answer is being saved: their selects wait. */
  saving: ReadonlySet<string>;
  onReconnect: () => void;
  onSync: () => void;
  onDisconnect: () => void;
  onMap: (accountId: string, choice: string) => void;
};

/** One connected bank: its state, its actions and where each of its accounts goes. */
export function BankConnectionCard({
  connection,
  bankAccounts,
  busy,
  choicesBusy,
  saving,
  onReconnect,
  onSync,
  onDisconnect,
  onMap,
}: BankConnectionCardProps) {
  const { t } = useTranslation();
  const name = connection.institutionName || t("label.bank", "Bank");
  const undecided = connection.accounts.some(isUndecided);
  const synced =
    connection.lastSyncedOn === null || Number.isNaN(Date.parse(connection.lastSyncedOn))
      ? t("label.not_synced_yet", "Not synced yet")
      : t("label.last_synced_when", "Last synced {{when}}", {
          when: new Date(connection.lastSyncedOn).toLocaleString(),
        });
  return (
    <section className="card mb-3" aria-label={name}>
      <div className="card-header d-flex flex-wrap align-items-center gap-2">
        <div className="me-auto min-w-0">
          <span className="fw-medium me-2">{name}</span>
          {connection.needsReconnect ? (
            <span className="badge bg-warning-subtle text-warning-emphasis">
              {t("label.needs_you_to_log_in_again", "Needs you to log in again")}
            </span>
          ) : null}
          <div className="small text-body-secondary">{synced}</div>
        </div>
        <div className="d-flex gap-2">
          {connection.needsReconnect ? (
            <button type="button" className="btn btn-sm btn-primary" disabled={busy} onClick={onReconnect}>
              {t("label.log_in_again", "Log in again")}
            </button>
          ) : (
            <button
              type="button"
              className="btn btn-sm btn-outline-primary"
              disabled={busy || undecided}
              onClick={onSync}
            >
              {t("label.sync_now", "Sync now")}
            </button>
          )}
          <button
            type="button"
            className="btn btn-sm btn-outline-danger"
            disabled={busy}
            onClick={onDisconnect}
          >
            {t("label.disconnect", "Disconnect")}
          </button>
        </div>
      </div>
      <div className="card-body">
        {connection.lastError ? (
          <div
            className={`alert ${connection.needsReconnect ? "alert-warning" : "alert-secondary"}`}
            role="alert"
          >
            {connection.lastError}
          </div>
        ) : null}
        {undecided ? (
          <p className="small text-body-secondary">
            {t(
              "label.choose_where_transactions_go",
              "Choose where each account's transactions go. Nothing syncs until every account has an answer.",
            )}
          </p>
        ) : null}
        {connection.accounts.map((account) => (
          <FeedAccountRow
            key={account.id}
            account={account}
            bankAccounts={bankAccounts}
            disabled={choicesBusy || saving.has(account.id)}
            onChoose={(choice) => onMap(account.id, choice)}
          />
        ))}
      </div>
    </section>
  );
}
