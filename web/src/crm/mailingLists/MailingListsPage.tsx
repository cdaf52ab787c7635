import { useQuery } from "@tanstack/react-query";
import { Link, useNavigate, useSearch } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { DataTable } from "../../foundation/table/DataTable";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import { useListPage } from "../../foundation/table/useListPage";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { mailingListsQuery, useDeleteMailingList, type MailingListRow } from "../api/mailing";
import { MailingListDialog } from "./MailingListDialog";

type Row = TableRow & MailingListRow;

/** The mailing lists a campaign can go to. */
export function MailingListsPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const search = useSearch({ from: "/crm/mailing-lists/" });
  const navigate = useNavigate({ from: "/crm/mailing-lists/" });
  const page = useListPage(search, { sort: "createdOn", direction: "desc" });
  const [editing, setEditing] = useState<MailingListRow | null>(null);
  const list = useQuery(
    mailingListsQuery({
      page: search.page,
      pageSize: search.pageSize,
      sort: page.sort,
      direction: page.direction,
      search: search.search,
    }),
  );
  const remove = useDeleteMailingList();
  const untitled = t("label.untitled", "(untitled)");
  const openNew = () => void navigate({ search: (current) => ({ ...current, modal: "new" as const }) });
  const closeDialog = () => {
    setEditing(null);
    if (search.modal) void navigate({ search: (current) => ({ ...current, modal: undefined }) });
  };

  const deleteOne = async (row: Row) => {
    const confirmed = await confirm({
      title: t("label.delete_mailing_list", "Delete mailing list"),
      body: t("confirm.delete_named_action_cannot_undo", "Delete {{name}}? This action cannot be undone.", {
        name: row.name || untitled,
      }),
      confirmLabel: t("label.delete", "Delete"),
      tone: "danger",
    });
    if (!confirmed) return;
    remove.mutate(row.id, {
      onSuccess: () => flash.success("mailing_list_delete_success", "Mailing list deleted."),
      onError: (error) =>
        flash.toast.error(
          error.message || t("message.mailing_list_delete_failed", "Could not delete the mailing list."),
        ),
    });
  };

  const columns: DataTableColumn<Row>[] = [
    {
      key: "name",
      label: t("label.name", "Name"),
      sortable: true,
      render: (row) => (
        <Link to="/crm/mailing-list-contacts/$listId" params={{ listId: row.id }}>
          {row.name || untitled}
        </Link>
      ),
      csvValue: (row) => row.name ?? "",
    },
    { key: "type", label: t("label.type", "Type"), sortable: true, render: (row) => row.type || "—" },
    {
      key: "createdOn",
      label: t("label.created", "Created"),
      sortable: true,
      render: (row) => row.createdOn || "—",
    },
    {
      key: "actions",
      label: t("label.actions", "Actions"),
      render: (row) => (
        <RowActionsMenu
          actions={[
            {
              key: "contacts",
              label: t("label.view_contacts", "View contacts"),
              icon: "fa-users",
              to: "/crm/mailing-list-contacts/$listId",
              params: { listId: row.id },
            },
            {
              key: "import",
              label: t("label.import_contacts", "Import contacts"),
              icon: "fa-file-import",
              to: "/import/$type",
              params: { type: "mail-contact" },
              search: { listId: row.id },
            },
            {
              key: "edit",
              label: t("label.edit", "Edit"),
              icon: "fa-pen",
              inline: true,
              onClick: () => setEditing(row),
            },
            {
              key: "delete",
              label: t("label.delete", "Delete"),
              icon: "fa-trash",
              danger: true,
              onClick: () => void deleteOne(row),
            },
          ]}
        />
      ),
    },
  ];

  return (
    <div className="container-fluid py-3">
      <PageHeader
        actions={<Button onClick={openNew}>{`+ ${t("label.new_mailing_list", "New list")}`}</Button>}
      />
      {list.isError && <Alert tone="error">{list.error.message}</Alert>}
      <DataTable<Row>
        columns={columns}
        rows={(list.data?.rows ?? []) as Row[]}
        {...page.table(list)}
        pageKey="mailing-lists"
        emptyMessage={t("label.no_mailing_lists_found", "No mailing lists found.")}
        emptyState={
          search.search !== ""
            ? undefined
            : {
                icon: <i className="fas fa-bullhorn fs-1" aria-hidden="true" />,
                title: t("label.no_mailing_lists_yet", "No mailing lists yet"),
                description: t(
                  "label.mailing_lists_empty_help",
                  "A list is who a campaign goes to. Build one here, then point a message at it rather than picking recipients each time.",
                ),
                action: <Button onClick={openNew}>{t("label.new_mailing_list", "New list")}</Button>,
              }
        }
      />
      {(search.modal === "new" || editing !== null) && (
        <MailingListDialog
          key={editing?.id ?? "new"}
          list={search.modal === "new" ? null : editing}
          onClose={closeDialog}
        />
      )}
    </div>
  );
}
