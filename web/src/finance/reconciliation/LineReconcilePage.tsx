import { useQuery } from "@tanstack/react-query";
import { Link, useNavigate, useParams } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { useTaxTerm } from "../../foundation/format/taxTerm";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { applySuggestion, assignDocuments, newSplitRow, type SplitRow } from "../model/splitRows";
import {
  lineReconciliationQuery,
  reconciliationOptionsQuery,
  useLineChanges,
  type LineReconciliation,
  type LineSuggestion,
} from "./api/lineReconciliation";
import { LineSuggestions } from "./LineSuggestions";
import { LineSummaryCard } from "./LineSummaryCard";
import { OpenDocumentsCard } from "./OpenDocumentsCard";
import { SplitTable } from "./SplitTable";

const orNull = (value: string) => (value.trim() === "" ? null : value);

/** The splits and selected documents a loaded answer starts with. */
function initialState(data: LineReconciliation): { rows: SplitRow[]; selection: string[] } {
  if (data.transactions.length === 0) {
    return {
      rows: [newSplitRow({ amount: data.line.amount === null ? "" : data.line.amount.toFixed(2) })],
      selection: [],
    };
  }
  return {
    rows: data.transactions.map((split) => ({
      key: split.id,
      amount: split.amount === null ? "" : split.amount.toFixed(2),
      ledgerAccountId: split.ledgerAccountId ?? "",
      accountId: split.accountId ?? "",
      taxCodeId: split.taxCodeId ?? "",
      description: split.description ?? "",
      moduleLineId: split.moduleLineId ?? "",
    })),
    selection: data.transactions.flatMap((split) =>
      split.moduleLineId === null ? [] : [split.moduleLineId],
    ),
  };
}

