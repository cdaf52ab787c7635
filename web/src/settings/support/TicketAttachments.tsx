import { useQuery } from "@tanstack/react-query";
import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { openSafeLink } from "../../foundation/safety/openSafeLink";
import { toServiceUrl } from "../../foundation/safety/serviceUrl";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { attachmentsQuery, useRemoveAttachment, useUploadAttachment } from "../api/support";
import { attachmentIcon, formatFileSize } from "../model/supportFiles";

/** A ticket's attached files: upload, open and remove. */
export function TicketAttachments({ ticketId }: { ticketId: string }) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const files = useQuery(attachmentsQuery(ticketId));
  const upload = useUploadAttachment(ticketId);
  const remove = useRemoveAttachment(ticketId);
  const picker = useRef<HTMLInputElement>(null);
  const [failure, setFailure] = useState<string | null>(null);

  const onPicked = (file: File | undefined) => {
    if (picker.current) picker.current.value = "";
    if (!file) return;
    setFailure(null);
    upload.mutate(file, {
      onSuccess: () => flash.success("attachment_upload_success", "Attachment uploaded."),
      onError: (error) => setFailure(error.message),
    });
  };
  const askRemove = async (id: string | number) => {
    const yes = await confirm({
      body: t("label.remove_attachment_confirm", { defaultValue: "Remove this attachment?" }),
      confirmLabel: t("label.remove", { defaultValue: "Remove" }),
      tone: "danger",
    });
    if (!yes) return;
    setFailure(null);
    remove.mutate(id, {
      onSuccess: () => flash.success("attachment_delete_success", "Attachment removed."),
      onError: (error) => setFailure(error.message),
    });
  };

  let list;
  if (files.error) list = <Alert tone="error">{files.error.message}</Alert>;
  else if (!files.data) list = <p>{t("label.loading", { defaultValue: "Loading…" })}</p>;
  else if (files.data.length === 0)
    list = (
      <p className="text-muted">{t("label.no_attachments_yet", { defaultValue: "No attachments yet." })}</p>
    );
  else
    list = (
      <ul className="list-group">
        {files.data.map((file) => (
          <li key={file.id} className="list-group-item d-flex align-items-center gap-2">
            <i
              className={`fas ${attachmentIcon(file.originalFileName, file.mimeType)} text-muted`}
              aria-hidden="true"
            />
            <button
              type="button"
              className="btn btn-link p-0 text-start text-break"
              onClick={() =>
                void openSafeLink(toServiceUrl(file.downloadUrl), { schemes: ["https", "http"] })
              }
            >
              {file.originalFileName}
            </button>
            <span className="small text-muted">{formatFileSize(file.fileSize)}</span>
            <span className="small text-muted d-none d-md-inline">
              {file.createdOn ? formatDate(file.createdOn) : ""}
            </span>
            <button
              type="button"
              className="btn btn-sm btn-outline-danger ms-auto"
              title={t("label.remove", { defaultValue: "Remove" })}
              aria-label={`${t("label.remove", { defaultValue: "Remove" })} ${file.originalFileName}`}
              onClick={() => void askRemove(file.id)}
            >
              <i className="fas fa-trash" aria-hidden="true" />
            </button>
          </li>
        ))}
      </ul>
    );

  return (
    <section className="mt-4">
      <div className="d-flex align-items-center mb-2">
        <h2 className="h6 mb-0 me-auto">{t("label.attachments", { defaultValue: "Attachments" })}</h2>
        <input
          ref={picker}
          type="file"
          className="d-none"
          data-testid="attachment-picker"
          onChange={(event) => onPicked(event.target.files?.[0])}
        />
        <Button
          size="sm"
          variant="secondary"
          disabled={upload.isPending}
          onClick={() => picker.current?.click()}
        >
          {upload.isPending ? (
            <>
              <span className="spinner-border spinner-border-sm me-1" aria-hidden="true" />
              {t("label.uploading", { defaultValue: "Uploading…" })}
            </>
          ) : (
            t("label.upload_file", { defaultValue: "Upload file" })
          )}
        </Button>
      </div>
      {failure !== null ? <Alert tone="error">{failure}</Alert> : null}
      {list}
    </section>
  );
}
