import { Link, useNavigate } from "@tanstack/react-router";
import type { MouseEvent } from "react";
import { useTranslation } from "react-i18next";
import { BulkSelectionBar } from "../../foundation/ui/BulkSelectionBar";
import { RowActionsMenu, type RowAction } from "../../foundation/ui/RowActionsMenu";
import type { ReconciliationBand } from "../model/reconciliationPiles";
import {
  ledgerAccountText,
  type ReconciliationEntry,
  type StatementLine,
} from "./api/statementReconciliation";
import { BandBadge } from "./BandBadge";
import { LineHintBadges } from "./LineHintBadges";
import { signedAmount } from "./signedAmount";
import { useGrowingWindow } from "./useGrowingWindow";
import { WhatWeMakeOfIt } from "./WhatWeMakeOfIt";

export type StatementLinesTableProps = {
  statementId: string;
  band: ReconciliationBand;
  lines: StatementLine[];
  entries: Readonly<Record<string, ReconciliationEntry | undefined>>;
  selected: string[];
  onSelect: (ids: string[]) => void;
  bulkCount: number;
  bulkDisabled: boolean;
  onBulkBook: () => void;
  onBook: (line: StatementLine) => void;
  onBookToRemembered: (line: StatementLine) => void;
};

/** A click on the row itself, not on a control inside it and without a modifier key. */
function isPlainRowClick(event: MouseEvent<HTMLTableRowElement>): boolean {
  if (event.ctrlKey || event.shiftKey || event.metaKey) return false;
  return !(event.target as HTMLElement).closest("a, button, input, select, textarea, label");
}

