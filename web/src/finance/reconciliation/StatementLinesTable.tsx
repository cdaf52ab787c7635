import { Link, useNavigate } from "@tanstack/react-router";
import type { TFunction } from "i18next";
import { memo, useCallback, useLayoutEffect, useMemo, useRef, useState, type MouseEvent } from "react";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { BulkSelectionBar } from "../../foundation/ui/BulkSelectionBar";
import { RowMenuTrigger, SharedRowMenu, type RowAction } from "../../foundation/ui/RowActionsMenu";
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

/** The texts every row shows alike, translated once a table draw rather than once a row. */
function rowTexts(t: TFunction) {
  return {
    aLedgerAccount: t("label.recon_a_ledger_account", "a ledger account"),
    bookToLedger: t("label.book_to_ledger_account", "Book to a ledger account…"),
    createPurchase: t("label.create_a_purchase_invoice", "Create a purchase invoice"),
    createInvoice: t("label.create_an_invoice", "Create an invoice"),
    split: t("label.split_across_accounts", "Split across several accounts"),
    reconcile: t("label.reconcile", "Reconcile"),
  };
}
type RowTexts = ReturnType<typeof rowTexts>;

/** What a row reports back; one object for the whole table, so that rows stay unchanged between draws. */
type RowHandlers = {
  open: (line: StatementLine) => void;
  toggle: (line: StatementLine) => void;
  book: (line: StatementLine) => void;
  bookToRemembered: (line: StatementLine) => void;
  /** Opens the table's one action menu beside the row's trigger, or closes it there. */
  toggleMenu: (line: StatementLine, trigger: HTMLElement) => void;
};

type StatementLineRowProps = {
  statementId: string;
  band: ReconciliationBand;
  line: StatementLine;
  entry: ReconciliationEntry | undefined;
  selectable: boolean;
  checked: boolean;
  texts: RowTexts;
  t: TFunction;
  handlers: RowHandlers;
  menuOpen: boolean;
};

type ActionsInput = Pick<
  StatementLineRowProps,
  "statementId" | "line" | "entry" | "selectable" | "texts" | "t" | "handlers"
>;

/** The actions of a line's menu; worked out only for the row whose menu is open. */
function actionsOf({ statementId, line, entry, selectable, texts, t, handlers }: ActionsInput): RowAction[] {
  const open = selectable && entry?.band !== "matched";
  const remembered = entry?.ledgerSuggestion ?? null;
  const debit = line.debitCredit === "debit";
  return [
    {
      key: "book-remembered",
      label:
        remembered === null
          ? ""
          : t("label.book_to_account", "Book to {{account}}", {
              account:
                ledgerAccountText(remembered.ledgerAccountCode, remembered.ledgerAccountName) ??
                texts.aLedgerAccount,
            }),
      icon: "fa-clock-rotate-left",
      hidden: !open || remembered === null,
      onClick: () => handlers.bookToRemembered(line),
    },
    {
      key: "book",
      label: texts.bookToLedger,
      icon: "fa-book",
      hidden: !open,
      onClick: () => handlers.book(line),
    },
    {
      key: "create-document",
      label: debit ? texts.createPurchase : texts.createInvoice,
      icon: "fa-file-circle-plus",
      hidden: !open,
      to: "/documents/$type/create",
      params: { type: debit ? "purchase" : "invoice" },
      search: { bankStatementLineId: line.id },
    },
    {
      key: "split",
      label: texts.split,
      icon: "fa-code-branch",
      hidden: !open,
      to: "/finance/manual-journal/$id",
      params: { id: "new" },
      search: { bankStatementLineId: line.id },
    },
    {
      key: "reconcile",
      label: texts.reconcile,
      icon: "fa-scale-balanced",
      divider: open,
      to: "/finance/bank-statements/$id/reconcile/$lineId",
      params: { id: statementId, lineId: line.id },
    },
  ];
}

/** The table's one action menu, open on one line. */
function LineActionsMenu({
  anchor,
  onClose,
  ...input
}: ActionsInput & { anchor: HTMLElement; onClose: () => void }) {
  return <SharedRowMenu anchor={anchor} actions={actionsOf(input)} onClose={onClose} />;
}

