import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { Alert } from "../../../foundation/ui/Badge";
import { Modal } from "../../../foundation/ui/Modal";
import { emailSettingOptionsQuery, emailSettingQuery } from "../../api/emailSettings";
import { EmailSettingForm } from "./EmailSettingForm";

export type EmailSettingDialogProps = { id: string | null; onClose: () => void };

/** The dialog that edits a template, or creates one when no id is given. */
export function EmailSettingDialog({ id, onClose }: EmailSettingDialogProps) {
  const { t } = useTranslation();
  const existing = useQuery({ ...emailSettingQuery(id ?? ""), enabled: id !== null });
  const fresh = useQuery({ ...emailSettingOptionsQuery(), enabled: id === null });
  const answer = id === null ? fresh : existing;
  return (
    <Modal
      show
      size="lg"
      onHide={onClose}
      title={
        id === null
          ? t("label.new_email_template", "New email template")
          : t("label.edit_email_template", "Edit email template")
      }
    >
      {answer.isError ? <Alert tone="error">{answer.error.message}</Alert> : null}
      {answer.isPending && !answer.isError ? <p>{t("label.loading", "Loading…")}</p> : null}
      {answer.data ? (
        <EmailSettingForm key={id ?? "new"} id={id} data={answer.data} onClose={onClose} />
      ) : null}
    </Modal>
  );
}
