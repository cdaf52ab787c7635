import { useQuery } from "@tanstack/react-query";
import { useQueryClient } from "@tanstack/react-query";
import { useNavigate, useParams, useSearch } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { toIsoDate } from "../../foundation/format/dateFormat";
import { formatNumber } from "../../foundation/format/numberFormat";
import { useTaxTerm } from "../../foundation/format/taxTerm";
import { Button } from "../../foundation/ui/Button";
import { ConfirmDialog } from "../../foundation/ui/ConfirmDialog";
import { FormField } from "../../foundation/ui/FormField";
import { AmountInput, Input } from "../../foundation/ui/Input";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { Tooltip } from "../../foundation/ui/Tooltip";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { anyLineHasAccount, journalTotals } from "../model/journalTotals";
import {
  manualJournalQuery,
  newManualJournalQuery,
  useDeleteManualJournal,
  useReverseManualJournal,
  useSaveManualJournal,
  type ManualJournal,
  type ManualJournalLine,
  type ManualJournalOptions,
} from "./api/journals";
import { StatusBadge } from "./StatusBadge";
import { bankStatementKeys } from "../banking/api/statementKeys";

const listPath = "/finance/journal-entries";

const emptyLine = (): ManualJournalLine => ({
  ledgerAccountId: "",
  accountId: "",
  description: "",
  taxCodeId: "",
  amountDcDebit: 0,
  amountDcCredit: 0,
});

/** The manual-journal editor: `new` opens an empty journal, an id a stored one. */
export function ManualJournalPage() {
  const { id } = useParams({ from: "/finance/manual-journal/$id" });
  const { bankStatementLineId = "" } = useSearch({ from: "/finance/manual-journal/$id" });
  const isNew = id === "new";
  const stored = useQuery({ ...manualJournalQuery(id), enabled: !isNew });
  const fresh = useQuery({ ...newManualJournalQuery(bankStatementLineId), enabled: isNew });
  const error = isNew ? fresh.error : stored.error;
  if (error) return <div className="alert alert-danger m-3">{error.message}</div>;
  if (isNew)
    return fresh.data ? (
      <ManualJournalEditor key={`new-${bankStatementLineId}`} journalId={null} options={fresh.data} />
    ) : null;
  if (stored.data === undefined) return null;
  return <ManualJournalEditor key={id} journalId={id} options={stored.data.options} journal={stored.data} />;
}

type EditorProps = { journalId: string | null; options: ManualJournalOptions; journal?: ManualJournal };

