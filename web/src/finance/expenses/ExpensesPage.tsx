import { useQuery } from "@tanstack/react-query";
import { useNavigate, useSearch } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { Badge } from "../../foundation/ui/Badge";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { Segmented } from "../../foundation/ui/Segmented";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { FinanceListTable } from "../list/FinanceListTable";
import { signedAmount } from "../reconciliation/signedAmount";
import { expensesQuery, useDeleteExpense, type Expense } from "./api/expenses";
import type { ExpensesSearch } from "./expensesSearch";

type Row = TableRow & Expense;

const defaultSort = { sort: "date", direction: "desc" } as const;

/** The costs booked against the business, money out unless another direction is chosen. */
export function ExpensesPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const navigate = useNavigate();
  const search: ExpensesSearch = useSearch({ from: "/finance/expenses" });
  const update = (change: Record<string, unknown>) =>
    void navigate({ to: ".", search: (previous: Record<string, unknown>) => ({ ...previous, ...change }) });
  const list = useQuery(
    expensesQuery({
      page: search.page,
      pageSize: search.pageSize,
      sort: search.sort ?? defaultSort.sort,
      direction: search.direction ?? (search.sort ? "asc" : defaultSort.direction),
      search: search.search,
      type: search.type,
    }),
  );
  const remove = useDeleteExpense();

  const onDelete = async (row: Row) => {
    const name = row.description || row.contraAccountName || t("label.expense_word", "expense");
    const yes = await confirm({
      title: t("label.delete_expense", "Delete expense"),
      tone: "danger",
      confirmLabel: t("label.delete", "Delete"),
      body: (
        <>
          {t("label.delete_quote_open", "Delete “")}
          {name}
          {t("label.delete_quote_close", "”? This cannot be undone.")}
        </>
      ),
    });
    if (!yes) return;
    remove.mutate(row.id, {
      onSuccess: () => flash.success("expense_delete_success", "Expense successfully deleted."),
      onError: (error) =>
        flash.toast.error(
          error.message || t("message.expense_delete_failed", "Could not delete the expense."),
        ),
    });
  };

  const columns: DataTableColumn<Row>[] = [
    {
      key: "date",
      label: t("label.date", "Date"),
      sortable: true,
      cellClassName: "text-nowrap",
      render: (row) => row.date ?? "—",
    },
    {
      key: "contraAccountName",
      label: t("label.account", "Account"),
      sortable: true,
      render: (row) => row.contraAccountName ?? "—",
    },
    {
      key: "contraAccountNumber",
      label: t("label.account_number_short", "Account #"),
      render: (row) => row.contraAccountNumber ?? "—",
    },
    {
      key: "description",
      label: t("label.description", "Description"),
      sortable: true,
      render: (row) => row.description ?? "—",
    },
    {
      key: "debitCredit",
      label: t("label.type", "Type"),
      render: (row) =>
        row.debitCredit === null ? (
          "—"
        ) : (
          <Badge tone={row.debitCredit === "debit" ? "error" : "success"}>{row.debitCredit}</Badge>
        ),
    },
    {
      key: "amount",
      label: t("label.amount", "Amount"),
      cellClassName: "text-end text-nowrap",
      headerClassName: "text-end",
      render: (row) =>
        row.debitCredit === null ? (
          "—"
        ) : (
          <span className={row.debitCredit === "debit" ? "text-danger" : "text-success"}>
            {signedAmount(row.amount, row.debitCredit)}
          </span>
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
              key: "delete",
              label: t("label.delete", "Delete"),
              icon: "fa-trash",
              danger: true,
              onClick: () => void onDelete(row),
            },
          ]}
        />
      ),
    },
  ];

  return (
    <div className="container-fluid py-3">
      <PageHeader title={t("label.expenses", "Expenses")} />
      <FinanceListTable<Row>
        columns={columns}
        list={list}
        search={search}
        defaultSort={defaultSort}
        pageKey="expenses"
        filterable={false}
        onSearchChange={update}
        emptyMessage={t("label.no_expenses_found", "No expenses found.")}
        emptyState={{
          icon: <i className="fas fa-receipt fs-1" aria-hidden="true" />,
          title: t("label.no_expenses_yet", "No expenses yet"),
          description: t(
            "label.no_expenses_help",
            "Expenses are the costs you book against the business — recorded from a purchase document or entered on the expense screen.",
          ),
        }}
        toolbarEnd={
          <Segmented
            label={t("label.transaction_type", "Transaction type")}
            value={search.type}
            onChange={(type) => update({ type, page: 1 })}
            segments={[
              { value: "debit", label: t("label.money_out", "Money out") },
              { value: "credit", label: t("label.money_in", "Money in") },
              { value: "all", label: t("label.all", "All") },
            ]}
          />
        }
      />
    </div>
  );
}
