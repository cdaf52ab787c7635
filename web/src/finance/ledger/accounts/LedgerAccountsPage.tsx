import { useQuery } from "@tanstack/react-query";
import { Link, useNavigate, useSearch } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../../foundation/format/dateFormat";
import type { DataTableColumn, TableRow } from "../../../foundation/table/columnTypes";
import { FinanceListTable } from "../../list/FinanceListTable";
import { listRequestQuery } from "../../../foundation/table/listRequest";
import { SearchScopePicker } from "../../../foundation/table/SearchScopePicker";
import { getSearchScope } from "../../../foundation/table/searchScope";
import { useTaxTerm } from "../../../foundation/format/taxTerm";
import { ConfirmDialog } from "../../../foundation/ui/ConfirmDialog";
import { RowActionsMenu } from "../../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { ledgerAccountsQuery, useDeleteLedgerAccount, type LedgerAccount } from "../api/ledgerAccounts";
import { useSideAndTypeLabels } from "./sideAndTypeLabels";

type Row = TableRow & LedgerAccount;

const editPath = (id: string | number) => `/finance/ledger-accounts/${String(id)}/edit`;

/** The chart of accounts. */
export function LedgerAccountsPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const search = useSearch({ from: "/finance/ledger-accounts/" });
  const { term } = useTaxTerm();
  const labels = useSideAndTypeLabels();
  const update = (change: Record<string, unknown>) =>
    void navigate({ to: ".", search: (previous: Record<string, unknown>) => ({ ...previous, ...change }) });
  const scope = getSearchScope(search.searchFields, search.search, update, ["codeName"]);
  const query = listRequestQuery(search, scope.scopedFields);
  const list = useQuery(ledgerAccountsQuery(query));
  const remove = useDeleteLedgerAccount();
  const [deleting, setDeleting] = useState<Row | null>(null);
  const newAccount = () => void navigate({ to: "/finance/ledger-accounts/create" });

  const columns: DataTableColumn<Row>[] = [
    {
      key: "code",
      label: t("label.code", "Code"),
      sortable: true,
      filter: { type: "text" },
      render: (row) => <Link to={editPath(row.id)}>{row.code}</Link>,
    },
    { key: "codeAlias", label: t("label.alias", "Alias"), sortable: true, filter: { type: "text" } },
    {
      key: "description",
      label: t("label.description", "Description"),
      sortable: true,
      filter: { type: "text" },
    },
    {
      key: "balanceSide",
      label: t("label.side", "Side"),
      sortable: true,
      render: (row) => labels.side(row.balanceSide),
    },
    {
      key: "balanceType",
      label: t("label.type", "Type"),
      sortable: true,
      render: (row) => labels.type(row.balanceType),
    },
    { key: "ledgerAccountScheme", label: t("label.scheme", "Scheme") },
    { key: "taxCode", label: t("label.tax_code", "{{term}} code", { term }) },
    { key: "codeReference", label: t("label.ref", "Ref"), filter: { type: "text" } },
    {
      key: "createdOn",
      label: t("label.created", "Created"),
      sortable: true,
      filter: { type: "date" },
      render: (row) => formatDate(row.createdOn),
    },
    {
      key: "actions",
      label: "",
      render: (row) => (
        <RowActionsMenu
          actions={[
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
          ]}
        />
      ),
    },
  ];

  return (
    <div className="container-fluid py-3">
      <FinanceListTable<Row>
        columns={columns}
        list={list}
        search={search}
        defaultSort={{ sort: "code", direction: "asc" }}
        pageKey="ledger-accounts"
        onSearchChange={update}
        searchAddon={
          <SearchScopePicker
            fields={[
              { value: "codeName", label: t("label.code_name", "Code & name") },
              { value: "code", label: t("label.code", "Code") },
              { value: "description", label: t("label.description", "Description") },
              { value: "codeAlias", label: t("label.alias", "Alias") },
            ]}
            selected={scope.selected}
            onToggle={scope.toggle}
          />
        }
        emptyMessage={t("label.no_ledger_accounts_match", "No ledger accounts match your search.")}
        emptyState={{
          icon: <i className="fa fa-book fs-1" aria-hidden="true" />,
          title: t("label.no_ledger_accounts_yet", "No ledger accounts yet"),
          description: t(
            "label.ledger_accounts_empty_help",
            "The chart of accounts is where every posting lands. Most companies start from a standard scheme and add only what they actually use.",
          ),
          action: (
            <button type="button" className="btn btn-primary" onClick={newAccount}>
              {t("label.new_ledger_account", "New ledger account")}
            </button>
          ),
        }}
        toolbarEnd={
          <div className="d-flex gap-2">
            <Link
              className="btn btn-sm btn-outline-secondary"
              to="/import/$type"
              params={{ type: "ledger-account" }}
            >
              {t("label.import", "Import")}
            </Link>
            <button type="button" className="btn btn-sm btn-primary" onClick={newAccount}>
              {t("label.add_new_ledger_account", "+ New ledger account")}
            </button>
          </div>
        }
      />
      <ConfirmDialog
        show={deleting !== null}
        title={t("label.delete_ledger_account", "Delete ledger account")}
        confirmLabel={t("label.delete", "Delete")}
        variant="danger"
        processing={remove.isPending}
        onCancel={() => setDeleting(null)}
        onConfirm={() => {
          if (deleting === null) return;
          remove.mutate(deleting.id, {
            onSuccess: () => {
              flash.success("ledger_account_delete_success", "Ledger account deleted successfully");
              setDeleting(null);
            },
            onError: () => {
              flash.toast.error(
                t("label.could_not_delete_ledger_account", "Could not delete the ledger account."),
              );
              setDeleting(null);
            },
          });
        }}
      >
        {t("label.move", "Move ")}
        <strong>{deleting?.code || t("label.no_code", "(no code)")}</strong>
        {t("label.to_the_recycle_bin", " to the recycle bin?")}
      </ConfirmDialog>
    </div>
  );
}
