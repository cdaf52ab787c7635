// The e-mail dialog's form: started from the service's context, sent as the request body.

import { translate } from "../../foundation/i18n/i18n";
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

// One address: a local part, an @ and a domain with a dot, no blanks.
const addressPattern = /^[^\s@;,]+@[^\s@;,]+\.[^\s@;,.]+$/;

export type AddressField = "to" | "cc" | "bcc";

/** The address fields holding text that is not an e-mail address, each with its message. */
export function emailAddressProblems(form: EmailForm): Partial<Record<AddressField, string>> {
  const problems: Partial<Record<AddressField, string>> = {};
  for (const field of ["to", "cc", "bcc"] as const) {
    const wrong = form[field]
      .split(";")
      .map((address) => address.trim())
      .find((address) => address !== "" && !addressPattern.test(address));
    if (wrong !== undefined) {
      problems[field] = translate("message.not_an_email_address", "“{{address}}” is not an e-mail address.", {
        address: wrong,
      });
    }
  }
  return problems;
}
