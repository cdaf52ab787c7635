import { useQuery } from "@tanstack/react-query";
import { Link, useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import type { SearchOutput } from "../../../foundation/format/searchSchema";
import { PageHeader } from "../../../foundation/navigation/PageHeader";
import { DataTable } from "../../../foundation/table/DataTable";
import type { DataTableColumn, ListParams, TableRow } from "../../../foundation/table/columnTypes";
import { Alert, Badge } from "../../../foundation/ui/Badge";
import { ConfirmDialog } from "../../../foundation/ui/ConfirmDialog";
import { RowActionsMenu } from "../../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { settingsListQuery, useDeleteSettingsRecord } from "../../api/documentSettings";
import type { termsListSearch } from "../../documentSearch";
import type { TermRecord } from "../model/termForms";
import { useTermTypeLabel } from "./useTermTypeLabel";
import type { TermKind } from "./termKinds";

type Row = TableRow & TermRecord;

export type TermsListSearch = SearchOutput<typeof termsListSearch.shape>;

export type TermsListPageProps = { kind: TermKind; search: TermsListSearch };

const dash = (value: unknown) =>
  value === null || value === undefined || value === "" ? "—" : String(value as string | number);

/** The list of one kind of term: filter buttons by type, the table, and delete. */
export function TermsListPage({ kind, search }: TermsListPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const params = {
    page: search.page,
    pageSize: search.pageSize,
    sort: search.sort ?? "name",
    direction: search.direction ?? "asc",
    search: search.search,
    documentType: search.documentType,
  };
  const list = useQuery(settingsListQuery(kind.collection, params));
  const remove = useDeleteSettingsRecord(kind.collection);
  const [deleting, setDeleting] = useState<Row | null>(null);
  const documentTerms = kind.kind === "document";
  const typeLabel = useTermTypeLabel(documentTerms ? (list.data?.docTypeLabels ?? {}) : null);
  const editLink = (row: Row) => ({ to: `${kind.listPath}/$id/edit`, params: { id: String(row.id) } });
  const update = (change: Record<string, unknown>) =>
    void navigate({ to: ".", search: (previous: Record<string, unknown>) => ({ ...previous, ...change }) });
  const filterTypes = documentTerms
    ? Object.keys(list.data?.docTypeLabels ?? {})
    : (list.data?.documentTypes ?? []);

  const columns: DataTableColumn<Row>[] = [
    {
      key: "name",
      label: t("label.name", "Name"),
      sortable: true,
      render: (row) => <Link {...editLink(row)}>{dash(row.name)}</Link>,
    },
    {
      key: "documentType",
      label: documentTerms ? t("label.type", "Type") : t("label.document_type", "Document type"),
      sortable: true,
      render: (row) => (
        <span className="text-body-secondary">{typeLabel(String(row.documentType ?? ""))}</span>
      ),
    },
    {
      key: "languageCode",
      label: t("label.language", "Language"),
      render: (row) =>
        documentTerms ? (
          <span className="badge text-bg-light">{String(row.languageCode ?? "")}</span>
        ) : (
          <span className="text-body-secondary">{String(row.languageCode ?? "").toUpperCase()}</span>
        ),
    },
    ...(kind.kind === "payment"
      ? [
          {
            key: "daysDiscount",
            label: t("label.days", "Days"),
            cellClassName: "text-end",
            headerClassName: "text-end",
            render: (row: Row) => dash(row.daysDiscount),
          },
          {
            key: "discount",
            label: t("label.discount", "Discount %"),
            cellClassName: "text-end",
            headerClassName: "text-end",
            render: (row: Row) =>
              row.discount === null || row.discount === undefined ? "—" : `${dash(row.discount)}%`,
          },
        ]
      : []),
    ...(documentTerms
      ? [
          {
            key: "daysExpiry",
            label: t("label.expiry_days", "Expiry (days)"),
            render: (row: Row) => dash(row.daysExpiry),
          },
        ]
      : []),
    {
      key: "flags",
      label: "",
      render: (row) => (
        <div className="d-flex gap-1">
          {row.isDefault ? <Badge tone="success">default</Badge> : null}
          {documentTerms && row.showDocumentTermText === true ? <Badge tone="primary">shown</Badge> : null}
          {row.isSystem ? <Badge>system</Badge> : null}
        </div>
      ),
    },
    {
      key: "actions",
      label: "",
      render: (row) => (
        <RowActionsMenu
          actions={[
            { key: "edit", label: t("label.edit", "Edit"), icon: "fa-pen", inline: true, ...editLink(row) },
            {
              key: "delete",
              label: t("label.delete", "Delete"),
              icon: "fa-trash",
              danger: true,
              divider: true,
              hidden: row.isSystem === true,
              onClick: () => setDeleting(row),
            },
          ]}
        />
      ),
    },
  ];

  const filterButton = (type: string, label: string) => (
    <button
      key={type || "all"}
      type="button"
      className={`btn btn-sm ${search.documentType === type ? "btn-secondary" : "btn-outline-secondary"}`}
      onClick={() => update({ documentType: type, page: 1 })}
    >
      {label}
    </button>
  );

  return (
    <>
      <PageHeader
        actions={
          <Link className="btn btn-primary" to={`${kind.listPath}/create`}>
            {kind.newButton}
          </Link>
        }
      />
      {list.isError ? <Alert tone="error">{list.error.message}</Alert> : null}
      <DataTable<Row>
        columns={columns}
        rows={(list.data?.rows ?? []) as Row[]}
        pagination={list.data?.pagination ?? { page: 1, pageSize: 25, total: 0 }}
        sortState={list.data?.sortState ?? { sort: params.sort, direction: params.direction }}
        search={list.data?.search ?? search.search}
        isLoading={list.isFetching}
        pageKey={kind.collection.listKey}
        onParamsChange={(next: ListParams) =>
          update({
            page: next.page,
            pageSize: next.pageSize,
            sort: next.sort,
            direction: next.direction,
            search: next.search,
          })
        }
        toolbarEnd={
          <div className="btn-group" role="group" aria-label={t("label.document_type", "Document type")}>
            {filterButton("", t("label.all", "All"))}
            {filterTypes.map((type) => filterButton(type, typeLabel(type)))}
          </div>
        }
        emptyMessage={t(...kind.notFound)}
        emptyState={
          search.search !== "" || search.documentType !== ""
            ? undefined
            : {
                icon: <i className={`fas ${kind.emptyIcon} fs-1`} aria-hidden="true" />,
                title: t(...kind.emptyTitle),
                description: t(...kind.emptyHelp),
                action: (
                  <Link className="btn btn-primary" to={`${kind.listPath}/create`}>
                    {t(...kind.emptyAction)}
                  </Link>
                ),
              }
        }
      />
      <ConfirmDialog
        show={deleting !== null}
        title={t(...kind.deleteTitle)}
        confirmLabel={t("label.delete", "Delete")}
        variant="danger"
        processing={remove.isPending}
        onCancel={() => setDeleting(null)}
        onConfirm={() => {
          if (deleting === null) return;
          remove.mutate(deleting.id, {
            onSuccess: () => {
              flash.success(...kind.deleteFlash);
              setDeleting(null);
            },
            onError: (error) => flash.toast.error(error.message || kind.deleteFallback),
          });
        }}
      >
        {kind.deleteBody[0]}
        <strong>{String(deleting?.name ?? "")}</strong>
        {kind.deleteBody[1]}
      </ConfirmDialog>
    </>
  );
}
