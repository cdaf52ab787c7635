import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RichTextEditor } from "../../foundation/ui/RichTextEditor";
import {
  quoteReminderContextQuery,
  sendQuoteReminder,
  type QuoteReminder,
  type QuoteReminderContext,
} from "../api/quoteApproval";
import { useOnePress } from "../../foundation/actions/useOnePress";

export type QuoteReminderFormProps = { quoteId: string; onSent: () => void };

/** The reminder e-mail to a customer who has not approved a quote yet. */
export function QuoteReminderForm({ quoteId, onSent }: QuoteReminderFormProps) {
  const { t } = useTranslation();
  const context = useQuery(quoteReminderContextQuery(quoteId));
  const sendPress = useOnePress();
  const [filledFrom, setFilledFrom] = useState<QuoteReminderContext | null>(null);
  const [form, setForm] = useState<QuoteReminder | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [sending, setSending] = useState(false);

  if (context.data && filledFrom === null) {
    const data = context.data;
    setFilledFrom(data);
    setForm({
      to: data.to,
      cc: data.cc,
      sender: data.senderChoices[0]?.value ?? data.senderEmail,
      senderName: data.senderName,
      subject: data.subject,
      message: data.message,
    });
  }
  if (context.isLoading || form === null) return <p>{t("label.loading", "Loading…")}</p>;
  const change = (fields: Partial<QuoteReminder>) => setForm({ ...form, ...fields });
  const choices = filledFrom?.senderChoices ?? [];

  const send = () =>
    sendPress.run(() => {
      setError(null);
      setSending(true);
      return sendQuoteReminder(quoteId, form)
        .then(onSent)
        .catch((failure: unknown) =>
          setError(
            failure instanceof Error && failure.message ? failure.message : "Failed to send reminder.",
          ),
        )
        .finally(() => setSending(false));
    });

  return (
    <div className="d-grid gap-2">
      {error !== null && <p className="qa-error">{error}</p>}
      <label className="qa-field">
        To
        <input
          className="form-control"
          value={form.to}
          onChange={(event) => change({ to: event.target.value })}
        />
      </label>
      <label className="qa-field">
        Cc
        <input
          className="form-control"
          value={form.cc}
          onChange={(event) => change({ cc: event.target.value })}
        />
      </label>
      {choices.length > 1 && (
        <label className="qa-field">
          {t("label.sender", "Sender")}
          <select
            className="form-select"
            value={form.sender}
            onChange={(event) => change({ sender: event.target.value })}
          >
            {choices.map((choice) => (
              <option key={choice.value} value={choice.value}>
                {choice.label}
              </option>
            ))}
          </select>
        </label>
      )}
      <label className="qa-field">
        {t("label.sender_name", "Sender name")}
        <input
          className="form-control"
          value={form.senderName}
          onChange={(event) => change({ senderName: event.target.value })}
        />
      </label>
      <label className="qa-field">
        {t("label.subject", "Subject")}
        <input
          className="form-control"
          value={form.subject}
          onChange={(event) => change({ subject: event.target.value })}
        />
      </label>
      <div className="qa-field">
        {t("label.message", "Message")}
        <RichTextEditor
          value={form.message}
          onChange={(html) => change({ message: html ?? "" })}
          label={t("label.message", "Message")}
          rows={8}
        />
      </div>
      <div>
        <button type="button" className="btn btn-primary" disabled={sending} onClick={send}>
          {sending ? "Sending…" : "Send reminder"}
        </button>
      </div>
    </div>
  );
}
