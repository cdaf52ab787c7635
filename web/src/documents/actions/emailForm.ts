// The e-mail dialog's form: started from the service's context, sent as the request body.

import type { DocumentEmailBody, DocumentEmailContext } from "../api/documentActions";

export type EmailForm = {
  to: string;
  cc: string;
  bcc: string;
  showBcc: boolean;
  senderEmail: string;
  senderName: string;
  replyToEmail: string;
  subject: string;
  body: string;
  templateId: string;
  attachPdf: boolean;
  pdfName: string;
  attachUbl: boolean;
  ublFilename: string;
  sendCopy: boolean;
  requestApproval: boolean;
  approvalEmailNotification: boolean;
  approverNotificationEmail: string;
};

export function emailFormFrom(context: DocumentEmailContext): EmailForm {
  return {
    to: context.to,
    cc: context.cc,
    bcc: context.bcc,
    showBcc: context.bcc !== "",
    senderEmail: context.senderEmail,
    senderName: context.senderName,
    replyToEmail: context.replyToEmail,
    subject: context.subject,
    body: context.body,
    templateId: context.emailTemplateId,
    attachPdf: context.attachPdf,
    pdfName: context.pdfName,
    attachUbl: false,
    ublFilename: context.ublFilename,
    sendCopy: false,
    requestApproval: false,
    approvalEmailNotification: true,
    approverNotificationEmail: context.ownAddress,
  };
}

const orNull = (text: string) => (text === "" ? null : text);

/** The send request's body, in the service's order; empty optional texts go as null. */
export function emailBodyOf(form: EmailForm): DocumentEmailBody {
  return {
    to: form.to,
    cc: orNull(form.cc),
    bcc: orNull(form.bcc),
    sendCopy: form.sendCopy,
    subject: form.subject,
    body: form.body,
    attachPdf: form.attachPdf,
    attachUbl: form.attachUbl,
    senderEmail: orNull(form.senderEmail),
    senderName: orNull(form.senderName),
    replyToEmail: orNull(form.replyToEmail),
    pdfName: orNull(form.pdfName),
    ublFilename: orNull(form.ublFilename),
    requestApproval: form.requestApproval,
    approvalEmailNotification: form.approvalEmailNotification,
    approverNotificationEmail: orNull(form.approverNotificationEmail),
  };
}
