// One card of the reminder queue is one e-mail: the reminders to one address for one account.

import { translate } from "../../foundation/i18n/i18n";

type GroupedItem = {
  recipient: string;
  accountId: string | null;
  accountName: string;
  level: number;
  dueOn: string;
};

export type ReminderGroup<T extends GroupedItem> = {
  key: string;
  recipient: string;
  accountName: string;
  items: T[];
  /** The item that words the e-mail. */
  lead: T;
};

/** Whether `a` leads before `b`: the higher level, then the earlier due date (none before any). */
function leadsBefore(a: GroupedItem, b: GroupedItem): boolean {
  if (a.level !== b.level) return a.level > b.level;
  return a.dueOn < b.dueOn;
}

/** Groups by recipient and account in order of first appearance, each with its lead. */
export function groupRemindersByRecipient<T extends GroupedItem>(
  items: readonly T[],
): Array<ReminderGroup<T>> {
  const groups = new Map<string, ReminderGroup<T>>();
  for (const item of items) {
    const key = `${item.recipient}|${item.accountId ?? ""}`;
    const group = groups.get(key);
    if (group === undefined) {
      groups.set(key, {
        key,
        recipient: item.recipient,
        accountName: item.accountName,
        items: [item],
        lead: item,
      });
    } else {
      group.items.push(item);
      if (leadsBefore(item, group.lead)) group.lead = item;
    }
  }
  return [...groups.values()];
}

const statusTexts: Record<string, string> = {
  sent: "Sent",
  skipped: "Not sent",
  discarded: "Discarded",
  review: "Waiting for review",
};

/** The English text of a reminder's status; every other status is queued. */
export function reminderStatusLabel(status: string): string {
  return Object.hasOwn(statusTexts, status) ? (statusTexts[status] ?? "Queued") : "Queued";
}

/** The status text in the user's language. */
export function reminderStatusText(status: string): string {
  return translate(`label.payment_reminder_status_${status}`, reminderStatusLabel(status));
}
