import { useQuery } from "@tanstack/react-query";
import { Link, useNavigate, useSearch } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { useTaxTerm } from "../../foundation/format/taxTerm";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import { FinanceListTable } from "../list/FinanceListTable";
import { listRequestQuery } from "../../foundation/table/listRequest";
import { Badge } from "../../foundation/ui/Badge";
import { ConfirmDialog } from "../../foundation/ui/ConfirmDialog";
import { RowActionsMenu, type RowAction } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { resolveBankFormat } from "../../shared/bankFormats/bankFormats";
import {
  bankAccountsQuery,
  useDeleteBankAccount,
  useSetDefaultBankAccount,
  type BankAccount,
} from "./api/bankAccounts";

type Row = TableRow & BankAccount;

const editPath = (id: string | number) => `/settings/bank-accounts/${String(id)}/edit`;

/** The company's own bank accounts, inside the company settings. */
export function BankAccountsPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const search = useSearch({ from: "/settings/bank-accounts/" });
  const { country } = useTaxTerm();
  const format = resolveBankFormat(country);
  const update = (change: Record<string, unknown>) =>
    void navigate({ to: ".", search: (previous: Record<string, unknown>) => ({ ...previous, ...change }) });
  const list = useQuery(bankAccountsQuery(listRequestQuery(search, [])));
  const setDefault = useSetDefaultBankAccount();
  const remove = useDeleteBankAccount();
  const [deleting, setDeleting] = useState<Row | null>(null);
  const newAccount = () => void navigate({ to: "/settings/bank-accounts/create" });

  const columns: DataTableColumn<Row>[] = [
    {
      key: "bankName",
      label: t("label.bank", "Bank"),
      sortable: true,
      render: (row) => (
        <>
          <Link to={editPath(row.id)}>{row.bankName}</Link>
          {row.isDefault ? (
            <Badge tone="success" className="ms-2">
              {t("label.default_badge", "default")}
            </Badge>
          ) : null}
        </>
      ),
    },
    { key: "bankAccountName", label: t("label.account_name", "Account name"), sortable: true },
    {
      key: "bankAccountNumber",
      label: t(format.accountLabelKey, format.accountLabel),
      cellClassName: "font-monospace",
    },
    ...(format.routingLabel !== null
      ? [
          {
            key: "routingNumber",
            label: t(format.routingLabelKey ?? "label.bank_routing_code", format.routingLabel),
          },
        ]
      : []),
    { key: "bicCode", label: t("label.bic", "BIC") },
    {
      key: "actions",
      label: "",
      render: (row) => {
        const actions: RowAction[] = [
          {
            key: "edit",
            label: t("label.edit", "Edit"),
            icon: "fa-pen",
            onClick: () => void navigate({ to: editPath(row.id) }),
          },
          {
            key: "delete",
            label: t("label.delete", "Delete"),
            icon: "fa-trash",
            danger: true,
            divider: true,
            onClick: () => setDeleting(row),
          },
        ];
        if (!row.isDefault)
          actions.unshift({
            key: "default",
            label: t("label.set_default", "Set default"),
            icon: "fa-star",
            onClick: () =>
              setDefault.mutate(row.id, {
                onSuccess: () =>
                  flash.success("bank_account_default_success", "Default bank account updated."),
                onError: (error) =>
                  flash.toast.error(
                    error.message ||
                      t("label.could_not_set_default_bank", "Could not set the default bank account."),
                  ),
              }),
          });
        return <RowActionsMenu actions={actions} />;
      },
    },
  ];

  return (
    <div className="container-fluid py-3">
      <FinanceListTable<Row>
        columns={columns}
        list={list}
        search={search}
        defaultSort={{ sort: "bankName", direction: "asc" }}
        pageKey="bank-accounts"
        onSearchChange={update}
        filterable={false}
        emptyMessage={t("label.no_bank_accounts_yet_dot", "No bank accounts yet.")}
        emptyState={{
          icon: <i className="fa fa-university fs-1" aria-hidden="true" />,
          title: t("label.no_bank_accounts_yet", "No bank accounts yet"),
          description: t(
            "label.bank_accounts_empty_help",
            "Add the account your customers pay into — it appears on invoices and is what bank statements reconcile against.",
          ),
          action: (
            <button type="button" className="btn btn-primary" onClick={newAccount}>
              {t("label.new_bank_account", "New bank account")}
            </button>
          ),
        }}
        toolbarEnd={
          <button type="button" className="btn btn-sm btn-primary" onClick={newAccount}>
            {t("label.add_new_bank_account", "+ New bank account")}
          </button>
        }
      />
      <ConfirmDialog
        show={deleting !== null}
        title={t("label.delete_bank_account", "Delete bank account")}
        confirmLabel={t("label.delete", "Delete")}
        variant="danger"
        processing={remove.isPending}
        onCancel={() => setDeleting(null)}
        onConfirm={() => {
          if (deleting === null) return;
          remove.mutate(deleting.id, {
            onSuccess: () => {
              flash.success("bank_account_delete_success", "Bank account deleted.");
              setDeleting(null);
            },
            onError: (error) => {
              flash.toast.error(
                error.message || t("label.could_not_delete_bank", "Could not delete the bank account."),
              );
              setDeleting(null);
            },
          });
        }}
      >
        {t("label.remove_space", "Remove ")}
        <strong>{deleting?.bankName || deleting?.bankAccountNumber}</strong>
        {"?"}
      </ConfirmDialog>
    </div>
  );
}
