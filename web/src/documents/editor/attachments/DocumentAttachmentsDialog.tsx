import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useEffect, useState } from "react";
import { useDropzone } from "react-dropzone";
import { useTranslation } from "react-i18next";
import { openSafeLink } from "../../../foundation/safety/openSafeLink";
import { Alert } from "../../../foundation/ui/Badge";
import { classNames } from "../../../foundation/ui/Button";
import { downloadFile } from "../../../foundation/ui/downloadFile";
import { Modal } from "../../../foundation/ui/Modal";
import { recordRoot } from "../../../foundation/api/recordKeys";
import {
  attachmentKeys,
  attachmentsQuery,
  deleteAttachment,
  uploadAttachment,
  type DocumentAttachment,
} from "../../api/attachments";
import { attachmentIcon, isServiceDownload } from "./attachmentTypeIcons";
import "./attachments.css";

export type DocumentAttachmentsDialogProps = {
  documentType: string;
  documentId: string;
  onClose: () => void;
};

const MAX_FILES = 10;

type Upload = {
  key: string;
  file: File;
  preview: string | null;
  state: "sending" | "done" | "failed";
  error?: string;
};

function AttachmentRow({
  file,
  deleting,
  onDelete,
}: {
  file: DocumentAttachment;
  deleting: boolean;
  onDelete: () => void;
}) {
  const { t } = useTranslation();
  const { icon, color } = attachmentIcon(file.type);
  const open = () => {
    if (isServiceDownload(file.downloadUrl))
      void downloadFile(file.downloadUrl, file.originalName).catch(() => {});
    else void openSafeLink(file.downloadUrl);
  };
  return (
    <li className="qv-attachment">
      <i className={classNames("fas fa-fw", icon, color)} aria-hidden="true" />
      <a
        href={file.downloadUrl}
        target="_blank"
        rel="noopener noreferrer"
        className="qv-attachment__name"
        onClick={(event) => {
          event.preventDefault();
          open();
        }}
      >
        {file.originalName}
      </a>
      <button
        type="button"
        className="btn btn-sm btn-ghost text-danger"
        aria-label={`${t("label.delete", { defaultValue: "Delete" })} ${file.originalName}`}
        disabled={deleting}
        onClick={onDelete}
      >
        {deleting ? (
          <span className="spinner-border spinner-border-sm" aria-hidden="true" />
        ) : (
          <i className="fas fa-trash" aria-hidden="true" />
        )}
      </button>
    </li>
  );
}

/** The files of a saved document: drop or browse to upload, open, delete. */
export function DocumentAttachmentsDialog({
  documentType,
  documentId,
  onClose,
}: DocumentAttachmentsDialogProps) {
  const { t } = useTranslation();
  const queryClient = useQueryClient();
  const listKey = attachmentKeys.list(documentType, documentId);
  const list = useQuery(attachmentsQuery(documentType, documentId));
  const [uploads, setUploads] = useState<Upload[]>([]);
  const [deleting, setDeleting] = useState<ReadonlySet<string>>(new Set());
  const [deleteError, setDeleteError] = useState<string | null>(null);

  useEffect(
    () => () => {
      for (const upload of uploads) if (upload.preview) URL.revokeObjectURL(upload.preview);
    },
    // Previews are released once, when the dialog goes.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [],
  );

  function patchUpload(key: string, change: Partial<Upload>) {
    setUploads((current) =>
      current.map((upload) => (upload.key === key ? { ...upload, ...change } : upload)),
    );
  }

  async function send(upload: Upload) {
    try {
      await uploadAttachment(documentType, documentId, upload.file);
      patchUpload(upload.key, { state: "done" });
    } catch (error) {
      patchUpload(upload.key, { state: "failed", error: error instanceof Error ? error.message : "" });
    }
    await queryClient.invalidateQueries({ queryKey: recordRoot("documents", documentId) });
  }

  const dropzone = useDropzone({
    multiple: true,
    maxFiles: MAX_FILES,
    onDrop: (accepted) => {
      const added = accepted.slice(0, MAX_FILES).map((file, index) => ({
        key: `${Date.now()}-${index}-${file.name}`,
        file,
        preview: file.type.startsWith("image/") ? URL.createObjectURL(file) : null,
        state: "sending" as const,
      }));
      setUploads((current) => [...current, ...added]);
      for (const upload of added) void send(upload);
    },
  });

  async function remove(file: DocumentAttachment) {
    setDeleting((current) => new Set(current).add(file.name));
    setDeleteError(null);
    try {
      await deleteAttachment(documentType, documentId, file.name);
      queryClient.setQueryData<DocumentAttachment[]>(listKey, (current) =>
        (current ?? []).filter((candidate) => candidate.name !== file.name),
      );
      void queryClient.invalidateQueries({ queryKey: recordRoot("documents", documentId) });
    } catch (error) {
      setDeleteError(
        error instanceof Error && error.message
          ? error.message
          : t("label.attachment_delete_failed", { defaultValue: "Could not delete the file." }),
      );
    } finally {
      setDeleting((current) => {
        const next = new Set(current);
        next.delete(file.name);
        return next;
      });
    }
  }

  const files = list.data ?? [];
  return (
    <Modal
      show
      onHide={onClose}
      size="lg"
      dialogClassName="modal-dialog-scrollable"
      title={
        <>
          <i className="fas fa-paperclip" aria-hidden="true" />{" "}
          {t("label.attachments", { defaultValue: "Attachments" })}
        </>
      }
    >
      <div
        {...dropzone.getRootProps({
          className: classNames("qv-dropzone", dropzone.isDragActive && "is-active"),
        })}
      >
        <input {...dropzone.getInputProps({ name: "file" })} data-testid="attachment-input" />
        <span>
          Drop files here or{" "}
          <button type="button" className="btn btn-link p-0 align-baseline" onClick={dropzone.open}>
            Browse
          </button>
        </span>
      </div>
      {uploads.length > 0 && (
        <ul className="qv-upload-list">
          {uploads.map((upload) => (
            <li key={upload.key} className={classNames("qv-upload", `is-${upload.state}`)}>
              {upload.preview ? (
                <img src={upload.preview} alt="" className="qv-upload__preview" />
              ) : (
                <i className="fas fa-file fa-fw" aria-hidden="true" />
              )}
              <span className="qv-upload__name">{upload.file.name}</span>
              {upload.state === "sending" && (
                <span className="spinner-border spinner-border-sm" aria-hidden="true" />
              )}
              {upload.state === "done" && <i className="fas fa-check text-success" aria-hidden="true" />}
              {upload.state === "failed" && <span className="text-danger small">{upload.error}</span>}
            </li>
          ))}
        </ul>
      )}
      {deleteError && <Alert tone="error">{deleteError}</Alert>}
      {list.isPending ? (
        <p className="text-body-secondary">{t("label.loading", { defaultValue: "Loading…" })}</p>
      ) : list.isError ? (
        <Alert tone="error">{list.error.message}</Alert>
      ) : files.length === 0 ? (
        <p className="text-body-secondary">
          {t("label.no_attachments_yet", { defaultValue: "No attachments yet." })}
        </p>
      ) : (
        <ul className="qv-attachment-list">
          {files.map((file) => (
            <AttachmentRow
              key={file.name}
              file={file}
              deleting={deleting.has(file.name)}
              onDelete={() => void remove(file)}
            />
          ))}
        </ul>
      )}
    </Modal>
  );
}
