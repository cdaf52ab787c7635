import { translate } from "../../../foundation/i18n/i18n";
import type { ColorTone } from "../../../foundation/ui/reportBlocks/toneColors";

export type HistoryEventStyle = { icon: string; label: string; tone: ColorTone };

type Row = { icon: string; key: string; text: string; tone: ColorTone };

const styles: Readonly<Record<string, Row>> = {
  create: { icon: "fa-circle-plus", key: "label.created", text: "Created", tone: "success" },
  edit: { icon: "fa-pen", key: "label.edited", text: "Edited", tone: "primary" },
  auto_saved: { icon: "fa-floppy-disk", key: "label.auto_saved", text: "Auto-saved", tone: "secondary" },
  final: { icon: "fa-lock", key: "label.finalized", text: "Finalized", tone: "purple" },
  final_email: {
    icon: "fa-lock",
    key: "label.finalized_emailed",
    text: "Finalized & emailed",
    tone: "purple",
  },
  send_mail: { icon: "fa-envelope", key: "label.email_sent", text: "Email sent", tone: "info" },
  print: { icon: "fa-print", key: "label.printed", text: "Printed", tone: "secondary" },
  payment_reminder_created: {
    icon: "fa-bell",
    key: "label.payment_reminder_created",
    text: "Payment reminder created",
    tone: "orange",
  },
  payment_reminder_sent: {
    icon: "fa-bell",
    key: "label.payment_reminder_sent",
    text: "Payment reminder sent",
    tone: "orange",
  },
  payment_link_created: {
    icon: "fa-link",
    key: "label.payment_link_created",
    text: "Payment link created",
    tone: "info",
  },
  payment_link_error: {
    icon: "fa-circle-exclamation",
    key: "label.payment_link_error",
    text: "Payment link not created",
    tone: "danger",
  },
  payment_link_success: {
    icon: "fa-circle-check",
    key: "label.payment_received",
    text: "Payment received",
    tone: "success",
  },
  register_payment_deleted: {
    icon: "fa-trash",
    key: "label.payment_registration_removed",
    text: "Payment registration removed",
    tone: "danger",
  },
  quote_approval: { icon: "fa-thumbs-up", key: "label.approval", text: "Approval", tone: "success" },
  whatsapp_shared: {
    icon: "fa-comment",
    key: "label.shared_on_whatsapp",
    text: "Shared on WhatsApp",
    tone: "success",
  },
  peppol_sent: {
    icon: "fa-paper-plane",
    key: "label.sent_via_peppol",
    text: "Sent via Peppol",
    tone: "primary",
  },
  peppol_error: {
    icon: "fa-circle-exclamation",
    key: "label.peppol_error",
    text: "Peppol error",
    tone: "danger",
  },
  recurring_invoice: {
    icon: "fa-repeat",
    key: "label.recurring_invoice_generated",
    text: "Recurring invoice generated",
    tone: "purple",
  },
  recurring_purchase: {
    icon: "fa-repeat",
    key: "label.recurring_purchase_generated",
    text: "Recurring purchase generated",
    tone: "purple",
  },
};

/** The icon, label and colour of a history action; an unknown action shows its own text. */
export function historyEventStyle(action: string | null | undefined): HistoryEventStyle {
  const row = action && Object.hasOwn(styles, action) ? styles[action] : undefined;
  if (row) return { icon: row.icon, label: translate(row.key, row.text), tone: row.tone };
  return { icon: "fa-circle", label: action || "Event", tone: "secondary" };
}
