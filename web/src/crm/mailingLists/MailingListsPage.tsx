import { Link, useSearch } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { RecordList } from "../../foundation/scaffold/RecordList";
import { usePagedRecords } from "../../foundation/scaffold/usePagedRecords";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import type { RowAction } from "../../foundation/ui/RowActionsMenu";
import { mailingListsQuery, useDeleteMailingList, type MailingListRow } from "../api/mailing";
import { MailingListDialog } from "./MailingListDialog";

type Row = TableRow & MailingListRow;

/** The mailing lists a campaign can go to. */
export function MailingListsPage() {
  const { t } = useTranslation();
  const search = useSearch({ from: "/crm/mailing-lists/" });
  const { page, paged } = usePagedRecords(
    search,
    { sort: "createdOn", direction: "desc" },
    mailingListsQuery,
    "mailing-lists",
  );
  const remove = useDeleteMailingList();
  const untitled = t("label.untitled", "(untitled)");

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
  ];

  return (
    <RecordList<Row>
      newLabel={`+ ${t("label.new_mailing_list", "New list")}`}
      newInAddress={{
        open: search.modal === "new",
        setOpen: (open) => page.update({ modal: open ? "new" : undefined }),
      }}
      paged={paged}
      columns={columns}
      leadingActions={(row): RowAction[] => [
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
      ]}
      editor={(mailingList, close) => (
        <MailingListDialog key={mailingList?.id ?? "new"} list={mailingList} onClose={close} />
      )}
      deletion={{
        title: t("label.delete_mailing_list", "Delete mailing list"),
        body: (row) =>
          t("confirm.delete_named_action_cannot_undo", "Delete {{name}}? This action cannot be undone.", {
            name: row.name || untitled,
          }),
        remove: remove.mutateAsync,
        done: { key: "mailing_list_delete_success", text: "Mailing list deleted." },
        failed: t("message.mailing_list_delete_failed", "Could not delete the mailing list."),
      }}
      emptyMessage={t("label.no_mailing_lists_found", "No mailing lists found.")}
      emptyState={{
        icon: "fa-bullhorn",
        title: t("label.no_mailing_lists_yet", "No mailing lists yet"),
        description: t(
          "label.mailing_lists_empty_help",
          "A list is who a campaign goes to. Build one here, then point a message at it rather than picking recipients each time.",
        ),
        newLabel: t("label.new_mailing_list", "New list"),
      }}
    />
  );
}
