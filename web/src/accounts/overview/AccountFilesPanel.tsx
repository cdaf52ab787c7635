import { useQuery } from "@tanstack/react-query";
import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { openSafeLink } from "../../foundation/safety/openSafeLink";
import { serviceOrigin, toServiceUrl } from "../../foundation/safety/serviceUrl";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { downloadFile } from "../../foundation/ui/downloadFile";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import {
  accountAttachmentsQuery,
  useDeleteAttachment,
  useUploadAttachment,
  type AccountAttachment,
} from "../api/accountOverview";
import { fileSizeKb } from "../model/accountOverview";

export type AccountFilesPanelProps = { accountId: string };

/**
 * Fetches a file of the service with the session, or opens any other address outside the
 * app, so that a download never navigates the app's own window away.
 */
export async function openAttachment(attachment: AccountAttachment, fallbackName: string): Promise<void> {
  const address = toServiceUrl(attachment.downloadUrl);
  if (address === null) return;
  if (new URL(address).origin === new URL(serviceOrigin()).origin) {
    await downloadFile(address, fallbackName);
  } else {
    await openSafeLink(address);
  }
}

/** The account's files: upload, download and remove. */
export function AccountFilesPanel({ accountId }: AccountFilesPanelProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const files = useQuery(accountAttachmentsQuery(accountId));
  const upload = useUploadAttachment(accountId);
  const remove = useDeleteAttachment(accountId);
  const chooser = useRef<HTMLInputElement>(null);
  const [showAll, setShowAll] = useState(false);
  const rows = files.data ?? [];

  const onChosen = (file: File | undefined) => {
    if (chooser.current) chooser.current.value = "";
    if (file === undefined) return;
    upload.mutate(file, {
      onSuccess: () => flash.success("attachment_upload_success", "File uploaded successfully."),
      onError: (failure) =>
        flash.toast.error(
          failure.message || t("message.upload_failed", "Could not upload the file. Please try again."),
        ),
    });
  };
  const onRemove = async (attachmentId: string) => {
    const confirmed = await confirm({
      body: t("label.remove_attachment_confirm", "Remove this attachment?"),
      confirmLabel: t("label.remove", "Remove"),
      tone: "danger",
    });
    if (!confirmed) return;
    remove.mutate(attachmentId, {
      onSuccess: () => flash.success("attachment_delete_success", "Attachment removed."),
      onError: () =>
        flash.toast.error(
          t("message.attachment_remove_failed", "Could not remove the attachment. Please try again."),
        ),
    });
  };
  const download = (attachment: AccountAttachment) =>
    void openAttachment(attachment, attachment.originalFileName ?? attachment.name ?? "file").catch(
      (failure: unknown) => flash.toast.error(failure instanceof Error ? failure.message : String(failure)),
    );
  const visible = showAll ? rows : rows.slice(0, 5);

  return (
    <section id="account-files">
      <Card
        title={t("label.files_count", { count: rows.length, defaultValue: "Files ({{count}})" })}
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
              variant="soft"
              size="sm"
              disabled={upload.isPending}
              onClick={() => chooser.current?.click()}
            >
              {upload.isPending ? t("label.uploading", "Uploading…") : t("label.upload_plus", "+ Upload")}
            </Button>
          </>
        }
      >
        {rows.length === 0 ? (
          <p className="text-muted mb-0">{t("label.no_files_yet", "No files yet.")}</p>
        ) : (
          <ul className="list-unstyled mb-0 d-flex flex-column gap-2">
            {visible.map((attachment) => (
              <li key={attachment.id} className="d-flex gap-2 align-items-start">
                <i className="fas fa-paperclip mt-1 text-muted" aria-hidden="true" />
                <div className="flex-grow-1 small">
                  <button
                    type="button"
                    className="btn btn-link p-0 text-start align-baseline"
                    onClick={() => download(attachment)}
                  >
                    {attachment.originalFileName ?? attachment.name ?? "—"}
                  </button>
                  <div className="text-muted">
                    {[
                      attachment.createdOn ? formatDate(attachment.createdOn) : "",
                      fileSizeKb(attachment.fileSize) ?? "",
                    ]
                      .filter(Boolean)
                      .join(" · ")}
                  </div>
                </div>
                <RowActionsMenu
                  actions={[
                    {
                      key: "download",
                      label: t("label.download", "Download"),
                      onClick: () => download(attachment),
                    },
                    {
                      key: "remove",
                      label: t("label.remove", "Remove"),
                      danger: true,
                      onClick: () => void onRemove(attachment.id),
                    },
                  ]}
                />
              </li>
            ))}
          </ul>
        )}
        {rows.length > 5 && (
          <Button
            variant="ghost"
            size="sm"
            className="mt-2"
            onClick={() => setShowAll((current) => !current)}
          >
            {showAll
              ? t("label.show_less", "Show less")
              : t("label.show_all_count", { count: rows.length, defaultValue: "Show all {{count}}" })}
          </Button>
        )}
      </Card>
    </section>
  );
}
