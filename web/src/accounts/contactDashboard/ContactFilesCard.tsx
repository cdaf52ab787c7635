import { useQuery } from "@tanstack/react-query";
import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import {
  contactAttachmentsQuery,
  useDeleteContactAttachment,
  useUploadContactAttachment,
  type ContactAttachment,
} from "../api/contactDashboard";
import { fileSizeKb } from "../model/accountOverview";
import { openAttachment } from "../overview/AccountFilesPanel";

export type ContactFilesCardProps = { contactId: string };

/** The person's files: upload, open and remove. */
export function ContactFilesCard({ contactId }: ContactFilesCardProps) {
  const { t } = useTranslation();
  const confirm = useConfirm();
  const files = useQuery(contactAttachmentsQuery(contactId));
  const upload = useUploadContactAttachment(contactId);
  const remove = useDeleteContactAttachment(contactId);
  const chooser = useRef<HTMLInputElement>(null);
  const [failure, setFailure] = useState<string | null>(null);
  const rows = files.data ?? [];

  const onChosen = (file: File | undefined) => {
    if (chooser.current) chooser.current.value = "";
    if (file === undefined) return;
    setFailure(null);
    upload.mutate(file, {
      onError: (error) => setFailure(error.message || t("message.upload_failed_short", "Upload failed.")),
    });
  };
  const onRemove = async (attachmentId: string) => {
    const confirmed = await confirm({
      body: t("label.remove_attachment_confirm", "Remove this attachment?"),
      confirmLabel: t("label.remove", "Remove"),
      tone: "danger",
    });
    if (!confirmed) return;
    setFailure(null);
    remove.mutate(attachmentId, {
      onError: (error) => setFailure(error.message || t("message.delete_failed_short", "Delete failed.")),
    });
  };
  const open = (file: ContactAttachment) =>
    void openAttachment(file, file.originalFileName ?? file.name ?? "file").catch((error: unknown) =>
      setFailure(error instanceof Error ? error.message : String(error)),
    );

  return (
    <Card
      title={t("label.files_count", { count: rows.length, defaultValue: "{{count}} file(s)" })}
      actions={
        <>
          <input
            ref={chooser}
            type="file"
            className="d-none"
            aria-label={t("label.upload_file", "Upload file")}
            onChange={(event) => onChosen(event.target.files?.[0])}
          />
          <Button
            size="sm"
            variant="secondary"
            disabled={upload.isPending}
            onClick={() => chooser.current?.click()}
          >
            {upload.isPending ? t("label.uploading", "Uploading…") : t("label.upload_file", "Upload file")}
          </Button>
        </>
      }
    >
      {failure !== null && <Alert tone="error">{failure}</Alert>}
      {files.isError ? (
        <Alert tone="error">{files.error.message}</Alert>
      ) : !files.data ? (
        <div className="placeholder-glow">
          <span className="placeholder col-12" />
        </div>
      ) : rows.length === 0 ? (
        <p className="text-muted mb-0">{t("label.no_files_attached", "No files attached.")}</p>
      ) : (
        <table className="table table-sm mb-0">
          <thead>
            <tr>
              <th>{t("label.file", "File")}</th>
              <th>{t("label.size", "Size")}</th>
              <th>{t("label.uploaded", "Uploaded")}</th>
              <th>{t("label.by", "By")}</th>
              <th aria-label={t("label.actions", "Actions")} />
            </tr>
          </thead>
          <tbody>
            {rows.map((file) => (
              <tr key={file.id}>
                <td>
                  <button type="button" className="btn btn-link p-0 text-start" onClick={() => open(file)}>
                    {file.originalFileName || file.name || t("label.file_unnamed", "(file)")}
                  </button>
                </td>
                <td className="text-nowrap">{(file.fileSize ? fileSizeKb(file.fileSize) : null) ?? "—"}</td>
                <td className="text-nowrap">{file.createdOn || "—"}</td>
                <td>{file.uploaderName || "—"}</td>
                <td className="text-end">
                  <RowActionsMenu
                    actions={[
                      {
                        key: "remove",
                        label: t("label.remove", "Remove"),
                        icon: "fa-trash",
                        danger: true,
                        onClick: () => void onRemove(file.id),
                      },
                    ]}
                  />
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
    </Card>
  );
}
