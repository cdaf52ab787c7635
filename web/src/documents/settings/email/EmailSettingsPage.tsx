import { useQuery } from "@tanstack/react-query";
import { Link, useNavigate, useSearch } from "@tanstack/react-router";
import { Suspense, useState } from "react";
import { useTranslation } from "react-i18next";
import { DataTable } from "../../../foundation/table/DataTable";
import type { DataTableColumn, ListParams, TableRow } from "../../../foundation/table/columnTypes";
import { Alert, Badge } from "../../../foundation/ui/Badge";
import { ConfirmDialog } from "../../../foundation/ui/ConfirmDialog";
import { RowActionsMenu } from "../../../foundation/ui/RowActionsMenu";
import { Select, type SelectOption } from "../../../foundation/ui/Select";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { emailSettingsQuery, useDeleteEmailSetting, type EmailSetting } from "../../api/emailSettings";
import { lazyNamed } from "../../../foundation/ui/lazyNamed";

// The template dialog (its rich text editor) is loaded when it opens, not with the list.
const EmailSettingDialog = lazyNamed(() => import("./EmailSettingDialog"), "EmailSettingDialog");

type Row = TableRow & EmailSetting;

/** The e-mail templates of documents, with the dialog that edits one open from the address. */
export function EmailSettingsPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const search = useSearch({ from: "/settings/email-settings/" });
  const params = {
    page: search.page,
    pageSize: search.pageSize,
    sort: search.sort ?? "documentType",
    direction: search.direction ?? "asc",
    search: search.search,
    documentType: search.documentType,
    languageCode: search.languageCode,
  };
  const list = useQuery(emailSettingsQuery(params));
  const remove = useDeleteEmailSetting();
  const [deleting, setDeleting] = useState<Row | null>(null);
  const update = (change: Record<string, unknown>) =>
    void navigate({ to: ".", search: (previous: Record<string, unknown>) => ({ ...previous, ...change }) });
  const openSetting = (id: string | number) => update({ edit: String(id), create: undefined });
  const openNew = () => update({ create: true, edit: undefined });
  const docTypeLabels = list.data?.docTypeLabels ?? {};
  const languages = list.data?.languageOptions ?? [];
  const languageChoices: SelectOption[] = [
    { value: "", label: t("label.all_languages", "All languages") },
    ...languages,
  ];
  const typeChoices: SelectOption[] = [
    { value: "", label: t("label.all_types", "All types") },
    ...Object.entries(docTypeLabels).map(([value, label]) => ({ value, label })),
  ];

  const columns: DataTableColumn<Row>[] = [
    {
      key: "name",
      label: t("label.name", "Name"),
      sortable: true,
      render: (row) => (
        <Link
          to="."
          search={(previous: Record<string, unknown>) => ({
            ...previous,
            edit: String(row.id),
            create: undefined,
          })}
        >
          {row.name || "—"}
        </Link>
      ),
    },
    {
      key: "documentType",
      label: t("label.document_type", "Document type"),
      sortable: true,
      render: (row) => <small>{docTypeLabels[row.documentType] ?? row.documentType}</small>,
    },
    {
      key: "languageCode",
      label: t("label.language", "Language"),
      render: (row) => (
        <small>
          {languages.find((language) => language.value === row.languageCode)?.label ?? row.languageCode}
        </small>
      ),
    },
    {
      key: "subject",
      label: t("label.subject", "Subject"),
      render: (row) => <small className="text-body-secondary">{row.subject}</small>,
    },
    {
      key: "isDefault",
      label: t("label.default", "Default"),
      render: (row) => (row.isDefault ? <Badge tone="success">{t("label.default", "Default")}</Badge> : null),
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
              inline: true,
              onClick: () => openSetting(row.id),
            },
            {
              key: "delete",
              label: t("label.delete", "Delete"),
              icon: "fa-trash",
              danger: true,
              divider: true,
              hidden: row.isSystem,
              onClick: () => setDeleting(row),
            },
          ]}
        />
      ),
    },
  ];

  return (
    <>
      {list.isError ? (
        <Alert tone="error" className="mb-3">
          {list.error.message}
        </Alert>
      ) : null}
      <DataTable<Row>
        columns={columns}
        rows={(list.data?.rows ?? []) as Row[]}
        pagination={list.data?.pagination ?? { page: 1, pageSize: 25, total: 0 }}
        sortState={list.data?.sortState ?? { sort: params.sort, direction: params.direction }}
        search={list.data?.search ?? search.search}
        isLoading={list.isFetching}
        pageKey="email-settings"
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
          <div className="d-flex align-items-center gap-2 ms-auto">
            <Select
              size="sm"
              isClearable={false}
              aria-label={t("label.language", "Language")}
              options={languageChoices}
              value={languageChoices.find((choice) => choice.value === search.languageCode) ?? null}
              onChange={(choice) => update({ languageCode: choice?.value ?? "", page: 1 })}
            />
            <Select
              size="sm"
              isClearable={false}
              aria-label={t("label.document_type", "Document type")}
              options={typeChoices}
              value={typeChoices.find((choice) => choice.value === search.documentType) ?? null}
              onChange={(choice) => update({ documentType: choice?.value ?? "", page: 1 })}
            />
            <button type="button" className="btn btn-sm btn-primary text-nowrap" onClick={openNew}>
              {t("label.new_template", "+ New template")}
            </button>
          </div>
        }
        emptyMessage={t("label.no_email_templates_yet", "No email templates yet.")}
        emptyState={
          search.search !== "" || search.documentType !== "" || search.languageCode !== ""
            ? undefined
            : {
                icon: <i className="fas fa-at fs-1" aria-hidden="true" />,
                title: t("label.no_email_settings_yet", "No email settings yet"),
                description: t(
                  "label.email_settings_empty_help",
                  "This is the wording used when a document is emailed — subject and body per document type, so you are not retyping it.",
                ),
                action: (
                  <button type="button" className="btn btn-primary" onClick={openNew}>
                    {t("label.new_email_setting", "New email setting")}
                  </button>
                ),
              }
        }
      />
      <ConfirmDialog
        show={deleting !== null}
        title={t("label.delete_email_template", "Delete email template")}
        confirmLabel={t("label.delete", "Delete")}
        variant="danger"
        processing={remove.isPending}
        onCancel={() => setDeleting(null)}
        onConfirm={() => {
          if (deleting === null) return;
          remove.mutate(deleting.id, {
            onSuccess: () => {
              flash.success("email_setting_delete_success", "Email template deleted.");
              setDeleting(null);
            },
            onError: (error) => flash.toast.error(error.message || "Could not delete the email template."),
          });
        }}
      >
        {t("label.delete_this_email_template", "Delete this email template?")}
      </ConfirmDialog>
      {search.edit !== undefined || search.create === true ? (
        <Suspense fallback={null}>
          <EmailSettingDialog
            id={search.edit ?? null}
            onClose={() => update({ edit: undefined, create: undefined })}
          />
        </Suspense>
      ) : null}
    </>
  );
}
