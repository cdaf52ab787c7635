import { useQuery, useQueryClient } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { EmptyState } from "../../foundation/ui/EmptyState";
import { useToast } from "../../foundation/ui/ToastProvider";
import { mappingOf } from "../model/feedAccounts";
import {
  bankFeedKeys,
  bankFeedsQuery,
  useDisconnect,
  useMapFeedAccount,
  useSyncConnection,
  type BankConnection,
} from "./api/bankFeeds";
import { BankConnectionCard } from "./BankConnectionCard";
import { useBankLink } from "./useBankLink";

/** Banks connected for live feeds, with where each of their accounts' transactions go. */
export function BankFeedsPage() {
  const { t } = useTranslation();
  const toast = useToast();
  const confirm = useConfirm();
  const queryClient = useQueryClient();
  const feeds = useQuery(bankFeedsQuery());
  const link = useBankLink();
  const mapAccount = useMapFeedAccount();
  const sync = useSyncConnection();
  const disconnect = useDisconnect();
  const [connecting, setConnecting] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);
  // The accounts whose answer is being saved. Only that account's select waits for it: another
  // account's can be answered meanwhile, so that a choice being typed there is not taken away.
  const [saving, setSaving] = useState<ReadonlySet<string>>(() => new Set());
  const acting = connecting || sync.isPending || disconnect.isPending;
  const busy = acting || saving.size > 0;

  /** Runs one action; its error stays above the cards until the next action starts. */
  const attempt = async (action: () => Promise<unknown>) => {
    setFailure(null);
    try {
      await action();
    } catch (error) {
      setFailure((error as Error).message);
    }
  };

  const connect = (reconnectId: string | null) =>
    attempt(async () => {
      setConnecting(true);
      try {
        await link.connect(reconnectId);
      } finally {
        setConnecting(false);
      }
    });

  const syncNow = (connection: BankConnection) =>
    attempt(async () => {
      try {
        const answer = await sync.mutateAsync(connection.id);
        toast.success(
          t(
            "label.bank_feed_synced",
            "{{imported}} new transaction(s); {{skipped}} already here; {{pending}} pending left for later.",
            answer,
          ),
        );
      } catch (error) {
        // The service may now say the bank wants a new log-in, or why the pull failed.
        await queryClient.invalidateQueries({ queryKey: bankFeedKeys.all });
        throw error;
      }
    });

  const disconnectBank = async (connection: BankConnection) => {
    const confirmed = await confirm({
      title: t("label.disconnect_bank_title", "Disconnect {{bank}}?", {
        bank: connection.institutionName || t("label.bank", "Bank"),
      }),
      body: t(
        "label.disconnect_bank_body",
        "New transactions stop arriving. Lines already brought in stay on their statements.",
      ),
      confirmLabel: t("label.disconnect", "Disconnect"),
      tone: "danger",
    });
    if (confirmed) await attempt(() => disconnect.mutateAsync(connection.id));
  };

  const data = feeds.data;
  return (
    <div className="container-fluid py-3">
      <PageHeader
        title={t("label.bank_feeds", "Bank feeds")}
        subtitle={t(
          "label.bank_feeds_subtitle",
          "Transactions arrive from your bank by themselves, a few times a day, onto the bank account you choose.",
        )}
        actions={
          data?.enabled ? (
            <button
              type="button"
              className="btn btn-sm btn-primary"
              disabled={busy}
              onClick={() => void connect(null)}
            >
              {t("label.connect_a_bank", "Connect a bank")}
            </button>
          ) : undefined
        }
      />
      {feeds.error ? (
        <div className="alert alert-danger" role="alert">
          {feeds.error.message}
        </div>
      ) : null}
      {feeds.isPending ? <p>{t("label.loading", "Loading…")}</p> : null}
      {data !== undefined && !data.enabled ? (
        <div className="alert alert-info" role="note">
          {t(
            "label.bank_feeds_not_enabled",
            'Live bank feeds are not switched on for this server yet. Until they are, download your statement from your bank as OFX, QFX or QBO ("for Quicken" or "for QuickBooks") and import it.',
          )}{" "}
          <Link to="/finance/bank-statements/import">
            {t("label.import_a_statement", "Import a statement")}
          </Link>
        </div>
      ) : null}
      {data?.enabled && !data.oauthBanks ? (
        <div className="alert alert-warning" role="note">
          {t(
            "label.oauth_banks_unavailable",
            "Banks that log you in on their own website — Chase, Wells Fargo, Bank of America, Capital One and others — cannot be connected yet. Their transactions can still come in as downloaded OFX files.",
          )}
        </div>
      ) : null}
      {failure !== null ? (
        <div className="alert alert-danger" role="alert">
          {failure}
        </div>
      ) : null}
      {data?.enabled && data.connections.length === 0 ? (
        <EmptyState
          icon="fa-plug"
          title={t("label.no_bank_connected_yet", "No bank connected yet")}
          description={t(
            "label.no_bank_connected_help",
            "Connect a bank and choose which of its accounts to bring in. Use a feed OR downloaded files for an account, not both — the two number transactions differently, so the same payment would arrive twice.",
          )}
        />
      ) : null}
      {(data?.connections ?? []).map((connection) => (
        <BankConnectionCard
          key={connection.id}
          connection={connection}
          bankAccounts={data?.bankAccounts ?? []}
          busy={busy}
          onReconnect={() => void connect(connection.id)}
          onSync={() => void syncNow(connection)}
          onDisconnect={() => void disconnectBank(connection)}
          choicesBusy={acting}
          saving={saving}
          onMap={(accountId, choice) =>
            void attempt(async () => {
              setSaving((current) => new Set(current).add(accountId));
              try {
                await mapAccount.mutateAsync({ accountId, mapping: mappingOf(choice) });
              } finally {
                setSaving((current) => {
                  const left = new Set(current);
                  left.delete(accountId);
                  return left;
                });
              }
            })
          }
        />
      ))}
    </div>
  );
}
