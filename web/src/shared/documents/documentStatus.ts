// The three status code tables of a document, their badge tones and the issued rule.

import { translate } from "../../foundation/i18n/i18n";

export type StatusTone = "secondary" | "success" | "warning" | "danger" | "info";

export type StatusCode = { name: string; code: number; label: string; tone: StatusTone };

export const documentStatusTones: Record<StatusTone, string> = {
  secondary: "bg-secondary-subtle text-secondary-emphasis",
  success: "bg-success-subtle text-success-emphasis",
  warning: "bg-warning-subtle text-warning-emphasis",
  danger: "bg-danger-subtle text-danger-emphasis",
  info: "bg-info-subtle text-info-emphasis",
};

export const documentStatus = { concept: 1, final: 2, backorder: 23, deleted: 99 } as const;

/** The document status codes; built when read, so the labels follow the current language. */
export function documentStatusCodes(): StatusCode[] {
  return [
    { name: "CONCEPT", code: 1, label: translate("label.draft", "Draft"), tone: "secondary" },
    { name: "FINAL", code: 2, label: translate("label.final", "Final"), tone: "success" },
    { name: "BACKORDER", code: 23, label: translate("label.backorder", "Backorder"), tone: "warning" },
    { name: "DELETED", code: 99, label: translate("label.deleted", "Deleted"), tone: "danger" },
  ];
}

export function documentActionStatusCodes(): StatusCode[] {
  return [
    { name: "FINAL_EMAIL", code: 3, label: translate("label.email_sent", "Email sent"), tone: "success" },
    { name: "FINAL_PRINT", code: 5, label: translate("label.printed", "Printed"), tone: "success" },
    { name: "AGREED", code: 13, label: translate("label.agreed", "Agreed"), tone: "success" },
    { name: "AGREED_NOT", code: 14, label: translate("label.not_agreed", "Not agreed"), tone: "danger" },
    { name: "DISCUSSION", code: 15, label: translate("label.discussion", "Discussion"), tone: "warning" },
    { name: "NEGOTIATION", code: 16, label: translate("label.negotiation", "Negotiation"), tone: "warning" },
    {
      name: "PARTIAL_AGREED",
      code: 17,
      label: translate("label.partially_agreed", "Partially agreed"),
      tone: "warning",
    },
  ];
}

export function paymentStatusCodes(): StatusCode[] {
  return [
    { name: "OPEN", code: 4, label: translate("label.open", "Open"), tone: "secondary" },
    { name: "EXPIRED", code: 5, label: translate("label.expired", "Expired"), tone: "danger" },
    { name: "PAID", code: 6, label: translate("label.paid", "Paid"), tone: "success" },
    { name: "PAID_TOO_MUCH", code: 8, label: translate("label.overpaid", "Overpaid"), tone: "success" },
    {
      name: "PAID_TOO_LESS",
      code: 9,
      label: translate("label.partially_paid", "Partially paid"),
      tone: "warning",
    },
    { name: "CREDITED", code: 10, label: translate("label.credited", "Credited"), tone: "info" },
    { name: "AGREED", code: 11, label: translate("label.agreed", "Agreed"), tone: "success" },
  ];
}

/** FINAL and BACKORDER are issued; a draft, a deleted document and a missing status are not. */
export function isIssuedStatus(code: number | null | undefined): boolean {
  return typeof code === "number" && code >= documentStatus.final && code !== documentStatus.deleted;
}

export type DocumentActionGroup = "issue" | "gstFiling" | "payment" | "status" | "data" | "manage";

/** The group titles of every document action menu. */
export function documentActionGroups(): Record<DocumentActionGroup, string> {
  return {
    issue: translate("label.menu_group_issue", "Issue"),
    gstFiling: translate("label.menu_group_gst_filing", "GST e-filing"),
    payment: translate("label.menu_group_payment", "Payment"),
    status: translate("label.menu_group_status", "Status"),
    data: translate("label.menu_group_data", "Data & exchange"),
    manage: translate("label.menu_group_manage", "Manage"),
  };
}