/** Settles one bank statement line: splits, suggestions, booking, unmatch and delete. */
export function LineReconcilePage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const navigate = useNavigate();
  const { term } = useTaxTerm();
  const { id: statementId, lineId } = useParams({ from: "/finance/bank-statements/$id/reconcile/$lineId" });
  const query = useQuery(lineReconciliationQuery(lineId));
  const type = query.data?.transactionType ?? "sale";
  const options = useQuery({ ...reconciliationOptionsQuery(type), enabled: query.isSuccess });
  const changes = useLineChanges(statementId, lineId);
  const [rows, setRows] = useState<SplitRow[]>([]);
  const [selection, setSelection] = useState<string[]>([]);

  // Every new answer resets the splits and the ticked documents to what it holds.
  const [loaded, setLoaded] = useState<LineReconciliation | undefined>(undefined);
  if (query.data !== undefined && query.data !== loaded) {
    setLoaded(query.data);
    const initial = initialState(query.data);
    setRows(initial.rows);
    setSelection(initial.selection);
  }

  const busy =
    changes.match.isPending ||
    changes.book.isPending ||
    changes.unmatch.isPending ||
    changes.remove.isPending;
  const data = query.data;
  const saved = (data?.transactions.length ?? 0) > 0;
  const sale = type === "sale";

  const choose = (next: string[]) => {
    setSelection(next);
    if (next.length > 0) setRows((current) => assignDocuments(current, next));
  };
  const takeSuggestion = (suggestion: LineSuggestion) => {
    if (data === undefined) return;
    setSelection([...suggestion.documentIds]);
    setRows((current) => applySuggestion(current, suggestion, data.line.amount ?? 0, data.openDocuments));
  };
  const fail = (error: Error) => flash.toast.error(error.message);

  const saveMatch = () =>
    changes.match.mutate(
      rows.map((row) => ({
        amount: row.amount,
        ledgerAccountId: orNull(row.ledgerAccountId),
        accountId: orNull(row.accountId),
        taxCodeId: orNull(row.taxCodeId),
        description: orNull(row.description),
        moduleLineId: orNull(row.moduleLineId),
      })),
      { onSuccess: () => flash.success("bank_line_matched", "Line matched."), onError: fail },
    );
  const bookToLedger = () => {
    const first = rows[0];
    if (first === undefined || first.ledgerAccountId === "") {
      flash.toast.error(t("label.select_ledger_account_first", "Select a ledger account first."));
      return;
    }
    changes.book.mutate(
      {
        ledgerAccountId: first.ledgerAccountId,
        date: data?.line.date ?? null,
        taxCodeId: orNull(first.taxCodeId),
        countryCode: data?.line.countryCode ?? null,
      },
      { onSuccess: () => flash.success("bank_line_journal_booked", "Journal booked."), onError: fail },
    );
  };
  const unmatch = () =>
    changes.unmatch.mutate(undefined, {
      onSuccess: () => flash.success("bank_line_unmatched", "Line unmatched."),
      onError: fail,
    });
  const remove = async () => {
    const confirmed = await confirm({
      title: t("label.delete_line_title", "Delete this line and its journal history?"),
      confirmLabel: t("label.delete", "Delete"),
      tone: "danger",
    });
    if (!confirmed) return;
    changes.remove.mutate(undefined, {
      onSuccess: () => {
        flash.success("bank_line_deleted", "Line deleted.");
        void navigate({ to: "/finance/bank-statements/$id", params: { id: statementId } });
      },
      onError: fail,
    });
  };

  return (
    <div className="container-fluid py-3">
      <PageHeader
        title={t("label.reconcile_transaction", "Reconcile transaction")}
        actions={
          <Link
            className="btn btn-sm btn-outline-secondary"
            to="/finance/bank-statements/$id"
            params={{ id: statementId }}
          >
            {t("label.back_to_statement", "Back to the statement")}
          </Link>
        }
      />
      {query.isPending ? <p>{t("label.loading", "Loading…")}</p> : null}
      {query.error ? <div className="alert alert-danger">{query.error.message}</div> : null}
      {data !== undefined ? (
        <>
          <LineSummaryCard data={data} />
          {!saved && data.suggestions.length > 0 ? (
            <LineSuggestions
              suggestions={data.suggestions}
              openDocuments={data.openDocuments}
              onUse={takeSuggestion}
            />
          ) : null}
          {!saved ? (
            <div className="card mb-3">
              <div className="card-body">
                <div className="fw-semibold">
                  {t("label.nothing_to_match", "Nothing here to match it to?")}
                </div>
                <p className="small text-body-secondary mb-2">
                  {t(
                    "label.nothing_to_match_help",
                    "Create what is missing, instead of filing the money under an account and losing the trail.",
                  )}
                </p>
                <Link
                  className="btn btn-sm btn-outline-primary me-2"
                  to="/documents/$type/create"
                  params={{ type: sale ? "invoice" : "purchase" }}
                  search={{ bankStatementLineId: lineId }}
                >
                  {sale
                    ? t("label.create_invoice_for_this", "Create an invoice for this")
                    : t("label.create_purchase_for_this", "Create a purchase invoice for this")}
                </Link>
                <Link
                  className="btn btn-sm btn-outline-secondary"
                  to="/finance/manual-journal/$id"
                  params={{ id: "new" }}
                  search={{ bankStatementLineId: lineId }}
                >
                  {t("label.split_across_accounts", "Split across several accounts")}
                </Link>
              </div>
            </div>
          ) : null}
          <div className="row g-3">
            <div className="col-xxl-7">
              <div className="card">
                <div className="card-header fw-semibold">
                  {t("label.split_book_transaction", "Split / book transaction")}
                </div>
                <div className="card-body">
                  <SplitTable rows={rows} options={options.data} taxTerm={term} onChange={setRows} />
                  <div className="d-flex flex-wrap gap-2 mt-3">
                    <button type="button" className="btn btn-primary" disabled={busy} onClick={saveMatch}>
                      {t("label.save_match", "Save match")}
                    </button>
                    <button
                      type="button"
                      className="btn btn-outline-primary"
                      disabled={busy}
                      onClick={bookToLedger}
                    >
                      {t("label.book_to_ledger_journal", "Book to ledger (journal)")}
                    </button>
                    <button
                      type="button"
                      className="btn btn-outline-secondary"
                      disabled={busy}
                      onClick={unmatch}
                    >
                      {t("label.unmatch", "Unmatch")}
                    </button>
                    <button
                      type="button"
                      className="btn btn-outline-danger ms-auto"
                      disabled={busy}
                      onClick={() => void remove()}
                    >
                      {t("label.delete_line", "Delete line")}
                    </button>
                  </div>
                </div>
              </div>
            </div>
            <div className="col-xxl-5">
              <OpenDocumentsCard
                sale={sale}
                documents={data.openDocuments}
                selection={selection}
                onToggle={(id) =>
                  choose(
                    selection.includes(id) ? selection.filter((other) => other !== id) : [...selection, id],
                  )
                }
              />
            </div>
          </div>
        </>
      ) : null}
    </div>
  );
}
