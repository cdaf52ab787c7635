import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { formatDateTime } from "../../../foundation/format/dateFormat";
import { Button } from "../../../foundation/ui/Button";
import { useConfirm } from "../../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { downloadAttachment, useDiscardEmail, type InboxAttachment, type InboxEmail } from "../api/billInbox";
import { senderLine } from "../model/billInbox";
import { attachmentOutcomeBadges, emailStatusBadges } from "../model/statusBadges";
import { StatusBadge } from "../StatusBadge";

export type InboxEmailEntryProps = { email: InboxEmail; onImport: () => void };

/** One e-mail of the inbox: who sent it, its status, what became of each attachment. */
export function InboxEmailEntry({ email, onImport }: InboxEmailEntryProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const discard = useDiscardEmail();
  const [downloading, setDownloading] = useState<number | null>(null);
  const subject = email.subject ?? t("label.bill_inbox_no_subject", "(no subject)");

  const onDiscard = async () => {
    const yes = await confirm({
      title: t("confirm.bill_inbox_discard", "Discard this e-mail?"),
      body: t("confirm.bill_inbox_discard_body", "Its attachments are deleted and nothing is imported."),
      confirmLabel: t("label.discard", "Discard"),
      tone: "danger",
    });
    if (!yes) return;
    discard.mutate(email.id, {
      onError: (error) => flash.error("label.bill_inbox_discard_failed", error.message),
    });
  };

  const onDownload = async (attachment: InboxAttachment) => {
    setDownloading(attachment.index);
    try {
      await downloadAttachment(email.id, attachment);
    } catch (error) {
      flash.error("label.download_failed", error instanceof Error ? error.message : "");
    } finally {
      setDownloading(null);
    }
  };

  return (
    <li className="list-group-item py-3" aria-label={subject}>
      <div className="d-flex align-items-start gap-3 flex-wrap">
        <div className="me-auto min-w-0">
          <div className="fw-semibold text-break">{subject}</div>
          <div className="small text-body-secondary text-break">
            {senderLine([email.from, email.supplierName, formatDateTime(email.receivedAt)])}
          </div>
        </div>
        <StatusBadge status={emailStatusBadges[email.status]} />
        {email.status === "held" && (
          <div className="d-flex gap-2">
            <Button size="sm" onClick={onImport}>
              {t("label.import", "Import")}
            </Button>
            <Button
              size="sm"
              variant="secondary"
              disabled={discard.isPending}
              onClick={() => void onDiscard()}
            >
              {t("label.discard", "Discard")}
            </Button>
          </div>
        )}
      </div>
      {email.error !== null && <div className="small text-danger mt-1">{email.error}</div>}
      {email.attachments.length > 0 && (
        <ul className="list-unstyled small mt-2 mb-0">
          {email.attachments.map((attachment) => (
            <li key={attachment.index} className="d-flex align-items-center gap-2 flex-wrap py-1">
              <i className="fas fa-paperclip text-body-secondary" aria-hidden="true" />
              {attachment.downloadable ? (
                <button
                  type="button"
                  className="btn btn-link btn-sm p-0 text-break"
                  disabled={downloading === attachment.index}
                  onClick={() => void onDownload(attachment)}
                >
                  {attachment.name}
                </button>
              ) : (
                <span className="text-break">{attachment.name}</span>
              )}
              <StatusBadge status={attachmentOutcomeBadges[attachment.outcome]} />
              {attachment.purchaseId !== null && (
                <Link to="/documents/$type/edit/$id" params={{ type: "purchase", id: attachment.purchaseId }}>
                  {t("label.bill_inbox_open_purchase", "Open purchase")}
                </Link>
              )}
              {attachment.message !== null && attachment.message !== "" && (
                <span className="text-body-secondary">{attachment.message}</span>
              )}
            </li>
          ))}
        </ul>
      )}
    </li>
  );
}
