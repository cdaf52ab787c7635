import { Link } from "@tanstack/react-router";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { DataTable } from "../../foundation/table/DataTable";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import type { ListPage } from "../../foundation/table/useListPage";
import type { ListSearch } from "../../foundation/table/listSearchSchema";
import { Alert } from "../../foundation/ui/Badge";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { RowActionsMenu, type RowAction } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";

export type CatalogueSearch = ListSearch & { create?: boolean };

/** What a catalogue list says, translated by its page. */
export type CatalogueTexts = {
  title: string;
  newButton: string;
  newLink: string;
  deleteTitle: string;
  deleteQuestion: (name: string) => string;
  deleted: { key: string; text: string };
  notDeleted: string;
  noneFound: string;
  noneYet: string;
  emptyHelp: string;
};

export type CatalogueListPageProps<Row extends TableRow & { id: string; name: string }> = {
  search: CatalogueSearch;
  page: ListPage<CatalogueSearch>;
  list: { rows: Row[]; error: Error | null; table: ReturnType<ListPage<CatalogueSearch>["table"]> };
  remove: {
    mutate: (id: string, handlers: { onSuccess: () => void; onError: (error: Error) => void }) => void;
  };
  editTo: "/project/tasks/$id/edit" | "/project/teams/$id/edit";
  /** The columns between the linked name and the row's actions. */
  columns: DataTableColumn<Row>[];
  /** Actions before Edit and Delete. */
  leadingActions?: (row: Row) => RowAction[];
  headerActions?: ReactNode;
  pageKey: string;
  emptyIcon: string;
  texts: CatalogueTexts;
  createDialog: (onClose: () => void) => ReactNode;
};

/** A projects catalogue (tasks, teams): a searchable, sortable list whose rows open their edit page. */
export function CatalogueListPage<Row extends TableRow & { id: string; name: string }>({
  search,
  page,
  list,
  remove,
  editTo,
  columns,
  leadingActions,
  headerActions,
  pageKey,
  emptyIcon,
  texts,
  createDialog,
}: CatalogueListPageProps<Row>) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();

  const deleteOne = async (row: Row) => {
    const confirmed = await confirm({
      title: texts.deleteTitle,
      tone: "danger",
      confirmLabel: t("label.delete", "Delete"),
      body: texts.deleteQuestion(row.name),
    });
    if (!confirmed) return;
    remove.mutate(row.id, {
      onSuccess: () => flash.success(texts.deleted.key, texts.deleted.text),
      onError: (error) => flash.toast.error(error.message || texts.notDeleted),
    });
  };

  const allColumns: DataTableColumn<Row>[] = [
    {
      key: "name",
      label: t("label.name", "Name"),
      sortable: true,
      render: (row) => (
        <Link to={editTo} params={{ id: row.id }}>
          {row.name}
        </Link>
      ),
      csvValue: (row) => row.name,
    },
    ...columns,
    {
      key: "actions",
      label: t("label.actions", "Actions"),
      render: (row) => (
        <RowActionsMenu
          actions={[
            ...(leadingActions?.(row) ?? []),
            {
              key: "edit",
              label: t("label.edit", "Edit"),
              icon: "fa-pen",
              inline: true,
              to: editTo,
              params: { id: row.id },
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

  const openCreate = () => page.update({ create: true });
  return (
    <div className="container-fluid py-3">
      <div className="d-flex flex-wrap align-items-center gap-2 mb-3">
        <h1 className="h4 mb-0 me-auto">{texts.title}</h1>
        {headerActions}
        <button type="button" className="btn btn-sm btn-primary" onClick={openCreate}>
          {texts.newButton}
        </button>
      </div>
      {list.error !== null ? <Alert tone="error">{list.error.message}</Alert> : null}
      <DataTable<Row>
        columns={allColumns}
        rows={list.rows}
        {...list.table}
        pageKey={pageKey}
        emptyMessage={texts.noneFound}
        emptyState={
          search.search !== ""
            ? undefined
            : {
                icon: <i className={`fas ${emptyIcon} fs-1`} aria-hidden="true" />,
                title: texts.noneYet,
                description: texts.emptyHelp,
                action: (
                  <button type="button" className="btn btn-primary" onClick={openCreate}>
                    {texts.newLink}
                  </button>
                ),
              }
        }
      />
      {search.create ? createDialog(() => page.update({ create: undefined })) : null}
    </div>
  );
}
