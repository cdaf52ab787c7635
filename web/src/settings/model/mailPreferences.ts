export type CopyKind = "bcc" | "cc";

/** The key of a document type's on/off flag; payment notifications spell the suffix in capitals. */
export function copyFlagKey(type: string, kind: CopyKind): string {
  const suffix = kind === "bcc" ? "Bcc" : "Cc";
  return `${type}Has${type === "paymentNotification" ? suffix.toUpperCase() : suffix}`;
}

/** A stored flag counts as on when it is true, the text "1" or the number 1. */
export const isFlagOn = (value: unknown) => value === true || value === "1" || value === 1;

/** The values to save: each listed type's address as text and its flag as a boolean. */
export function copyValuesToSave(
  types: readonly string[],
  values: Record<string, unknown>,
  kind: CopyKind,
): Record<string, unknown> {
  const saved: Record<string, unknown> = { ...values };
  for (const type of types) {
    const flag = copyFlagKey(type, kind);
    saved[flag] = isFlagOn(values[flag]);
    if (typeof values[type] !== "string") saved[type] = "";
  }
  return saved;
}

/** A mailing key as its label: a blank before every capital and the first letter capitalised. */
export function mailingLabel(key: string): string {
  const spaced = key.replace(/([A-Z])/g, " $1");
  return spaced.charAt(0).toUpperCase() + spaced.slice(1);
}

export const mailingGroups: ReadonlyArray<{ key: string; label: string; keys: readonly string[] }> = [
  {
    key: "label.documents",
    label: "Documents",
    keys: [
      "invoices",
      "invoiceExpired",
      "invoiceDateExpired",
      "quotes",
      "quoteExpired",
      "quoteDateExpired",
      "receipts",
      "payments",
    ],
  },
  {
    key: "label.projects",
    label: "Projects",
    keys: [
      "projects",
      "projectDateExpired",
      "projectDeadlineWarning",
      "projectBudgetLimitWarning",
      "projectBudgetUpdateReport",
      "projectPlanningUpdateReport",
      "timesheets",
    ],
  },
  { key: "label.products", label: "Products", keys: ["products", "productMinimalStockWarning"] },
  { key: "label.email_events", label: "Email events", keys: ["emailDelivered", "emailOpened"] },
  {
    key: "label.general",
    label: "General",
    keys: [
      "general",
      "accounting",
      "payroll",
      "announcements",
      "deals",
      "personal",
      "restored",
      "newsUpdate",
      "tipsTricks",
      "weekly",
    ],
  },
];

export type ReminderEvent = {
  labelKey: string;
  label: string;
  notify: string;
  helpKey: string;
  calendarHelpKey: string;
};

const expiryHelp = "tooltip.add_to_calendar_expiry";
const deliveryHelp = "tooltip.add_to_calendar_delivery";

/** The reminder events; each has the flags `notify`, notify + "Calendar" and the number notify + "Days". */
export const reminderEvents: readonly ReminderEvent[] = [
  {
    labelKey: "label.invoice_expiry",
    label: "Invoice expiry",
    notify: "invoiceExpiry",
    helpKey: "tooltip.invoice_expired",
    calendarHelpKey: expiryHelp,
  },
  {
    labelKey: "label.quote_expiry",
    label: "Quote expiry",
    notify: "quoteExpiry",
    helpKey: "tooltip.quote_expired",
    calendarHelpKey: expiryHelp,
  },
  {
    labelKey: "label.quote_pre_expiry",
    label: "Quote pre-expiry",
    notify: "quotePreExpiry",
    helpKey: "tooltip.quote_preexpired",
    calendarHelpKey: expiryHelp,
  },
  {
    labelKey: "label.order_confirmation_delivery",
    label: "Order confirmation delivery",
    notify: "orderConfirmationDelivery",
    helpKey: "tooltip.order_confirmation_delivered",
    calendarHelpKey: deliveryHelp,
  },
  {
    labelKey: "label.packing_note_delivery",
    label: "Packing note delivery",
    notify: "packingNoteDelivery",
    helpKey: "tooltip.packing_note_delivered",
    calendarHelpKey: deliveryHelp,
  },
  {
    labelKey: "label.payment_reminder_expiry",
    label: "Payment reminder expiry",
    notify: "paymentReminderExpiry",
    helpKey: "tooltip.payment_reminder_expired",
    calendarHelpKey: expiryHelp,
  },
];

/** A typed number of days: a whole number, 0 when empty or not a number, never below 0. */
export function readDays(text: string): number {
  const value = Number.parseInt(text, 10);
  return Number.isFinite(value) && value > 0 ? value : 0;
}

/** The notification record to save: every event's three fields, days as whole numbers. */
export function notificationsToSave(values: Record<string, unknown>): Record<string, unknown> {
  const saved: Record<string, unknown> = { ...values };
  for (const event of reminderEvents) {
    saved[event.notify] = values[event.notify] === true;
    saved[`${event.notify}Calendar`] = values[`${event.notify}Calendar`] === true;
    saved[`${event.notify}Days`] = readDays(String(values[`${event.notify}Days`] ?? ""));
  }
  return saved;
}
