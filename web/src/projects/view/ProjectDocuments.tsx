import { useQuery } from "@tanstack/react-query";
import { useRef } from "react";
import { useTranslation } from "react-i18next";
import { isSitePath, safeHref } from "../../foundation/safety/links";
import { openSafeLink } from "../../foundation/safety/openSafeLink";
import { toServiceUrl } from "../../foundation/safety/serviceUrl";
import { Alert } from "../../foundation/ui/Badge";
import { QueryView } from "../../foundation/ui/QueryView";
import { Button } from "../../foundation/ui/Button";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../foundation/ui/ToastProvider";
import {
  projectDocumentsQuery,
  useDeleteDocument,
  useUploadDocument,
  type ProjectDocument,
} from "../api/projectView";

export type ProjectDocumentsProps = { projectId: string };

/** The address a document opens at: a service path on the service's origin, another address as it is. */
const documentAddress = (url: string | null) => (url !== null && isSitePath(url) ? toServiceUrl(url) : url);

/** The project's uploaded documents: upload, open and delete. */
export function ProjectDocuments({ projectId }: ProjectDocumentsProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const documents = useQuery(projectDocumentsQuery(projectId));
  const upload = useUploadDocument(projectId);
  const remove = useDeleteDocument(projectId);
  const picker = useRef<HTMLInputElement>(null);

  const deleteDocument = async (document: ProjectDocument) => {
    const confirmed = await confirm({
      title: t("label.delete_document", "Delete document?"),
      tone: "danger",
      confirmLabel: t("label.delete", "Delete"),
      body: t("label.delete_document_body", "This document will be removed."),
    });
    if (!confirmed) return;
    remove.mutate(document.id, {
      onSuccess: () => flash.success("project_document_delete_success", "Document deleted."),
      onError: (error) => flash.toast.error(error.message || "Could not delete the document."),
    });
  };

  return (
    <div className="card">
      <div className="card-header small d-flex align-items-center">
        <span className="me-auto">{t("label.documents", "Documents")}</span>
        <input
          ref={picker}
          type="file"
          className="d-none"
          aria-label={t("label.upload", "Upload")}
          onChange={(event) => {
            const file = event.target.files?.[0];
            // Cleared at once, so that choosing the same file again uploads it again.
            event.target.value = "";
            if (!file) return;
            upload.mutate(file, {
              onSuccess: () => flash.success("project_document_upload_success", "Document uploaded."),
            });
          }}
        />
        <Button size="sm" variant="soft" disabled={upload.isPending} onClick={() => picker.current?.click()}>
          {upload.isPending ? t("label.uploading", "Uploading…") : t("label.upload", "Upload")}
        </Button>
      </div>
      <div className="card-body">
        {upload.isError ? <Alert tone="error">{upload.error.message || "Upload failed"}</Alert> : null}
        <QueryView
          query={documents}
          isEmpty={(list) => list.length === 0}
          empty={<p className="text-muted mb-0">{t("label.no_documents_yet", "No documents yet.")}</p>}
        >
          {(list) =>
            list.map((document) => {
              const address = documentAddress(document.downloadUrl);
              const label =
                document.originalFileName || document.name || t("label.file_placeholder", "(file)");
              return (
                <div key={document.id} className="d-flex align-items-center gap-2 border-bottom py-1">
                  <a
                    href={safeHref(address) ?? undefined}
                    target="_blank"
                    rel="noopener noreferrer"
                    className="me-auto text-break"
                    onClick={(event) => {
                      event.preventDefault();
                      void openSafeLink(address);
                    }}
                  >
                    {label}
                  </a>
                  <span className="small text-muted">{document.createdOn}</span>
                  <button
                    type="button"
                    className="btn btn-link btn-sm p-0 text-danger"
                    onClick={() => void deleteDocument(document)}
                  >
                    {t("label.delete", "Delete")}
                  </button>
                </div>
              );
            })
          }
        </QueryView>
      </div>
    </div>
  );
}