function ManualJournalEditor({ journalId, options, journal }: EditorProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const { term } = useTaxTerm();
  // Only a new journal is raised from a bank line; a stored draft no longer carries the line.
  const prefill = journal === undefined ? options.prefill : null;
  const save = useSaveManualJournal(journalId);
  const remove = useDeleteManualJournal();
  const reverse = useReverseManualJournal();
  const [date, setDate] = useState(journal?.journal.date ?? prefill?.date ?? toIsoDate(new Date()));
  const [description, setDescription] = useState(journal?.journal.description ?? prefill?.description ?? "");
  const [lines, setLines] = useState<ManualJournalLine[]>(() => {
    if (journal) return journal.lines;
    if (prefill) return [...prefill.lines.map((line) => ({ ...emptyLine(), ...line })), emptyLine()];
    return [emptyLine(), emptyLine()];
  });
  const [lastError, setLastError] = useState<string | null>(null);
  const [confirmingDelete, setConfirmingDelete] = useState(false);

  const status = journal?.journal.status ?? "draft";
  const editable = journal === undefined || status === "draft";
  const busy = save.isPending || remove.isPending || reverse.isPending;
  const totals = journalTotals(lines);
  const hasAccount = anyLineHasAccount(lines);
  const currency = options.currency || "EUR";
  const change = (index: number, patch: Partial<ManualJournalLine>) =>
    setLines((all) => all.map((line, at) => (at === index ? { ...line, ...patch } : line)));
  // The bank side of a journal raised from a bank line stays as the line gave it.
  const fixed = (index: number) => prefill !== null && index < prefill.lines.length;
  const amountValue = (value: number) => (value === 0 ? "" : String(value));
  const failed = (error: Error) => setLastError(error.message);

  const submit = (action: "draft" | "post") => {
    setLastError(null);
    save.mutate(
      {
        date,
        description: description.trim() === "" ? null : description,
        action,
        lines: lines.map(({ id, ...line }) => (id === null || id === undefined ? line : { id, ...line })),
        bankStatementLineId: prefill?.bankStatementLineId ?? null,
      },
      {
        onSuccess: async () => {
          if (action === "post") flash.success("manual_journal_posted", "Entry posted.");
          else flash.success("manual_journal_draft_saved", "Draft saved.");
          if (action === "post" && prefill) {
            const statementId = prefill.bankStatementId;
            await Promise.all([
              queryClient.invalidateQueries({ queryKey: bankStatementKeys.overview(statementId) }),
              queryClient.invalidateQueries({ queryKey: bankStatementKeys.lines(statementId) }),
            ]);
            void navigate({ to: "/finance/bank-statements/$id", params: { id: statementId } });
            return;
          }
          void navigate({ to: listPath });
        },
        onError: failed,
      },
    );
  };

  const badge =
    journal === undefined ? undefined : (
      <StatusBadge
        status={status}
        suffix={
          status === "posted" && journal.journal.entryNumber
            ? ` · #${String(journal.journal.entryNumber)}`
            : ""
        }
      />
    );
  const actions = (
    <div className="d-flex gap-2">
      {journal !== undefined && status === "draft" && journalId !== null ? (
        <Button variant="danger" size="sm" disabled={busy} onClick={() => setConfirmingDelete(true)}>
          {remove.isPending ? t("label.deleting", "Deleting…") : t("label.delete_draft", "Delete draft")}
        </Button>
      ) : null}
      {status === "posted" && journalId !== null ? (
        <Button
          variant="secondary"
          size="sm"
          disabled={busy}
          onClick={() =>
            reverse.mutate(journalId, {
              onSuccess: () => {
                flash.success("manual_journal_reversed", "Entry reversed.");
                void navigate({ to: listPath });
              },
              onError: failed,
            })
          }
        >
          {reverse.isPending ? t("label.reversing", "Reversing…") : t("label.reverse_entry", "Reverse entry")}
        </Button>
      ) : null}
      {editable ? (
        <>
          <Button
            variant="secondary"
            size="sm"
            disabled={busy || !hasAccount}
            onClick={() => submit("draft")}
          >
            {save.isPending ? t("label.saving", "Saving…") : t("label.save_draft", "Save draft")}
          </Button>
          <Tooltip
            label={
              totals.balanced
                ? ""
                : t("label.debit_credit_must_match", "Debit and credit must match before posting.")
            }
          >
            <span>
              <Button
                size="sm"
                disabled={busy || !totals.balanced || !hasAccount}
                onClick={() => submit("post")}
              >
                {t("label.post", "Post")}
              </Button>
            </span>
          </Tooltip>
        </>
      ) : null}
    </div>
  );

  return (
    <div className="container-fluid py-3">
      <RecordHeader
        back={{ to: listPath }}
        recordName={
          journal === undefined
            ? t("label.new_manual_journal", "New manual journal")
            : t("label.manual_journal", "Manual journal")
        }
        badges={badge}
        actions={actions}
      />
      {lastError !== null ? <div className="alert alert-danger">{lastError}</div> : null}
      {prefill ? (
        <div className="alert alert-info">
          {t(
            "label.journal_from_bank_line",
            "Raised from a bank transaction{{who}}. The bank line below is fixed — add the accounts it splits across. Posting this marks the transaction reconciled.",
            { who: prefill.contraAccountName ? ` from ${prefill.contraAccountName}` : "" },
          )}
        </div>
      ) : null}
      {status === "posted" ? (
        <div className="alert alert-info">
          {t(
            "label.entry_posted_read_only",
            "This entry is posted and can no longer be edited. Reverse it to undo its effect on the ledger.",
          )}
        </div>
      ) : null}
      {status === "reversed" ? (
        <div className="alert alert-secondary">
          {t("label.entry_reversed_notice", "This entry has been reversed.")}
        </div>
      ) : null}
      {journal?.journal.isFlagged ? (
        <div className="alert alert-warning">
          {t("label.flagged_at_posting_colon", "Flagged at posting: ")}
          {journal.journal.flagReason}
        </div>
      ) : null}
      <section className="card card-body mb-3" aria-label={t("label.entry", "Entry")}>
        <h2 className="h6">{t("label.entry", "Entry")}</h2>
        <div className="row g-3">
          <FormField className="col-md-3" label={t("label.date", "Date")}>
            <Input
              type="date"
              value={date}
              disabled={!editable}
              onChange={(event) => setDate(event.target.value)}
            />
          </FormField>
          <FormField className="col-md-9" label={t("label.description", "Description")}>
            <Input
              value={description}
              disabled={!editable}
              onChange={(event) => setDescription(event.target.value)}
            />
          </FormField>
        </div>
      </section>
      <section className="card card-body" aria-label={t("label.lines", "Lines")}>
        <h2 className="h6">{t("label.lines", "Lines")}</h2>
        <table className="table table-sm align-middle">
          <thead>
            <tr>
              <th>{t("label.ledger_account", "Ledger account")}</th>
              <th>{t("label.account", "Account")}</th>
              <th>{t("label.description", "Description")}</th>
              <th>{term}</th>
              <th className="text-end">{t("label.debit", "Debit")}</th>
              <th className="text-end">{t("label.credit", "Credit")}</th>
              <th aria-hidden="true" />
            </tr>
          </thead>
          <tbody>
            {lines.map((line, index) => (
              <tr key={index}>
                <td>
                  <NativeSelect
                    aria-label={t("label.ledger_account", "Ledger account")}
                    placeholder={t("label.select_lower", "— select —")}
                    disabled={!editable || fixed(index)}
                    value={line.ledgerAccountId}
                    onChange={(ledgerAccountId) => change(index, { ledgerAccountId })}
                    options={options.ledgerAccounts.map((account) => ({
                      value: String(account.id),
                      label: account.code ? `${account.code} · ${account.name}` : account.name,
                    }))}
                  />
                </td>
                <td>
                  <NativeSelect
                    aria-label={t("label.account", "Account")}
                    placeholder="—"
                    disabled={!editable || fixed(index)}
                    value={line.accountId}
                    onChange={(accountId) => change(index, { accountId })}
                    options={options.accounts.map((account) => ({
                      value: String(account.id),
                      label: account.name,
                    }))}
                  />
                </td>
                <td>
                  <Input
                    aria-label={t("label.description", "Description")}
                    disabled={!editable || fixed(index)}
                    value={line.description}
                    onChange={(event) => change(index, { description: event.target.value })}
                  />
                </td>
                <td>
                  <NativeSelect
                    aria-label={term}
                    placeholder={t("label.none_dashes", "— none —")}
                    disabled={!editable || fixed(index)}
                    value={line.taxCodeId}
                    onChange={(taxCodeId) => change(index, { taxCodeId })}
                    options={options.taxCodes.map((code) => ({ value: String(code.id), label: code.label }))}
                  />
                </td>
                <td>
                  <AmountInput
                    aria-label={t("label.debit", "Debit")}
                    disabled={!editable || fixed(index)}
                    value={amountValue(line.amountDcDebit)}
                    onValueChange={(amount) => change(index, { amountDcDebit: amount ?? 0 })}
                  />
                </td>
                <td>
                  <AmountInput
                    aria-label={t("label.credit", "Credit")}
                    disabled={!editable || fixed(index)}
                    value={amountValue(line.amountDcCredit)}
                    onValueChange={(amount) => change(index, { amountDcCredit: amount ?? 0 })}
                  />
                </td>
                <td>
                  {editable ? (
                    <button
                      type="button"
                      className="btn btn-sm btn-outline-danger"
                      aria-label={t("label.remove", "Remove")}
                      disabled={lines.length <= 1 || fixed(index)}
                      onClick={() => setLines((all) => all.filter((_, at) => at !== index))}
                    >
                      ×
                    </button>
                  ) : null}
                </td>
              </tr>
            ))}
          </tbody>
          <tfoot>
            <tr className={totals.balanced ? "table-success" : "table-warning"}>
              <td colSpan={4}>
                {totals.balanced
                  ? t("label.balanced", "Balanced")
                  : `${t("label.difference", "Difference: ")}${currency} ${totals.difference.toFixed(2)}`}
              </td>
              <td className="text-end">{formatNumber(totals.debit, 2)}</td>
              <td className="text-end">{formatNumber(totals.credit, 2)}</td>
              <td />
            </tr>
          </tfoot>
        </table>
        {editable ? (
          <div className="d-flex align-items-center gap-3">
            <button
              type="button"
              className="btn btn-outline-secondary btn-sm"
              onClick={() => setLines((all) => [...all, emptyLine()])}
            >
              {t("label.add_line", "+ Add line")}
            </button>
            {!totals.balanced ? (
              <span className="text-warning-emphasis small">
                {t("label.debit_credit_must_match", "Debit and credit must match before posting.")}
              </span>
            ) : null}
          </div>
        ) : null}
      </section>
      <ConfirmDialog
        show={confirmingDelete}
        title={t("label.delete_draft_entry", "Delete draft entry")}
        confirmLabel={t("label.delete", "Delete")}
        variant="danger"
        processing={remove.isPending}
        onCancel={() => setConfirmingDelete(false)}
        onConfirm={() => {
          if (journalId === null) return;
          remove.mutate(journalId, {
            onSuccess: () => {
              flash.success("manual_journal_delete_success", "Draft entry deleted.");
              setConfirmingDelete(false);
              void navigate({ to: listPath });
            },
            onError: (error) => {
              setConfirmingDelete(false);
              failed(error);
            },
          });
        }}
      >
        {t("label.delete_draft_entry_help", "This removes the draft and its lines. It cannot be undone.")}
      </ConfirmDialog>
    </div>
  );
}
