import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { HeaderActions } from "../../../foundation/navigation/HeaderActions";
import { Alert } from "../../../foundation/ui/Badge";
import { ConfirmDialog } from "../../../foundation/ui/ConfirmDialog";
import { RowActionsMenu } from "../../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import {
  settingsListQuery,
  useDeleteSettingsRecord,
  type SettingsCollection,
  type SettingsList,
} from "../../api/documentSettings";
import type { TermRecord } from "../model/termForms";

type Text = [key: string, english: string];

export type RecordColumn = {
  key: string;
  label: ReactNode;
  className?: string;
  render: (record: TermRecord) => ReactNode;
};

export type RecordsListPageProps = {
  collection: SettingsCollection;
  listPath: "/settings/sequence-numbers" | "/settings/units" | "/settings/workflow-statuses";
  /** The field that names a record. */
  nameField: string;
  newLabel: string;
  columns: (list: SettingsList) => RecordColumn[];
  flags: (record: TermRecord) => ReactNode;
  emptyText: Text;
  /** Whether an empty list shows a table row (else a plain text). */
  emptyInTable: boolean;
  deleteTexts: { title: Text; flash: Text; fallback: string };
  /** Chooses the rows shown, and a bar above the table; absent: every row, no bar. */
  filter?: (list: SettingsList, newLink: ReactNode) => { rows: TermRecord[]; bar: ReactNode };
};

/** Every record of a collection in one plain table, with edit and delete. */
export function RecordsListPage({
  collection,
  listPath,
  nameField,
  newLabel,
  columns,
  flags,
  emptyText,
  emptyInTable,
  deleteTexts,
  filter,
}: RecordsListPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const list = useQuery(settingsListQuery(collection, null));
  const remove = useDeleteSettingsRecord(collection);
  const [deleting, setDeleting] = useState<TermRecord | null>(null);
  const newLink = (
    <Link className="btn btn-primary btn-sm" to={`${listPath}/create`}>
      {newLabel}
    </Link>
  );
  const nameOf = (record: TermRecord) => {
    const value = record[nameField];
    return typeof value === "string" ? value : "";
  };
  const editLink = (record: TermRecord) => ({
    to: `${listPath}/$id/edit`,
    params: { id: String(record.id) },
  });

  const table = (data: SettingsList) => {
    const shown = filter ? filter(data, newLink) : { rows: data.rows as TermRecord[], bar: null };
    const extra = columns(data);
    const width = extra.length + 3;
    return (
      <>
        {shown.bar}
        {shown.rows.length === 0 && !emptyInTable ? (
          <p className="text-body-secondary">{t(...emptyText)}</p>
        ) : (
          <div className="card">
            <table className="table table-hover align-middle mb-0 app-table">
              <thead className="table-light">
                <tr>
                  <th>{t("label.name", "Name")}</th>
                  {extra.map((column) => (
                    <th key={column.key} className={column.className}>
                      {column.label}
                    </th>
                  ))}
                  <th aria-hidden="true" />
                  <th aria-hidden="true" />
                </tr>
              </thead>
              <tbody>
                {shown.rows.length === 0 ? (
                  <tr>
                    <td colSpan={width} className="text-center text-body-secondary py-4">
                      {t(...emptyText)}
                    </td>
                  </tr>
                ) : (
                  shown.rows.map((record) => (
                    <tr key={String(record.id)}>
                      <td>
                        <Link {...editLink(record)}>{nameOf(record) || "—"}</Link>
                      </td>
                      {extra.map((column) => (
                        <td key={column.key} className={column.className}>
                          {column.render(record)}
                        </td>
                      ))}
                      <td>
                        <div className="d-flex flex-wrap gap-1">{flags(record)}</div>
                      </td>
                      <td className="text-end">
                        <RowActionsMenu
                          actions={[
                            {
                              key: "edit",
                              label: t("label.edit", "Edit"),
                              icon: "fa-pen",
                              inline: true,
                              ...editLink(record),
                            },
                            {
                              key: "delete",
                              label: t("label.delete", "Delete"),
                              icon: "fa-trash",
                              danger: true,
                              divider: true,
                              hidden: record.isSystem === true,
                              onClick: () => setDeleting(record),
                            },
                          ]}
                        />
                      </td>
                    </tr>
                  ))
                )}
              </tbody>
            </table>
          </div>
        )}
      </>
    );
  };

  return (
    <>
      {filter ? null : <HeaderActions>{newLink}</HeaderActions>}
      {list.isPending ? <p>{t("label.loading", "Loading…")}</p> : null}
      {list.isError ? <Alert tone="error">{list.error.message}</Alert> : null}
      {list.data ? table(list.data) : null}
      <ConfirmDialog
        show={deleting !== null}
        title={t(...deleteTexts.title)}
        confirmLabel={t("label.delete", "Delete")}
        variant="danger"
        processing={remove.isPending}
        onCancel={() => setDeleting(null)}
        onConfirm={() => {
          if (deleting === null) return;
          remove.mutate(deleting.id, {
            onSuccess: () => {
              flash.success(...deleteTexts.flash);
              setDeleting(null);
            },
            onError: (error) => flash.toast.error(error.message || deleteTexts.fallback),
          });
        }}
      >
        Remove <strong>{deleting === null ? "" : nameOf(deleting)}</strong>?
      </ConfirmDialog>
    </>
  );
}
