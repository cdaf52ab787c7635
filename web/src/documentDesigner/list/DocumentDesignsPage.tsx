import { useQuery } from "@tanstack/react-query";
import { Link, useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { ConfirmDialog } from "../../foundation/ui/ConfirmDialog";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { TipIcon } from "../../foundation/ui/TipIcon";
import { useFlash } from "../../foundation/ui/ToastProvider";
import {
  documentDesignsQuery,
  useDeleteDocumentDesign,
  useDuplicateDocumentDesign,
  useSetDefaultDocumentDesign,
} from "../api/documentDesigns";
import type { DocumentDesign } from "../model/designFormat";
import { NewDocumentDesignModal } from "./NewDocumentDesignModal";

const dash = (value: string | null | undefined) => (value ? value : "—");

/** The company's document layouts at /settings/document-designs. */
export function DocumentDesignsPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const list = useQuery(documentDesignsQuery());
  const duplicate = useDuplicateDocumentDesign();
  const setDefault = useSetDefaultDocumentDesign();
  const remove = useDeleteDocumentDesign();
  const [creating, setCreating] = useState(0);
  const [deleting, setDeleting] = useState<DocumentDesign | null>(null);

  const open = (designId: string | number) =>
    void navigate({ to: "/settings/document-design-editor/$id", params: { id: String(designId) } });
  const addButton = (
    <button type="button" className="btn btn-primary" onClick={() => setCreating((count) => count + 1)}>
      + Add layout
    </button>
  );

  let body;
  if (list.isPending) {
    body = <p className="text-body-secondary">{t("label.loading", "Loading…")}</p>;
  } else if (list.isError) {
    body = (
      <div className="alert alert-danger" role="alert">
        {list.error.message}
      </div>
    );
  } else if (list.data.length === 0) {
    body = (
      <div className="text-center text-body-secondary py-5">
        <p>{t("label.no_designs_found", "No designs found.")}</p>
        {addButton}
      </div>
    );
  } else {
    body = (
      <div className="card">
        <table className="table table-hover align-middle mb-0">
          <thead>
            <tr>
              <th>{t("label.name", "Name")}</th>
              <th>{t("label.created_by", "Created by")}</th>
              <th>{t("label.created_on", "Created on")}</th>
              <th>{t("label.modified_on", "Modified on")}</th>
              <th aria-label={t("label.status", "Status")} />
              <th className="text-end">{t("label.actions", "Actions")}</th>
            </tr>
          </thead>
          <tbody>
            {list.data.map((design) => (
              <tr key={design.id} data-design-id={design.id}>
                <td>
                  <Link to="/settings/document-design-editor/$id" params={{ id: String(design.id) }}>
                    {dash(design.name)}
                  </Link>
                </td>
                <td>{dash(design.createdBy)}</td>
                <td className="text-nowrap">{dash(design.createdOn)}</td>
                <td className="text-nowrap">{dash(design.modifiedOn)}</td>
                <td className="text-nowrap">
                  {design.isDefault ? (
                    <span className="badge text-bg-primary">
                      default
                      <TipIcon tip="is_default_document_design" className="ms-1" />
                    </span>
                  ) : null}
                  {design.isSystem ? <span className="badge text-bg-secondary ms-1">system</span> : null}
                </td>
                <td className="text-end">
                  <RowActionsMenu
                    actions={[
                      {
                        key: "open",
                        label: t("label.open", "Open"),
                        icon: "fa-pen",
                        inline: true,
                        onClick: () => open(design.id),
                      },
                      {
                        key: "setDefault",
                        label: t("label.set_default", "Set default"),
                        icon: "fa-star",
                        hidden: design.isDefault,
                        disabled: setDefault.isPending && setDefault.variables === design.id,
                        onClick: () =>
                          setDefault.mutate(design.id, {
                            onSuccess: () =>
                              flash.success("document_design_default_success", "Default updated."),
                            onError: (error) =>
                              flash.toast.error(error.message || "Could not set the default layout."),
                          }),
                      },
                      {
                        key: "duplicate",
                        label: t("label.duplicate", "Duplicate"),
                        icon: "fa-copy",
                        disabled: duplicate.isPending && duplicate.variables === design.id,
                        onClick: () =>
                          duplicate.mutate(design.id, {
                            onSuccess: () =>
                              flash.success("create_duplicate_success", "Successfully duplicated."),
                            onError: (error) =>
                              flash.toast.error(error.message || "Could not duplicate the layout."),
                          }),
                      },
                      {
                        key: "delete",
                        label: t("label.delete", "Delete"),
                        icon: "fa-trash",
                        danger: true,
                        divider: true,
                        hidden: design.isSystem,
                        onClick: () => setDeleting(design),
                      },
                    ]}
                  />
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
    );
  }

  return (
    <div className="container-fluid py-3">
      <div className="d-flex justify-content-end mb-3">{addButton}</div>
      {body}
      {creating > 0 ? (
        <NewDocumentDesignModal
          key={creating}
          onClose={() => setCreating(0)}
          onCreated={(designId) => {
            flash.success("design_create_success", "Design created.");
            setCreating(0);
            open(designId);
          }}
        />
      ) : null}
      <ConfirmDialog
        show={deleting !== null}
        title={t("label.delete_design", "Delete design")}
        confirmLabel={t("label.delete", "Delete")}
        variant="danger"
        processing={remove.isPending}
        onCancel={() => setDeleting(null)}
        onConfirm={() => {
          if (deleting === null) return;
          remove.mutate(deleting.id, {
            onSuccess: () => {
              flash.success("design_delete_success", "Design deleted.");
              setDeleting(null);
            },
            onError: (error) => flash.toast.error(error.message || "Could not delete the layout."),
          });
        }}
      >
        Delete <strong>{deleting?.name}</strong>? This cannot be undone.
      </ConfirmDialog>
    </div>
  );
}