/** One line of the table; drawn again only when its own line, entry or tick changes. */
const StatementLineRow = memo(function StatementLineRow(props: StatementLineRowProps) {
  const { statementId, band, line, entry, selectable, checked, t, handlers, menuOpen } = props;
  const matched = entry?.band === "matched";
  return (
    <tr
      className="cursor-pointer"
      onClick={(event) => {
        if (isPlainRowClick(event)) handlers.open(line);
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
              checked={checked}
              onChange={() => handlers.toggle(line)}
            />
          )}
        </td>
      ) : null}
      <td className="text-nowrap">
        <Link
          to="/finance/bank-statements/$id/reconcile/$lineId"
          params={{ id: statementId, lineId: line.id }}
        >
          {line.date ? formatDate(line.date) : "—"}
        </Link>
      </td>
      <td>
        <div>{line.contraAccountName ?? (line.contraAccountNumber ? null : "—")}</div>
        <LineHintBadges hints={line.hints} t={t} />
        {line.contraAccountNumber ? (
          <div className="font-monospace small text-body-secondary">{line.contraAccountNumber}</div>
        ) : null}
      </td>
      <td>{line.description ?? ""}</td>
      <td>
        {band === "all" ? (
          <span className="me-1">
            <BandBadge band={entry?.band ?? "review"} t={t} />
          </span>
        ) : null}
        <WhatWeMakeOfIt line={line} entry={entry} t={t} />
      </td>
      <td>
        <span
          className={`badge ${line.debitCredit === "debit" ? "bg-danger-subtle text-danger-emphasis" : "bg-success-subtle text-success-emphasis"}`}
        >
          {line.debitCredit}
        </span>
      </td>
      <td className={`text-end text-nowrap ${line.debitCredit === "debit" ? "text-danger" : "text-success"}`}>
        {signedAmount(line.amount, line.debitCredit)}
      </td>
      <td className="text-end">
        <RowMenuTrigger open={menuOpen} onToggle={(trigger) => handlers.toggleMenu(line, trigger)} />
      </td>
    </tr>
  );
});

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
  const pageIds = useMemo(
    () => lines.filter((line) => entries[line.id]?.band !== "matched").map((line) => line.id),
    [lines, entries],
  );
  const chosen = useMemo(() => new Set(selected), [selected]);
  const texts = useMemo(() => rowTexts(t), [t]);
  const { limit, sentinel, more } = useGrowingWindow(lines.length);
  // One action menu for the whole table, set up only while it is open on a row.
  const [menu, setMenu] = useState<{ lineId: string; anchor: HTMLElement } | null>(null);
  const menuLine = menu === null ? undefined : lines.find((line) => line.id === menu.lineId);

  // The rows get one handler object for the table's life; it reads the newest values when called.
  const latest = useRef({ selected, onSelect, onBook, onBookToRemembered });
  useLayoutEffect(() => {
    latest.current = { selected, onSelect, onBook, onBookToRemembered };
  });
  const open = useCallback(
    (line: StatementLine) =>
      void navigate({
        to: "/finance/bank-statements/$id/reconcile/$lineId",
        params: { id: statementId, lineId: line.id },
      }),
    [navigate, statementId],
  );
  const handlers = useMemo<RowHandlers>(
    () => ({
      open,
      toggle: (line) => {
        const { selected: now, onSelect: select } = latest.current;
        select(now.includes(line.id) ? now.filter((id) => id !== line.id) : [...now, line.id]);
      },
      book: (line) => latest.current.onBook(line),
      bookToRemembered: (line) => latest.current.onBookToRemembered(line),
      toggleMenu: (line, anchor) =>
        setMenu((current) => (current?.lineId === line.id ? null : { lineId: line.id, anchor })),
    }),
    [open],
  );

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
          {lines.slice(0, limit).map((line) => (
            <StatementLineRow
              key={line.id}
              statementId={statementId}
              band={band}
              line={line}
              entry={entries[line.id]}
              selectable={selectable}
              checked={chosen.has(line.id)}
              texts={texts}
              t={t}
              handlers={handlers}
              menuOpen={menu?.lineId === line.id}
            />
          ))}
          {more ? (
            <tr ref={sentinel}>
              <td colSpan={selectable ? 8 : 7} className="text-center text-body-secondary small">
                {t("label.loading", "Loading…")}
              </td>
            </tr>
          ) : null}
        </tbody>
      </table>
      {menu !== null && menuLine !== undefined ? (
        <LineActionsMenu
          anchor={menu.anchor}
          statementId={statementId}
          line={menuLine}
          entry={entries[menuLine.id]}
          selectable={selectable}
          texts={texts}
          t={t}
          handlers={handlers}
          onClose={() => setMenu(null)}
        />
      ) : null}
    </div>
  );
}
