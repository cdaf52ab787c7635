import { Suspense, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { PageHeader } from "../navigation/PageHeader";
import { useUserSettings } from "../preferences/useUserSettings";
import { Button } from "../ui/Button";
import { useConfirm, useConfirmMoveToBin } from "../ui/ConfirmProvider";
import { QueryFailure, QueryView, type QueryViewState } from "../ui/QueryView";
import { splitRowActions, type RowAction } from "../ui/RowActionsMenu";
import { useFlash } from "../ui/ToastProvider";
import { useSharedRowMenu } from "../ui/useSharedRowMenu";
import type { DataTableColumn, ListParams, TableRow } from "../table/columnTypes";
import { DataTable } from "../table/DataTable";
import { pageOfHeldRows } from "../table/heldRows";
import { getListPageSize } from "../table/pageSize";
import type { ListTableProps } from "../table/useListPage";

/** How a record is deleted: the question asked first, the call, and the toasts. */
export type RecordDeletion<Row extends TableRow> = {
  /** The question's title ("Delete work center"). */
  title: string;
  /** With a name the question is "Move <name> to the recycle bin?"; without, the title and `body`. */
  binName?: (row: Row) => string | null | undefined;
  body?: ReactNode | ((row: Row) => ReactNode);
  /** The question's confirming button; "Delete" unless given. */
  confirmLabel?: string;
  remove: (id: Row["id"]) => Promise<unknown>;
  /** The flash key and English text of the success toast. */
  done: { key: string; text: string };
  /** The failure toast's text when the service gives no message. */
  failed?: string;
};

/** A page of the service's list, whose paging, sort and search live in the page's address. */
export type PagedRecords<Row extends TableRow> = {
  rows: Row[];
  /** The list's query: its failure is shown above the table with "Retry". */
  query: Pick<QueryViewState<unknown>, "isError" | "isFetching" | "error" | "refetch">;
  table: ListTableProps;
  /** The key under which the table keeps the user's columns and page size. */
  pageKey: string;
};

/** What an empty list shows while nothing is searched: an icon, a title, a help text and a new-record button. */
export type RecordListEmptyState = { icon: string; title: string; description: string; newLabel: string };

type RecordListBase<Row extends TableRow> = {
  title?: ReactNode;
  subtitle?: ReactNode;
  /** Shown in the header before the button for a new record. */
  headerActions?: ReactNode;
  /** The text of the button that opens the dialog for a new record. */
  newLabel: string;
  /** Where the dialog for a new record is open when the address says so (a link can open it). */
  newInAddress?: { open: boolean; setOpen: (open: boolean) => void };
  columns: DataTableColumn<Row>[];
  /** The column whose cell opens the record's dialog. */
  opensEditor?: string;
  /** A record edited on a page of its own: "Edit" links there instead of opening the dialog. */
  editPage?: (row: Row) => { to: string; params: Record<string, string> };
  /** Actions of a row shown before "Edit". */
  leadingActions?: (row: Row) => RowAction[];
  /** Actions of a row shown between "Edit" and "Delete". */
  moreActions?: (row: Row) => RowAction[];
  /** The new/edit dialog of a record (null for a new one). */
  editor: (record: Row | null, close: () => void) => ReactNode;
  deletion: RecordDeletion<Row>;
  emptyMessage: string;
  emptyState?: RecordListEmptyState;
};

/** The records, held in full by the client, or a page of the service's list. */
export type RecordListProps<Row extends TableRow> = RecordListBase<Row> &
  ({ records: QueryViewState<Row[]>; paged?: never } | { paged: PagedRecords<Row>; records?: never });

/**
 * A page of records: the list on the shared table, a button for a new record, "Edit" and a
 * confirmed "Delete" on each row with a toast for the outcome, and the list's load failure with
 * "Retry". The records are either held in full (searched, sorted and paged in the client) or a
 * page of the service's list whose paging, sort and search the page keeps in its address.
 */
export function RecordList<Row extends TableRow>({
  title,
  subtitle,
  headerActions,
  newLabel,
  newInAddress,
  records,
  paged,
  columns,
  opensEditor,
  editPage,
  leadingActions,
  moreActions,
  editor,
  deletion,
  emptyMessage,
  emptyState,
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
            body: typeof deletion.body === "function" ? deletion.body(row) : deletion.body,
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

  const rowActions = (row: Row): RowAction[] => [
    ...(leadingActions?.(row) ?? []),
    {
      key: "edit",
      label: t("label.edit", "Edit"),
      icon: "fa-pen",
      inline: true,
      ...(editPage ? editPage(row) : { onClick: () => setEditing({ record: row }) }),
    },
    ...(moreActions?.(row) ?? []),
    {
      key: "delete",
      label: t("label.delete", "Delete"),
      icon: "fa-trash",
      danger: true,
      onClick: () => void askDelete(row),
    },
  ];
  // One menu for the list's rows: a row holds only its icon actions and the menu's button.
  const rowMenu = useSharedRowMenu<Row>({
    inline: (row) => splitRowActions(rowActions(row)).inline,
    menu: (row) => splitRowActions(rowActions(row)).menu,
  });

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
    { key: "actions", label: t("label.actions", "Actions"), render: rowMenu.cell },
  ];

  const openNew = () => (newInAddress ? newInAddress.setOpen(true) : setEditing({ record: null }));
  const close = () => {
    setEditing(null);
    if (newInAddress?.open) newInAddress.setOpen(false);
  };
  const open = newInAddress?.open ? { record: null } : editing;
  const empty = emptyState && {
    icon: <i className={`fas ${emptyState.icon} fs-1`} aria-hidden="true" />,
    title: emptyState.title,
    description: emptyState.description,
    action: <Button onClick={openNew}>{emptyState.newLabel}</Button>,
  };

  return (
    <div className="container-fluid py-3">
      <PageHeader
        title={title}
        subtitle={subtitle}
        actions={
          <>
            {headerActions}
            <Button onClick={openNew}>{newLabel}</Button>
          </>
        }
      />
      {paged !== undefined && (
        <>
          {paged.query.isError && paged.query.error !== null && (
            <QueryFailure
              error={paged.query.error}
              onRetry={() => void paged.query.refetch()}
              retrying={paged.query.isFetching === true}
            />
          )}
          <DataTable<Row>
            columns={shownColumns}
            rows={paged.rows}
            {...paged.table}
            pageKey={paged.pageKey}
            emptyMessage={emptyMessage}
            emptyState={empty}
          />
        </>
      )}
      {records !== undefined && (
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
                emptyState={empty}
              />
            );
          }}
        </QueryView>
      )}
      {rowMenu.menu}
      {/* A page may load its editor when it opens rather than with the list. */}
      {open !== null && <Suspense fallback={null}>{editor(open.record, close)}</Suspense>}
    </div>
  );
}
