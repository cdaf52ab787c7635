import { useQuery } from "@tanstack/react-query";
import { Link, useNavigate, useSearch } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { formatNumber } from "../../foundation/format/numberFormat";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { KpiStrip } from "../../foundation/ui/reportBlocks/KpiStrip";
import { FinanceListTable } from "../list/FinanceListTable";
import {
  clearedTransactionFilters,
  hasTransactionFilters,
  transactionsQueryText,
  type TransactionFilters,
} from "../model/bankTransactionFilters";
import { whatWeThink } from "../model/whatWeThink";
import { BandBadge } from "../reconciliation/BandBadge";
import { LineHintBadges } from "../reconciliation/LineHintBadges";
import { signedAmount } from "../reconciliation/signedAmount";
import { bankTransactionsQuery, type BankTransaction } from "./api/bankTransactions";
import { TransactionsToolbar } from "./TransactionsToolbar";

type Row = TableRow & BankTransaction;

/** The lines of every bank statement across accounts, newest first, with their reconciliation state. */
export function BankTransactionsPage() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const search = useSearch({ from: "/finance/bank-transactions" });
  const list = useQuery(bankTransactionsQuery(transactionsQueryText(search)));
  const update = (change: Record<string, unknown>) =>
    void navigate({ to: ".", search: (previous: Record<string, unknown>) => ({ ...previous, ...change }) });
  const filtered = hasTransactionFilters(search);
  const summary = list.data?.summary;

  const columns: DataTableColumn<Row>[] = [
    {
      key: "date",
      label: t("label.date", "Date"),
      cellClassName: "text-nowrap",
      render: (row) => (
        <Link
          to="/finance/bank-statements/$id/reconcile/$lineId"
          params={{ id: row.statement.id, lineId: row.id }}
        >
          {row.date ?? "—"}
        </Link>
      ),
    },
    {
      key: "description",
      label: t("label.description", "Description"),
      render: (row) => (
        <>
          <div>{row.contraAccountName || row.description || "—"}</div>
          {row.contraAccountName && row.description ? (
            <div className="small text-body-secondary">{row.description}</div>
          ) : null}
          <LineHintBadges hints={row.hints} t={t} />
        </>
      ),
    },
    {
      key: "amount",
      label: t("label.amount", "Amount"),
      cellClassName: "text-end text-nowrap",
      headerClassName: "text-end",
      render: (row) => (
        <span className={row.debitCredit === "debit" ? "text-danger" : "text-success"}>
          {signedAmount(row.amount, row.debitCredit)}
        </span>
      ),
    },
    {
      key: "status",
      label: t("label.status", "Status"),
      render: (row) => <BandBadge band={row.band} t={t} />,
    },
    {
      key: "whatWeThink",
      label: t("label.what_we_think", "What we think"),
      render: (row) => {
        const reading = whatWeThink(row, {
          suggestedAccount: t("label.suggested_account", "Suggested account"),
        });
        return (
          <>
            <div>{reading.text}</div>
            {reading.reason ? <div className="small text-body-secondary">{reading.reason}</div> : null}
          </>
        );
      },
    },
    {
      key: "statement",
      label: t("label.statement", "Statement"),
      render: (row) => (
        <Link to="/finance/bank-statements/$id" params={{ id: row.statement.id }}>
          {row.statement.bankName || t("label.unnamed", "Unnamed")}
        </Link>
      ),
    },
    {
      key: "actions",
      label: <span className="visually-hidden">{t("label.actions", "Actions")}</span>,
      labelText: t("label.actions", "Actions"),
      cellClassName: "text-end",
      render: (row) => (
        <RowActionsMenu
          actions={[
            {
              key: "reconcile",
              label: t("label.reconcile", "Reconcile"),
              icon: "fa-scale-balanced",
              to: "/finance/bank-statements/$id/reconcile/$lineId",
              params: { id: row.statement.id, lineId: row.id },
            },
            {
              key: "statement",
              label: t("label.open_its_statement", "Open its statement"),
              icon: "fa-file-alt",
              to: "/finance/bank-statements/$id",
              params: { id: row.statement.id },
            },
          ]}
        />
      ),
    },
  ];

  return (
    <div className="container-fluid py-3">
      <PageHeader title={t("label.bank_transactions", "Bank transactions")} />
      <KpiStrip
        title={t("label.bank_transactions", "Bank transactions")}
        hideTitle
        items={[
          { key: "total", label: t("label.transactions", "Transactions"), value: summary?.total ?? null },
          {
            key: "credited",
            label: t("label.received", "Received"),
            value: summary === undefined ? null : formatNumber(summary.credited, 2),
            tone: "success",
          },
          {
            key: "debited",
            label: t("label.paid_out", "Paid out"),
            value: summary === undefined ? null : formatNumber(Math.abs(summary.debited), 2),
            tone: "danger",
          },
          {
            key: "unmatched",
            label: t("label.still_unmatched", "Still unmatched"),
            value: summary?.unmatched ?? null,
          },
        ]}
      />
      <div className="mt-3">
        <FinanceListTable<Row>
          columns={columns}
          list={list}
          search={search}
          defaultSort={{ sort: "date", direction: "desc" }}
          pageKey="bank-transactions"
          filterable={false}
          narrowed={filtered}
          onSearchChange={(change) => update({ ...change, sort: undefined, direction: undefined })}
          emptyMessage={t("label.no_transactions_match_filters", "No transactions match these filters.")}
          emptyState={{
            title: t("label.no_bank_transactions_yet", "No bank transactions yet"),
            description: t(
              "label.no_bank_transactions_help",
              "Transactions arrive by importing a bank statement. Once they are here you can match them to invoices and payments.",
            ),
          }}
          toolbarEnd={
            <TransactionsToolbar
              filters={search}
              accounts={list.data?.accounts ?? []}
              filtered={filtered}
              onChange={(change: Partial<TransactionFilters>) => update({ ...change, page: 1 })}
              onClear={() => update(clearedTransactionFilters)}
            />
          }
        />
      </div>
    </div>
  );
}
