import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useNavigate, useParams } from "@tanstack/react-router";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { mailAsksForRemoteContent } from "../../foundation/safety/mailFramePolicy";
import { SandboxedHtml } from "../../foundation/safety/SandboxedHtml";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { incomingMessageQuery, mailKeys, useMailAction, type MailAction } from "../api/mailbox";
import { folderOfMessage } from "../model/mailbox";
import { MailHeader } from "./MailHeader";
import { MailLayout } from "./MailLayout";
import { useMailTexts } from "./useMailTexts";

/** One incoming message; opening it marks it read. */
export function InboxMessagePage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const texts = useMailTexts();
  const queryClient = useQueryClient();
  const navigate = useNavigate();
  const { messageId } = useParams({ from: "/mailbox/$messageId" });
  const loaded = useQuery(incomingMessageQuery(messageId));
  const action = useMailAction();
  const message = loaded.data;
  const folder = message ? folderOfMessage(message) : "inbox";
  // Pictures from other sites tell the sender when and where the mail was read: the reader asks.
  const [remoteShownFor, setRemoteShownFor] = useState<string | null>(null);
  const remoteContent = remoteShownFor === messageId;
  const html = message ? (message.emailContent ?? message.text) : null;

  // Reading marks the message read on the service, so the list and the counts change.
  useEffect(() => {
    if (loaded.dataUpdatedAt === 0) return;
    void queryClient.invalidateQueries({ queryKey: mailKeys.inbox });
    void queryClient.invalidateQueries({ queryKey: mailKeys.counts });
  }, [loaded.dataUpdatedAt, queryClient]);

  const back = () => void navigate({ to: "/mailbox", search: { type: folder } });
  const run = (name: MailAction, after?: () => void) =>
    action.mutate(
      { action: name, ids: [messageId] },
      {
        onSuccess: ({ failed, firstError }) => {
          if (failed > 0) flash.toast.error(firstError?.message || texts.failedUpdate);
          else after?.();
        },
      },
    );

  return (
    <MailLayout active={folder}>
      <Card>
        <div className="d-flex flex-wrap gap-2 mb-3">
          <Button variant="control" size="sm" onClick={back}>
            <i className="fas fa-arrow-left me-1" aria-hidden="true" />
            {t("label.back", "Back")}
          </Button>
          {message && folder !== "trashed" && (
            <>
              <Button variant="control" size="sm" disabled={action.isPending} onClick={() => run("done")}>
                {message.isDone
                  ? t("label.move_back_to_inbox", "Move back to inbox")
                  : t("label.mark_done", "Mark done")}
              </Button>
              <Button
                variant="control"
                size="sm"
                className="text-danger"
                disabled={action.isPending}
                onClick={() =>
                  run("trash", () => {
                    flash.success("mail_trash_success", "Message moved to trash.");
                    back();
                  })
                }
              >
                {t("label.move_to_trash", "Move to trash")}
              </Button>
            </>
          )}
          {message && folder === "trashed" && (
            <>
              <Button
                variant="control"
                size="sm"
                disabled={action.isPending}
                onClick={() =>
                  run("restore", () => {
                    flash.success("mail_moved_inbox_success", "Message restored to inbox.");
                    back();
                  })
                }
              >
                {t("label.restore_to_inbox", "Restore to inbox")}
              </Button>
              <Button
                variant="control"
                size="sm"
                className="text-danger"
                disabled={action.isPending}
                onClick={async () => {
                  if (!(await confirm(texts.confirmDeleteIncoming))) return;
                  run("delete", () => {
                    flash.success("mail_delete_success", "Message deleted.");
                    back();
                  });
                }}
              >
                {t("label.delete_permanently", "Delete permanently")}
              </Button>
            </>
          )}
        </div>
        {loaded.isError ? (
          <Alert tone="error">{loaded.error.message}</Alert>
        ) : !message ? (
          <p>{t("label.loading", "Loading…")}</p>
        ) : (
          <article>
            <div className="d-flex align-items-start gap-2 mb-3">
              <h2 className="h4 mb-0 me-auto">{message.subject || t("label.no_subject", "(no subject)")}</h2>
              {folder !== "trashed" && (
                <button
                  type="button"
                  className="btn btn-link p-0 text-warning"
                  aria-label={t("label.toggle_favorite", "Toggle favorite")}
                  aria-pressed={message.isMarked}
                  disabled={action.isPending}
                  onClick={() => run("mark")}
                >
                  <i className={`${message.isMarked ? "fas" : "far"} fa-star`} aria-hidden="true" />
                </button>
              )}
            </div>
            <MailHeader
              fromName={message.fromName}
              fromEmail={message.fromEmail}
              recipients={[{ label: t("label.to_prefix", "To:"), value: message.toEmail }]}
              createdOn={message.createdOn}
            />
            {!remoteContent && mailAsksForRemoteContent(html) && (
              <div className="d-flex align-items-center gap-2 small text-body-secondary mb-2">
                <span>
                  {t(
                    "mailbox.remote_content.blocked",
                    "Pictures from other sites are not loaded, so the sender cannot see that you opened this message.",
                  )}
                </span>
                <Button variant="ghost" size="sm" onClick={() => setRemoteShownFor(messageId)}>
                  {t("mailbox.remote_content.load", "Load pictures")}
                </Button>
              </div>
            )}
            <SandboxedHtml
              title={t("label.message_content", "Message content")}
              profile="mail"
              html={html}
              minHeight={120}
              remoteContent={remoteContent}
            />
            {message.attachments.length > 0 && (
              <section className="mt-3">
                <h3 className="h6">{t("label.attachments", "Attachments")}</h3>
                <div className="d-flex flex-wrap gap-2">
                  {message.attachments.map((file, index) => (
                    <div key={`${file.name}-${index}`} className="card px-3 py-2 small">
                      <span>
                        <i className="fas fa-paperclip me-2" aria-hidden="true" />
                        {file.name}
                      </span>
                    </div>
                  ))}
                </div>
              </section>
            )}
          </article>
        )}
      </Card>
    </MailLayout>
  );
}
