import type { Tone } from "../../../foundation/ui/Badge";

export type StatusBadge = { key: string; text: string; tone: Tone };

export const emailStatusBadges = {
  received: { key: "label.bill_inbox_status_received", text: "Reading…", tone: "info" },
  processed: { key: "label.bill_inbox_status_processed", text: "Imported", tone: "success" },
  held: { key: "label.bill_inbox_status_held", text: "Held for review", tone: "warning" },
  discarded: { key: "label.bill_inbox_status_discarded", text: "Discarded", tone: "neutral" },
  failed: { key: "label.bill_inbox_status_failed", text: "Could not fetch", tone: "error" },
} as const satisfies Record<string, StatusBadge>;

export const attachmentOutcomeBadges = {
  pending: { key: "label.bill_inbox_outcome_pending", text: "Not read yet", tone: "neutral" },
  imported: { key: "label.bill_inbox_outcome_imported", text: "Draft purchase", tone: "success" },
  duplicate: { key: "label.bill_inbox_outcome_duplicate", text: "Already imported", tone: "info" },
  unreadable: { key: "label.bill_inbox_outcome_unreadable", text: "Not readable", tone: "warning" },
  skipped: { key: "label.bill_inbox_outcome_skipped", text: "Skipped", tone: "neutral" },
} as const satisfies Record<string, StatusBadge>;

export const billImportStatusBadges = {
  new: { key: "label.bill_import_status_new", text: "Will be imported", tone: "success" },
  duplicate: { key: "label.bill_import_status_duplicate", text: "Already here", tone: "neutral" },
  paid: { key: "label.bill_import_status_paid", text: "Paid — skipped", tone: "neutral" },
  credit: { key: "label.bill_import_status_credit", text: "Credit note — skipped", tone: "warning" },
  currency: { key: "label.bill_import_status_currency", text: "Other currency — skipped", tone: "warning" },
} as const satisfies Record<string, StatusBadge>;
