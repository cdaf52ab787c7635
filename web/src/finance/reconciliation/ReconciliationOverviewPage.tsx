import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useNavigate, useParams, useSearch } from "@tanstack/react-router";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { bankStatementKeys } from "../banking/api/statementKeys";
import { pilesOf, shownBands, shownPile, type ReconciliationBand } from "../model/reconciliationPiles";
import { runInBatches, type BatchProgress } from "../model/runInBatches";
import {
  acceptSuggested,
  bookLinesToLedger,
  ledgerAccountText,
  reconciliationOverviewQuery,
  statementLinesQuery,
  type AcceptAnswer,
  type ReconciliationEntry,
  type StatementLine,
} from "./api/statementReconciliation";
import { BookingDialog } from "./BookingDialog";
import { StatementHeaderCard } from "./StatementHeaderCard";
import { StatementLinesTable } from "./StatementLinesTable";
import { StatementToolbar } from "./StatementToolbar";
import { bandInfo } from "./reconciliationBands";

const emptyEntries: Readonly<Record<string, ReconciliationEntry>> = {};

/** One bank statement's transactions sorted into piles, with bulk matching and booking. */
export function ReconciliationOverviewPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const queryClient = useQueryClient();
  const navigate = useNavigate();
  const { id } = useParams({ from: "/finance/bank-statements/$id/" });
  const search = useSearch({ from: "/finance/bank-statements/$id/" });
  const linesQuery = useQuery(statementLinesQuery(id, search.search, search.debitCredit));
  const overviewQuery = useQuery(reconciliationOverviewQuery(id));
  const [selected, setSelected] = useState<string[]>([]);
  const [progress, setProgress] = useState<BatchProgress | null>(null);
  const [booking, setBooking] = useState<StatementLine[] | null>(null);

  const lines = useMemo(() => linesQuery.data?.lines ?? [], [linesQuery.data]);
  const entries = overviewQuery.data?.lines ?? emptyEntries;
  const piles = useMemo(() => pilesOf(lines, entries), [lines, entries]);
  const counts = {
    all: piles.all.length,
    ready: piles.ready.length,
    suggested: piles.suggested.length,
    review: piles.review.length,
    matched: piles.matched.length,
  };
  const shown = shownPile(search.band, counts);
  const statement = linesQuery.data?.statement ?? null;
  const running = progress !== null;
  const { unmatchedSelected, readySelected } = useMemo(() => {
    const chosen = new Set(selected);
    return {
      unmatchedSelected: lines.filter((line) => chosen.has(line.id) && entries[line.id]?.band !== "matched"),
      readySelected: piles.ready.filter((line) => chosen.has(line.id)),
    };
  }, [selected, lines, entries, piles]);

  const refresh = () =>
    Promise.all([
      queryClient.invalidateQueries({ queryKey: bankStatementKeys.overview(id) }),
      queryClient.invalidateQueries({ queryKey: bankStatementKeys.lines(id) }),
    ]);

  /** Runs a bulk action in batches of 25; the selection clears once it succeeded. */
  const runBulk = async <Result,>(ids: string[], send: (batch: string[]) => Promise<Result>) => {
    setProgress({ done: 0, total: ids.length });
    try {
      const results = await runInBatches(ids, send, setProgress);
      setSelected([]);
      return results;
    } catch (error) {
      flash.toast.error((error as Error).message);
      return null;
    } finally {
      setProgress(null);
      await refresh();
    }
  };

  const matchReady = async () => {
    const targets = readySelected.length > 0 ? readySelected : piles.ready;
    const confirmed = await confirm({
      title: t("label.match_n_transactions_title", "Match {{count}} transactions?", {
        count: targets.length,
      }),
      body: t(
        "label.match_n_transactions_body",
        "Each one is matched to the household and invoices shown, and the payments are booked. You can unmatch a transaction afterwards if it turns out to be wrong.",
      ),
      confirmLabel: t("label.match_them", "Match them"),
      skippable: true,
    });
    if (!confirmed) return;
    const results = await runBulk(
      targets.map((line) => line.id),
      (batch) => acceptSuggested(id, batch),
    );
    if (results === null) return;
    const sum = results.reduce<AcceptAnswer>(
      (total, answer) => ({
        matched: total.matched + answer.matched,
        skipped: total.skipped + answer.skipped,
        failed: total.failed + answer.failed,
        messages: [...total.messages, ...answer.messages],
      }),
      { matched: 0, skipped: 0, failed: 0, messages: [] },
    );
    if (sum.failed > 0) {
      flash.error("bank_lines_matched_partial", "{{matched}} matched, {{failed}} could not be.", {
        matched: sum.matched,
        failed: sum.failed,
      });
    } else {
      flash.success("bank_lines_matched", "{{count}} transactions matched.", { count: sum.matched });
    }
  };

  const book = async (targets: StatementLine[], ledgerAccountId: string) => {
    const results = await runBulk(
      targets.map((line) => line.id),
      (batch) => bookLinesToLedger(batch, ledgerAccountId),
    );
    setBooking(null);
    if (results !== null) {
      flash.success("bank_lines_booked", "{{count}} transactions booked.", { count: targets.length });
    }
  };

  const bookToRemembered = async (line: StatementLine) => {
    const suggestion = entries[line.id]?.ledgerSuggestion;
    if (!suggestion) return;
    const account =
      ledgerAccountText(suggestion.ledgerAccountCode, suggestion.ledgerAccountName) ??
      t("label.recon_a_ledger_account", "a ledger account");
    const confirmed = await confirm({
      title: t("label.book_to_account_title", "Book this transaction to {{account}}?", { account }),
      body: t(
        "label.book_to_account_body",
        "They are posted to that account and marked reconciled. We also remember it, so next month the same payers are proposed there. You can unmatch a transaction afterwards.",
      ),
      confirmLabel: t("label.book_it", "Book it"),
      skippable: true,
    });
    if (confirmed) await book([line], suggestion.ledgerAccountId);
  };

  const setBand = (band: ReconciliationBand) =>
    void navigate({ to: ".", search: (previous) => ({ ...previous, band }), replace: true });

  // A statement that cannot be read shows its one error and nothing to work on; the lines'
  // own query fails with it and would say the same again.
  if (overviewQuery.error) {
    return (
      <div className="container-fluid py-3">
        <PageHeader title={t("label.bank_statement", "Bank statement")} />
        <div className="alert alert-danger" role="alert">
          {overviewQuery.error.message}
        </div>
      </div>
    );
  }

  return (
    <div className="container-fluid py-3">
      <PageHeader title={statement?.bankName ?? t("label.bank_statement", "Bank statement")} />
      {linesQuery.error ? (
        <div className="alert alert-danger" role="alert">
          {linesQuery.error.message}
        </div>
      ) : null}
      {statement !== null ? <StatementHeaderCard statement={statement} /> : null}
      <StatementToolbar
        search={search.search}
        debitCredit={search.debitCredit}
        count={lines.length}
        onSearch={(text) => void navigate({ to: ".", search: (previous) => ({ ...previous, search: text }) })}
        onDirection={(debitCredit) =>
          void navigate({ to: ".", search: (previous) => ({ ...previous, debitCredit }) })
        }
      />
      {linesQuery.isSuccess && overviewQuery.isSuccess && counts.ready > 0 ? (
        <div className="alert alert-success d-flex flex-wrap align-items-center gap-3" role="status">
          <div className="flex-grow-1">
            <div className="fw-medium">
              {t("label.n_can_be_matched_now", "{{count}} transactions can be matched now", {
                count: counts.ready,
              })}
            </div>
            <div className="small">
              {t(
                "label.n_can_be_matched_now_help",
                "Each names the household and the invoices it settles. Nothing is booked until you say so.",
              )}
            </div>
          </div>
          <button
            type="button"
            className="btn btn-success"
            disabled={running}
            onClick={() => void matchReady()}
          >
            {progress !== null
              ? t("label.matching_progress", "Matching {{done}} of {{total}}…", progress)
              : readySelected.length > 0
                ? t("label.match_n_selected", "Match {{count}} selected", { count: readySelected.length })
                : t("label.match_all_n", "Match all {{count}}", { count: counts.ready })}
          </button>
        </div>
      ) : null}
      {overviewQuery.isPending ? (
        <p className="text-body-secondary">
          {t("label.working_out_recognize", "Working out what we recognize…")}
        </p>
      ) : null}
      {linesQuery.isPending ? (
        <p>{t("label.loading", "Loading…")}</p>
      ) : lines.length === 0 ? (
        <p className="text-body-secondary">{t("label.no_transactions_found", "No transactions found.")}</p>
      ) : (
        <>
          <ul className="nav nav-tabs mt-3" role="tablist">
            {shownBands(counts).map((band) => {
              const info = bandInfo(band);
              return (
                <li className="nav-item" key={band} role="presentation">
                  <button
                    type="button"
                    role="tab"
                    aria-selected={band === shown}
                    className={`nav-link${band === shown ? " active" : ""}`}
                    onClick={() => setBand(band)}
                  >
                    <i className={`fa-solid ${info.icon} me-1 text-${info.tone}`} aria-hidden="true" />
                    {t(info.titleKey, info.title)}{" "}
                    <span className="badge bg-secondary-subtle text-body">{counts[band]}</span>
                  </button>
                </li>
              );
            })}
          </ul>
          <p className="small text-body-secondary my-2">{t(bandInfo(shown).hintKey, bandInfo(shown).hint)}</p>
          {piles[shown].length === 0 ? (
            <p className="text-body-secondary">{t("label.nothing_in_this_pile", "Nothing in this pile.")}</p>
          ) : (
            <StatementLinesTable
              key={shown}
              statementId={id}
              band={shown}
              lines={piles[shown]}
              entries={entries}
              selected={selected}
              onSelect={setSelected}
              bulkCount={unmatchedSelected.length}
              bulkDisabled={unmatchedSelected.length === 0 || running}
              onBulkBook={() => setBooking(unmatchedSelected)}
              onBook={(line) => setBooking([line])}
              onBookToRemembered={(line) => void bookToRemembered(line)}
            />
          )}
        </>
      )}
      {booking !== null ? (
        <BookingDialog
          lines={booking}
          entries={entries}
          accounts={overviewQuery.data?.ledgerAccounts ?? []}
          busy={running}
          onBook={(ledgerAccountId) => void book(booking, ledgerAccountId)}
          onClose={() => setBooking(null)}
        />
      ) : null}
    </div>
  );
}
