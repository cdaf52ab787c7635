import { useQuery } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { ConfirmDialog } from "../../foundation/ui/ConfirmDialog";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import type { DataTableColumn, ListParams, TableRow } from "../../foundation/table/columnTypes";
import { DataTable } from "../../foundation/table/DataTable";
import {
  emailDesignsQuery,
  useDeleteEmailDesign,
  useDuplicateEmailDesign,
  type EmailDesignSummary,
} from "../api/emailDesigns";
import type { EmailDesignsSearch } from "../emailDesignsSearch";
import { NewEmailDesignModal } from "./NewEmailDesignModal";

type Row = TableRow & EmailDesignSummary;

export type EmailDesignsPageProps = { search: EmailDesignsSearch };

const editorPath = (id: string | number) => `/settings/email-design-editor/${String(id)}`;
const dash = (value: string | null | undefined) => (value ? value : "—");

/** The company's e-mail designs and templates. */
export function EmailDesignsPage({ search }: EmailDesignsPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const params = {
    page: search.page,
    pageSize: search.pageSize,
    sort: search.sort ?? "createdOn",
    direction: search.direction ?? "desc",
    search: search.search,
    locale: search.locale,
    designType: search.designType,
  };
  const list = useQuery(emailDesignsQuery(params));
  const duplicate = useDuplicateEmailDesign();
  const remove = useDeleteEmailDesign();
  const [creating, setCreating] = useState(0);
  const [deleting, setDeleting] = useState<Row | null>(null);
  const update = (change: Partial<EmailDesignsSearch>) =>
    void navigate({ to: ".", search: (previous: Record<string, unknown>) => ({ ...previous, ...change }) });
  const open = (id: string | number) => void navigate({ to: editorPath(id) });
  const typeName = (type: string | null | undefined) =>
    type === "design"
      ? t("label.design", "Design")
      : type === "template"
        ? t("label.template", "Template")
        : dash(type);
  const languageOptions = list.data?.languageOptions ?? [];

  const columns: DataTableColumn<Row>[] = [
    {
      key: "name",
      label: t("label.name", "Name"),
      sortable: true,
      render: (row) => (
        <a
          href={editorPath(row.id)}
          onClick={(event) => {
            event.preventDefault();
            open(row.id);
          }}
        >
          {dash(row.name)}
        </a>
      ),
    },
    {
      key: "designType",
      label: t("label.type", "Type"),
      sortable: true,
      render: (row) => typeName(row.designType),
    },
    { key: "themeName", label: t("label.based_on", "Based on"), render: (row) => dash(row.themeName) },
    { key: "createdBy", label: t("label.created_by", "Created by"), render: (row) => dash(row.createdBy) },
    {
      key: "createdOn",
      label: t("label.created_on", "Created on"),
      sortable: true,
      render: (row) => dash(row.createdOn),
    },
    {
      key: "actions",
      label: "",
      render: (row) => (
        <RowActionsMenu
          actions={[
            {
              key: "open",
              label: t("label.open", "Open"),
              inline: true,
              icon: "fa-pen",
              onClick: () => open(row.id),
            },
            {
              key: "duplicate",
              label: t("label.duplicate", "Duplicate"),
              icon: "fa-copy",
              disabled: duplicate.isPending && duplicate.variables === row.id,
              onClick: () =>
                duplicate.mutate(row.id, {
                  onSuccess: () =>
                    flash.success("email_design_duplicate_success", "Email design duplicated."),
                  onError: (error) =>
                    flash.toast.error(error.message || "Could not duplicate the email design."),
                }),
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

  const filtered = search.locale !== undefined || search.designType !== undefined || search.search !== "";
  return (
    <div className="container-fluid py-3">
      <DataTable<Row>
        columns={columns}
        rows={(list.data?.rows ?? []) as Row[]}
        pagination={list.data?.pagination ?? { page: search.page, pageSize: search.pageSize, total: 0 }}
        sortState={{ sort: params.sort, direction: params.direction }}
        search={search.search}
        onParamsChange={(params: ListParams) =>
          update({
            page: params.page,
            pageSize: params.pageSize,
            sort: params.sort,
            direction: params.direction,
            search: params.search,
          })
        }
        isLoading={list.isFetching}
        pageKey="email-designs"
        emptyMessage={
          filtered
            ? t(
                "label.no_email_designs_found_for_the_selected_",
                "No email designs found for the selected filters.",
              )
            : undefined
        }
        emptyState={
          filtered
            ? undefined
            : {
                icon: <i className="bi bi-palette fs-1" aria-hidden="true" />,
                title: t("label.no_email_designs_yet", "No email designs yet"),
                description: t(
                  "label.email_designs_empty_help",
                  "An email design is the frame around your messages: header, colours and footer. Start one to give your emails a consistent look.",
                ),
              }
        }
        toolbarEnd={
          <div className="d-flex gap-2">
            <select
              className="form-select form-select-sm w-auto"
              aria-label={t("label.all_languages", "All languages")}
              value={search.locale ?? ""}
              onChange={(event) => update({ locale: event.target.value || undefined, page: 1 })}
            >
              <option value="">{t("label.all_languages", "All languages")}</option>
              {languageOptions.map((option) => (
                <option key={option.value} value={option.value}>
                  {option.label}
                </option>
              ))}
            </select>
            <select
              className="form-select form-select-sm w-auto"
              aria-label={t("label.all_types", "All types")}
              value={search.designType ?? ""}
              onChange={(event) => update({ designType: event.target.value || undefined, page: 1 })}
            >
              <option value="">{t("label.all_types", "All types")}</option>
              <option value="design">{t("label.design", "Design")}</option>
              <option value="template">{t("label.template", "Template")}</option>
            </select>
            <button
              type="button"
              className="btn btn-sm btn-primary"
              onClick={() => setCreating((count) => count + 1)}
            >
              {t("label.add_design", "+ Add design")}
            </button>
          </div>
        }
      />
      {creating > 0 ? (
        <NewEmailDesignModal
          key={creating}
          show
          languageOptions={languageOptions}
          defaultLanguage={list.data?.locale ?? search.locale ?? "en"}
          onClose={() => setCreating(0)}
          onCreated={(design) => {
            flash.success("email_design_create_success", "Email design created.");
            setCreating(0);
            open(design.id);
          }}
        />
      ) : null}
      <ConfirmDialog
        show={deleting !== null}
        title={t("label.delete_email_design", "Delete email design")}
        confirmLabel={t("label.delete", "Delete")}
        variant="danger"
        processing={remove.isPending}
        onCancel={() => setDeleting(null)}
        onConfirm={() => {
          if (deleting === null) return;
          remove.mutate(deleting.id, {
            onSuccess: () => {
              flash.success("email_design_delete_success", "Email design deleted.");
              setDeleting(null);
            },
            onError: (error) => flash.toast.error(error.message || "Could not delete the email design."),
          });
        }}
      >
        Delete <strong>{deleting?.name}</strong>? This cannot be undone.
      </ConfirmDialog>
    </div>
  );
}
