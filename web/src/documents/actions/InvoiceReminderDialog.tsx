import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { formatDateTime } from "../../foundation/format/dateFormat";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Modal } from "../../foundation/ui/Modal";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { reminderCheckQuery, useQueueReminder } from "../api/documentLifecycle";

export type InvoiceReminderDialogProps = {
  invoiceId: string;
  documentNumber: string | null;
  onClose: () => void;
};

/** Where an invoice stands in its reminder terms, and the next reminder queued for review. */
export function InvoiceReminderDialog({ invoiceId, documentNumber, onClose }: InvoiceReminderDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const check = useQuery(reminderCheckQuery(invoiceId));
  const queue = useQueueReminder(invoiceId);
  const [success, setSuccess] = useState<string | null>(null);
  const [error, setError] = useState<string | null>(null);
  const data = check.data;

  const send = () => {
    setSuccess(null);
    setError(null);
    queue.mutate(undefined, {
      onSuccess: (msg) => {
        setSuccess(msg);
        if (msg) flash.toast.success(msg);
      },
      onError: (failure) =>
        setError(
          failure.message || t("label.payment_reminder_queue_failed", "Could not queue the reminder."),
        ),
    });
  };

  return (
    <Modal
      show
      onHide={onClose}
      title={`${t("label.payment_reminder", "Payment reminder")}${documentNumber ? ` — ${documentNumber}` : ""}`}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.close", "Close")}
          </Button>
          <Button
            variant="primary"
            onClick={send}
            disabled={
              queue.isPending ||
              check.isLoading ||
              data?.waiting === true ||
              (data !== undefined && data.nextLevel === null)
            }
          >
            {queue.isPending
              ? t("label.queuing", "Queuing…")
              : t("label.send_reminder_now", "Send reminder now")}
          </Button>
        </>
      }
    >
      {success !== null && success !== "" && <Alert tone="success">{success}</Alert>}
      {error !== null && <Alert tone="error">{error}</Alert>}
      {check.isLoading && <p>{t("label.checking_reminder_status", "Checking reminder status…")}</p>}
      {check.isError && (
        <Alert tone="error">
          {t("label.failed_to_load_reminder_status", "Failed to load reminder status.")}
        </Alert>
      )}
      {data && (
        <div className="d-grid gap-2">
          <p className="mb-0">
            {data.sent === 0
              ? t("label.payment_reminder_none_sent", "No reminder has been sent for this invoice yet.")
              : t("label.payment_reminder_sent_count", "{{n}} reminder(s) sent, the last on {{date}}.", {
                  n: data.sent,
                  date: formatDateTime(data.lastSentOn ?? null),
                })}
          </p>
          {data.termsName !== "" ? (
            <small className="text-muted">
              {t(
                "label.payment_reminder_terms_are",
                "Reminder terms: {{name}}. The next reminder is level {{level}}.",
                {
                  name: data.termsName,
                  level: data.nextLevel ?? "—",
                },
              )}
            </small>
          ) : (
            <Alert tone="warning">
              {t(
                "label.payment_reminder_no_terms",
                "There are no invoice reminder terms to word a reminder. Set them up under Settings → Reminder Terms.",
              )}
            </Alert>
          )}
          {data.waiting ? (
            <Alert tone="info">
              {t("label.payment_reminder_already_waiting", "A reminder for this invoice is already waiting.")}{" "}
              <Link to="/reminder-queue">{t("label.open_payment_reminders", "Open Payment Reminders")}</Link>
            </Alert>
          ) : (
            <small className="text-muted">
              {t(
                "label.payment_reminder_queue_explained",
                "It is queued for review under Sales → Payment Reminders, where you send it — together with any other reminders waiting for this customer.",
              )}
            </small>
          )}
        </div>
      )}
    </Modal>
  );
}
