import { useQuery } from "@tanstack/react-query";
import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { openSafeLink } from "../../foundation/safety/openSafeLink";
import { toServiceUrl } from "../../foundation/safety/serviceUrl";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Modal } from "../../foundation/ui/Modal";
import { RichTextEditor } from "../../foundation/ui/RichTextEditor";
import {
  documentEmailContextQuery,
  reloadEmailText,
  useSendDocumentEmail,
  type DocumentEmailContext,
} from "../api/documentActions";
import { emailPlaceholderGroups } from "./emailPlaceholderGroups";
import { emailAddressProblems, emailBodyOf, emailFormFrom, type EmailForm } from "./emailForm";
import "./sendDocumentEmail.css";

export type SendDocumentEmailDialogProps = {
  show: boolean;
  onHide: () => void;
  documentType: string;
  documentId: string;
  onSuccess?: () => void;
};

type Tab = "general" | "settings" | "attachments";

/** Sends one document by e-mail with its PDF (and UBL), from a template or typed. */
export function SendDocumentEmailDialog({
  show,
  onHide,
  documentType,
  documentId,
  onSuccess,
}: SendDocumentEmailDialogProps) {
  const { t } = useTranslation();
  const context = useQuery(documentEmailContextQuery(documentType, documentId, show));
  const send = useSendDocumentEmail(documentType, documentId);
  const [form, setForm] = useState<EmailForm | null>(null);
  const [formOf, setFormOf] = useState<DocumentEmailContext | null>(null);
  const [tab, setTab] = useState<Tab>("general");
  const [error, setError] = useState<string | null>(null);
  // Addresses are checked from the first press of Send on, then as they are corrected.
  const [checkAddresses, setCheckAddresses] = useState(false);

  // Every showing, and every new context answer while shown, starts the form again from it.
  if (show && context.data && context.data !== formOf) {
    setFormOf(context.data);
    setForm(emailFormFrom(context.data));
    setTab("general");
    setError(null);
    setCheckAddresses(false);
  }
  const [wasShown, setWasShown] = useState(show);
  if (wasShown !== show) {
    setWasShown(show);
    if (!show) setFormOf(null);
  }

  const change = (fields: Partial<EmailForm>) =>
    setForm((current) => (current ? { ...current, ...fields } : current));
  // Only the answer to the latest choice may fill the text: an earlier, slower one is dropped.
  const latestReload = useRef(0);
  const reload = (templateId: string, approval: boolean) => {
    change({ templateId, requestApproval: approval });
    latestReload.current += 1;
    const asked = latestReload.current;
    reloadEmailText(documentType, documentId, templateId, approval)
      .then((text) => {
        if (asked === latestReload.current) change(text);
      })
      .catch(() => {
        // A failed reload keeps what the form has.
      });
  };

  const canSend = form !== null && form.to.trim() !== "" && form.subject.trim() !== "" && !send.isPending;
  const addressProblems = form && checkAddresses ? emailAddressProblems(form) : {};
  const submit = () => {
    if (!form) return;
    setError(null);
    if (Object.keys(emailAddressProblems(form)).length > 0) {
      setCheckAddresses(true);
      setTab("general");
      return;
    }
    send.mutate(emailBodyOf(form), {
      onSuccess: () => {
        onSuccess?.();
        onHide();
      },
      onError: (failure) => setError(failure.message),
    });
  };

  const data = context.data;
  const title = `${t("label.send_email", "Send e-mail")} · ${data?.documentNumber || documentType}`;
  return (
    <Modal
      show={show}
      onHide={onHide}
      size="lg"
      title={title}
      footer={
        <>
          <Button variant="secondary" onClick={onHide} disabled={send.isPending}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button variant="primary" onClick={submit} disabled={!canSend}>
            {send.isPending ? t("label.sending", "Sending…") : t("label.send", "Send")}
          </Button>
        </>
      }
    >
      {error !== null && <Alert tone="error">{error}</Alert>}
      {context.isLoading && <p>{t("label.loading", "Loading…")}</p>}
      {data && form && (
        <>
          {data.sendRestriction !== null && (
            <Alert tone="warning">
              {data.sendRestriction}
              {data.ownAddress !== "" && (
                <button
                  type="button"
                  className="btn btn-link btn-sm"
                  onClick={() => change({ to: data.ownAddress })}
                >
                  {t("label.send_to_myself_instead", "Send it to myself instead")}
                </button>
              )}
            </Alert>
          )}
          <ul className="nav nav-tabs mb-3" role="tablist">
            {(
              [
                ["general", t("label.general", "General")],
                ["settings", t("label.email_settings", "Email settings")],
                ["attachments", t("label.attachments", "Attachments")],
              ] as const
            ).map(([key, label]) => (
              <li key={key} className="nav-item" role="presentation">
                <button
                  type="button"
                  role="tab"
                  aria-selected={tab === key}
                  className={`nav-link${tab === key ? " active" : ""}`}
                  onClick={() => setTab(key)}
                >
                  {label}
                </button>
              </li>
            ))}
          </ul>
          {tab === "general" && (
            <div className="d-grid gap-2">
              {data.templates.length > 0 && (
                <label className="form-label mb-0">
                  {t("label.email_template", "Email template")}
                  <select
                    className="form-select"
                    value={form.templateId}
                    onChange={(event) => reload(event.target.value, form.requestApproval)}
                  >
                    {data.templates.map((template) => (
                      <option key={template.id} value={template.id}>
                        {template.name}
                      </option>
                    ))}
                  </select>
                </label>
              )}
              <label className="form-label mb-0">
                {t("label.to_multiple", "To")}
                <input
                  className="form-control"
                  required
                  value={form.to}
                  aria-invalid={addressProblems.to !== undefined || undefined}
                  onChange={(event) => change({ to: event.target.value })}
                />
                <AddressProblem problem={addressProblems.to} />
                <small className="form-text">
                  {t("label.separate_with_semicolon", "Separate multiple addresses with ;")}
                </small>
              </label>
              <label className="form-label mb-0">
                {t("label.cc", "Cc")}
                <input
                  className="form-control"
                  value={form.cc}
                  aria-invalid={addressProblems.cc !== undefined || undefined}
                  onChange={(event) => change({ cc: event.target.value })}
                />
                <AddressProblem problem={addressProblems.cc} />
              </label>
              {form.showBcc ? (
                <label className="form-label mb-0">
                  {t("label.bcc_email", "Bcc")}
                  <input
                    className="form-control"
                    value={form.bcc}
                    aria-invalid={addressProblems.bcc !== undefined || undefined}
                    onChange={(event) => change({ bcc: event.target.value })}
                  />
                  <AddressProblem problem={addressProblems.bcc} />
                </label>
              ) : (
                <button
                  type="button"
                  className="btn btn-link btn-sm p-0 text-start"
                  onClick={() => change({ showBcc: true })}
                >
                  + {t("label.bcc", "Bcc")}
                </button>
              )}
              {data.senderChoices.length > 1 && (
                <label className="form-label mb-0">
                  {t("label.sender_email", "From email")}
                  <select
                    className="form-select"
                    value={form.senderEmail}
                    onChange={(event) => change({ senderEmail: event.target.value })}
                  >
                    {data.senderChoices.map((choice) => (
                      <option key={choice.value} value={choice.value}>
                        {choice.label}
                      </option>
                    ))}
                  </select>
                </label>
              )}
              {data.approvalAvailable && (
                <div className="border rounded p-2">
                  <label className="form-check">
                    <input
                      type="checkbox"
                      className="form-check-input"
                      checked={form.requestApproval}
                      onChange={(event) => reload(form.templateId, event.target.checked)}
                    />
                    {t("label.quote_request_approval", "Ask the customer to approve this quote")}
                  </label>
                  <small className="form-text d-block">
                    {data.approvalRequested
                      ? t(
                          "label.quote_request_approval_help_resend",
                          "This quote was already sent for approval. The e-mail will carry the approval link again.",
                        )
                      : t(
                          "label.quote_request_approval_help",
                          "The e-mail carries a link where the customer can sign and approve the quote.",
                        )}
                  </small>
                  {form.requestApproval && (
                    <label className="form-check">
                      <input
                        type="checkbox"
                        className="form-check-input"
                        checked={form.approvalEmailNotification}
                        onChange={(event) => change({ approvalEmailNotification: event.target.checked })}
                      />
                      {t("label.quote_approval_notification", "E-mail me when the customer approves")}
                    </label>
                  )}
                  {form.requestApproval && form.approvalEmailNotification && (
                    <label className="form-label mb-0">
                      {t("label.quote_approval_notification_email", "Send that e-mail to")}
                      <input
                        className="form-control"
                        value={form.approverNotificationEmail}
                        onChange={(event) => change({ approverNotificationEmail: event.target.value })}
                      />
                    </label>
                  )}
                </div>
              )}
              <label className="form-label mb-0">
                {t("label.subject", "Subject")}
                <input
                  className="form-control"
                  required
                  value={form.subject}
                  onChange={(event) => change({ subject: event.target.value })}
                />
              </label>
              <div>
                <span className="form-label">{t("label.description", "Message")}</span>
                <RichTextEditor
                  value={form.body}
                  onChange={(html) => change({ body: html ?? "" })}
                  label={t("label.description", "Message")}
                  rows={10}
                  placeholders={emailPlaceholderGroups()}
                />
              </div>
            </div>
          )}
          {tab === "settings" && (
            <div className="d-grid gap-2">
              <label className="form-label mb-0">
                {t("label.sender_email", "From email")}
                <input className="form-control" value={form.senderEmail} readOnly disabled />
                <small className="form-text">
                  {t(
                    "label.email_from_verified_only",
                    "Sent from a verified sender — pick one under the General tab.",
                  )}
                </small>
              </label>
              <label className="form-label mb-0">
                {t("label.reply_email", "Reply-to email")}
                <input
                  className="form-control"
                  value={form.replyToEmail}
                  onChange={(event) => change({ replyToEmail: event.target.value })}
                />
              </label>
              <label className="form-label mb-0">
                {t("label.sender_name", "Sender name")}
                <input
                  className="form-control"
                  value={form.senderName}
                  onChange={(event) => change({ senderName: event.target.value })}
                />
              </label>
            </div>
          )}
          {tab === "attachments" && (
            <div>
              <div className="border rounded p-2 d-grid gap-2">
                <div className="attach-row">
                  <label className="attach-row__label form-check mb-0">
                    <input
                      type="checkbox"
                      className="form-check-input"
                      checked={form.attachPdf}
                      onChange={(event) => change({ attachPdf: event.target.checked })}
                    />
                    {t("label.pdf_attach", "Attach PDF")}
                  </label>
                  <div className="input-group input-group-sm">
                    <input
                      className="form-control"
                      aria-label={t("label.pdf_name", "PDF name")}
                      value={form.pdfName}
                      disabled={!form.attachPdf}
                      onChange={(event) => change({ pdfName: event.target.value })}
                    />
                    <span className="input-group-text">.pdf</span>
                  </div>
                  <span className="attach-row__action">
                    {data.pdfUrl !== null && (
                      <button
                        type="button"
                        className="btn btn-link btn-sm"
                        onClick={() => void openSafeLink(toServiceUrl(data.pdfUrl))}
                      >
                        {t("label.preview_pdf_2", "Preview ↗")}
                      </button>
                    )}
                  </span>
                </div>
                {data.ublAvailable && (
                  <div className="attach-row">
                    <label className="attach-row__label form-check mb-0">
                      <input
                        type="checkbox"
                        className="form-check-input"
                        checked={form.attachUbl}
                        onChange={(event) => change({ attachUbl: event.target.checked })}
                      />
                      {t("label.attach_ubl_e_invoice", "Attach UBL / e-invoice")}
                    </label>
                    <div className="input-group input-group-sm">
                      <input
                        className="form-control"
                        aria-label={t("label.ubl_name", "UBL file name")}
                        value={form.ublFilename}
                        disabled={!form.attachUbl}
                        onChange={(event) => change({ ublFilename: event.target.value })}
                      />
                      <span className="input-group-text">.xml</span>
                    </div>
                    <span className="attach-row__action" />
                  </div>
                )}
              </div>
              <label className="form-check mt-2">
                <input
                  type="checkbox"
                  className="form-check-input"
                  checked={form.sendCopy}
                  onChange={(event) => change({ sendCopy: event.target.checked })}
                />
                {t("label.send_a_copy_to_me", "Send a copy to me")}
              </label>
            </div>
          )}
        </>
      )}
    </Modal>
  );
}

function AddressProblem({ problem }: { problem: string | undefined }) {
  if (problem === undefined) return null;
  return (
    <div className="field-error d-block" role="alert">
      {problem}
    </div>
  );
}
