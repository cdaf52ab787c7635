import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { PageHeader } from "../navigation/PageHeader";
import { useUserSettings } from "../preferences/useUserSettings";
import { Button } from "../ui/Button";
import { useConfirm, useConfirmMoveToBin } from "../ui/ConfirmProvider";
import { QueryView, type QueryViewState } from "../ui/QueryView";
import { RowActionsMenu, type RowAction } from "../ui/RowActionsMenu";
import { useFlash } from "../ui/ToastProvider";
import type { DataTableColumn, ListParams, TableRow } from "../table/columnTypes";
import { DataTable } from "../table/DataTable";
import { pageOfHeldRows } from "../table/heldRows";
import { getListPageSize } from "../table/pageSize";

/** How a record is deleted: the question asked first, the call, and the toasts. */
export type RecordDeletion<Row extends TableRow> = {
  /** The question's title ("Delete work center"). */
  title: string;
  /** With a name the question is "Move <name> to the recycle bin?"; without, the title and `body`. */
  binName?: (row: Row) => string | null | undefined;
  body?: ReactNode;
  /** The question's confirming button; "Delete" unless given. */
  confirmLabel?: string;
  remove: (id: Row["id"]) => Promise<unknown>;
  /** The flash key and English text of the success toast. */
  done: { key: string; text: string };
  /** The failure toast's text when the service gives no message. */
  failed?: string;
};

export type RecordListProps<Row extends TableRow> = {
  title?: ReactNode;
  subtitle?: ReactNode;
  /** The text of the button that opens the dialog for a new record. */
  newLabel: string;
  records: QueryViewState<Row[]>;
  columns: DataTableColumn<Row>[];
  /** The column whose cell opens the record's dialog. */
  opensEditor?: string;
  /** Actions of a row shown between "Edit" and "Delete". */
  moreActions?: (row: Row) => RowAction[];
  /** The new/edit dialog of a record (null for a new one). */
  editor: (record: Row | null, close: () => void) => ReactNode;
  deletion: RecordDeletion<Row>;
  emptyMessage: string;
};

/**
 * A page of records the client holds in full: the list on the shared table (searched, sorted
 * and paged in the client), a button for a new record, "Edit" and a confirmed "Delete" on each
 * row with a toast for the outcome, and the list's load failure with "Retry".
 */
export function RecordList<Row extends TableRow>({
  title,
  subtitle,
  newLabel,
  records,
  columns,
  opensEditor,
  moreActions,
  editor,
  deletion,
  emptyMessage,
}: RecordListProps<Row>) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const confirmMoveToBin = useConfirmMoveToBin();
  const userSettings = useUserSettings();
  const [editing, setEditing] = useState<{ record: Row | null } | null>(null);
  const [params, setParams] = useState<ListParams>(() => ({
    page: 1,
    pageSize: getListPageSize(undefined, 25, userSettings?.rowsPerTable),
    sort: "",
    direction: "asc",
    search: "",
  }));

  const askDelete = async (row: Row) => {
    const confirmed =
      deletion.binName === undefined
        ? await confirm({
            title: deletion.title,
            body: deletion.body,
            tone: "danger",
            confirmLabel: deletion.confirmLabel ?? t("label.delete", "Delete"),
          })
        : await confirmMoveToBin(deletion.title, deletion.binName(row));
    if (!confirmed) return;
    try {
      await deletion.remove(row.id);
      flash.success(deletion.done.key, deletion.done.text);
    } catch (error) {
      const message = error instanceof Error ? error.message : "";
      flash.toast.error(message || deletion.failed || t("message.could_not_delete", "Could not delete."));
    }
  };

  const shownColumns: DataTableColumn<Row>[] = [
    ...columns.map((column) =>
      column.key === opensEditor
        ? {
            ...column,
            render: (row: Row) => (
              <button
                type="button"
                className="btn btn-link p-0 text-start"
                onClick={() => setEditing({ record: row })}
              >
                {column.render ? column.render(row) : String(row[column.key] ?? "")}
              </button>
            ),
          }
        : column,
    ),
    {
      key: "actions",
      label: t("label.actions", "Actions"),
      render: (row) => (
        <RowActionsMenu
          actions={[
            {
              key: "edit",
              label: t("label.edit", "Edit"),
              icon: "fa-pen",
              inline: true,
              onClick: () => setEditing({ record: row }),
            },
            ...(moreActions?.(row) ?? []),
            {
              key: "delete",
              label: t("label.delete", "Delete"),
              icon: "fa-trash",
              danger: true,
              onClick: () => void askDelete(row),
            },
          ]}
        />
      ),
    },
  ];

  return (
    <div className="container-fluid py-3">
      <PageHeader
        title={title}
        subtitle={subtitle}
        actions={<Button onClick={() => setEditing({ record: null })}>{newLabel}</Button>}
      />
      <QueryView query={records}>
        {(all) => {
          const shown = pageOfHeldRows(all, shownColumns, params);
          return (
            <DataTable<Row>
              columns={shownColumns}
              rows={shown.rows}
              pagination={{ page: shown.page, pageSize: params.pageSize, total: shown.total }}
              sortState={{ sort: params.sort, direction: params.direction }}
              search={params.search}
              onParamsChange={(next) => setParams(next)}
              emptyMessage={params.search.trim() === "" ? emptyMessage : undefined}
            />
          );
        }}
      </QueryView>
      {editing !== null && editor(editing.record, () => setEditing(null))}
    </div>
  );
}
