import { useTranslation } from "react-i18next";
import type { ConfirmOptions } from "../../foundation/ui/ConfirmProvider";
import type { MailFolder } from "../model/mailbox";

/** The mail pages' shared texts: empty folders and the questions before deleting. */
export function useMailTexts() {
  const { t } = useTranslation();
  const emptyTitles: Record<MailFolder, string> = {
    inbox: t("label.mail_empty_inbox", "Nothing here"),
    marked: t("label.mail_empty_starred", "No starred messages"),
    done: t("label.mail_empty_done", "Nothing marked done"),
    trashed: t("label.mail_empty_trash", "Trash is empty"),
  };
  const confirmDeleteIncoming: ConfirmOptions = {
    title: t("confirm.delete_message_permanently", "Delete this message permanently?"),
    body: t("confirm.cannot_be_undone", "This cannot be undone."),
    confirmLabel: t("label.delete_permanently", "Delete permanently"),
    tone: "danger",
  };
  const confirmDeleteSent: ConfirmOptions = {
    title: t("confirm.delete_sent_message", "Delete this sent message?"),
    body: t("confirm.cannot_be_undone", "This cannot be undone."),
    confirmLabel: t("label.delete", "Delete"),
    tone: "danger",
  };
  return {
    emptyTitle: (folder: MailFolder) => emptyTitles[folder],
    emptyInboxDescription: t(
      "label.mail_empty_description",
      "Incoming mail for this company lands here. Messages you finish with move to Done, and Trash keeps them for a while before they go.",
    ),
    confirmDeleteIncoming,
    confirmDeleteSent,
    failedUpdate: t("message.mail_update_failed", "Could not update the message."),
  };
}