/** The lines of one pile with their selection, reading and actions. */
export function StatementLinesTable({
  statementId,
  band,
  lines,
  entries,
  selected,
  onSelect,
  bulkCount,
  bulkDisabled,
  onBulkBook,
  onBook,
  onBookToRemembered,
}: StatementLinesTableProps) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const selectable = band !== "matched";
  const isMatched = (line: StatementLine) => entries[line.id]?.band === "matched";
  const pageIds = lines.filter((line) => !isMatched(line)).map((line) => line.id);
  const chosen = new Set(selected);
  const { limit, sentinel, more } = useGrowingWindow(lines.length);
  const open = (line: StatementLine) =>
    void navigate({
      to: "/finance/bank-statements/$id/reconcile/$lineId",
      params: { id: statementId, lineId: line.id },
    });

  const actionsOf = (line: StatementLine): RowAction[] => {
    const open = selectable && !isMatched(line);
    const remembered = entries[line.id]?.ledgerSuggestion ?? null;
    const debit = line.debitCredit === "debit";
    return [
      {
        key: "book-remembered",
        label: t("label.book_to_account", "Book to {{account}}", {
          account:
            ledgerAccountText(remembered?.ledgerAccountCode ?? null, remembered?.ledgerAccountName ?? null) ??
            t("label.recon_a_ledger_account", "a ledger account"),
        }),
        icon: "fa-clock-rotate-left",
        hidden: !open || remembered === null,
        onClick: () => onBookToRemembered(line),
      },
      {
        key: "book",
        label: t("label.book_to_ledger_account", "Book to a ledger account…"),
        icon: "fa-book",
        hidden: !open,
        onClick: () => onBook(line),
      },
      {
        key: "create-document",
        label: debit
          ? t("label.create_a_purchase_invoice", "Create a purchase invoice")
          : t("label.create_an_invoice", "Create an invoice"),
        icon: "fa-file-circle-plus",
        hidden: !open,
        to: "/documents/$type/create",
        params: { type: debit ? "purchase" : "invoice" },
        search: { bankStatementLineId: line.id },
      },
      {
        key: "split",
        label: t("label.split_across_accounts", "Split across several accounts"),
        icon: "fa-code-branch",
        hidden: !open,
        to: "/finance/manual-journal/$id",
        params: { id: "new" },
        search: { bankStatementLineId: line.id },
      },
      {
        key: "reconcile",
        label: t("label.reconcile", "Reconcile"),
        icon: "fa-scale-balanced",
        divider: open,
        to: "/finance/bank-statements/$id/reconcile/$lineId",
        params: { id: statementId, lineId: line.id },
      },
    ];
  };

  return (
    <div className="table-responsive">
      <table className="table table-hover align-middle">
        <thead>
          <tr>
            {selectable ? (
              <th className="text-nowrap">
                <BulkSelectionBar
                  pageIds={pageIds}
                  selectedIds={selected}
                  onChange={onSelect}
                  actions={[
                    {
                      key: "book",
                      label: t("label.book_n_to_ledger_account", "Book {{count}} to a ledger account…", {
                        count: bulkCount,
                      }),
                      icon: "fa-book",
                      disabled: bulkDisabled,
                      onClick: onBulkBook,
                    },
                  ]}
                />
              </th>
            ) : null}
            <th>{t("label.date", "Date")}</th>
            <th>{t("label.contra_account", "Contra account")}</th>
            <th>{t("label.description", "Description")}</th>
            <th>{t("label.what_we_make_of_it", "What we make of it")}</th>
            <th>{t("label.type", "Type")}</th>
            <th className="text-end">{t("label.amount", "Amount")}</th>
            <th className="text-end">{t("label.actions", "Actions")}</th>
          </tr>
        </thead>
        <tbody>
          {lines.slice(0, limit).map((line) => {
            const entry = entries[line.id];
            const matched = isMatched(line);
            return (
              <tr
                key={line.id}
                className="cursor-pointer"
                onClick={(event) => {
                  if (isPlainRowClick(event)) open(line);
                }}
              >
                {selectable ? (
                  <td>
                    {matched ? null : (
                      <input
                        type="checkbox"
                        className="form-check-input"
                        aria-label={t("label.select_line", "Select {{description}}", {
                          description: line.description ?? line.date ?? line.id,
                        })}
                        checked={chosen.has(line.id)}
                        onChange={() =>
                          onSelect(
                            chosen.has(line.id)
                              ? selected.filter((id) => id !== line.id)
                              : [...selected, line.id],
                          )
                        }
                      />
                    )}
                  </td>
                ) : null}
                <td className="text-nowrap">
                  <Link
                    to="/finance/bank-statements/$id/reconcile/$lineId"
                    params={{ id: statementId, lineId: line.id }}
                  >
                    {line.date ?? "—"}
                  </Link>
                </td>
                <td>
                  <div>{line.contraAccountName ?? (line.contraAccountNumber ? null : "—")}</div>
                  <LineHintBadges hints={line.hints} />
                  {line.contraAccountNumber ? (
                    <div className="font-monospace small text-body-secondary">{line.contraAccountNumber}</div>
                  ) : null}
                </td>
                <td>{line.description ?? ""}</td>
                <td>
                  {band === "all" ? (
                    <span className="me-1">
                      <BandBadge band={entry?.band ?? "review"} />
                    </span>
                  ) : null}
                  <WhatWeMakeOfIt line={line} entry={entry} />
                </td>
                <td>
                  <span
                    className={`badge ${line.debitCredit === "debit" ? "bg-danger-subtle text-danger-emphasis" : "bg-success-subtle text-success-emphasis"}`}
                  >
                    {line.debitCredit}
                  </span>
                </td>
                <td
                  className={`text-end text-nowrap ${line.debitCredit === "debit" ? "text-danger" : "text-success"}`}
                >
                  {signedAmount(line.amount, line.debitCredit)}
                </td>
                <td className="text-end">
                  <RowActionsMenu actions={actionsOf(line)} />
                </td>
              </tr>
            );
          })}
          {more ? (
            <tr ref={sentinel}>
              <td colSpan={selectable ? 8 : 7} className="text-center text-body-secondary small">
                {t("label.loading", "Loading…")}
              </td>
            </tr>
          ) : null}
        </tbody>
      </table>
    </div>
  );
}
