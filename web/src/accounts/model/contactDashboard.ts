import type { ActivityKind } from "./activityKinds";

/** The channels of the contact dashboard, keyed as its activity section answers them. */
export type ContactChannelKey = "calls" | "emails" | "meetings" | "linkedin" | "sms" | "whatsapp";

export type ContactChannel = {
  key: ContactChannelKey;
  kind: ActivityKind;
  labelKey: string;
  label: string;
  dateField: string;
  icon: string;
  /** The fields shown after the label in the timeline. */
  extras: string[];
};

export const contactChannels: ContactChannel[] = [
  {
    key: "calls",
    kind: "call",
    labelKey: "label.call",
    label: "Call",
    dateField: "callDate",
    icon: "fa-phone",
    extras: [],
  },
  {
    key: "emails",
    kind: "email",
    labelKey: "label.email",
    label: "Email",
    dateField: "emailDate",
    icon: "fa-envelope",
    extras: ["subject"],
  },
  {
    key: "meetings",
    kind: "meeting",
    labelKey: "label.meeting",
    label: "Meeting",
    dateField: "meetingDate",
    icon: "fa-handshake",
    extras: ["meetingOutcome", "duration"],
  },
  {
    key: "linkedin",
    kind: "linkedin",
    labelKey: "label.linkedin",
    label: "LinkedIn",
    dateField: "linkedinDate",
    icon: "fa-share-nodes",
    extras: [],
  },
  {
    key: "sms",
    kind: "sms",
    labelKey: "label.sms",
    label: "SMS",
    dateField: "smsDate",
    icon: "fa-comment",
    extras: [],
  },
  {
    key: "whatsapp",
    kind: "whatsapp",
    labelKey: "label.whatsapp",
    label: "WhatsApp",
    dateField: "whatsappDate",
    icon: "fa-comments",
    extras: [],
  },
];

type Activity = { id: string } & Record<string, unknown>;
export type ContactActivities = Partial<Record<ContactChannelKey, Activity[]>>;

export type TimelineEntry = {
  key: string;
  channel: ContactChannel;
  activity: Activity;
  /** The date text as sent, "" when missing. */
  date: string;
  /** The channel's extra values that are non-empty texts. */
  extras: string[];
};

const textOf = (value: unknown) => (typeof value === "string" ? value : "");

/** The activities of the chosen channels, newest first by date text; undated ones last. */
export function contactTimeline(
  activities: ContactActivities,
  channel: ContactChannelKey | "",
): TimelineEntry[] {
  const entries = contactChannels
    .filter((entry) => channel === "" || entry.key === channel)
    .flatMap((entry) =>
      (activities[entry.key] ?? []).map((activity) => ({
        key: `${entry.key}-${activity.id}`,
        channel: entry,
        activity,
        date: textOf(activity[entry.dateField]),
        extras: entry.extras.map((field) => textOf(activity[field]).trim()).filter((value) => value !== ""),
      })),
    );
  return entries.sort((a, b) => {
    if (a.date === b.date) return 0;
    if (a.date === "") return 1;
    if (b.date === "") return -1;
    return a.date < b.date ? 1 : -1;
  });
}

/** The latest date over every channel's activities, or null when none has a date. */
export function lastContacted(activities: ContactActivities): string | null {
  const dates = contactTimeline(activities, "").map((entry) => entry.date);
  return dates.find((date) => date !== "") ?? null;
}

/** First and last name joined by a blank, or "(unnamed)". */
export function dashboardName(
  contact: { firstName: string | null; lastName: string | null },
  unnamed = "(unnamed)",
) {
  return (
    [contact.firstName, contact.lastName]
      .map((part) => part?.trim() ?? "")
      .filter(Boolean)
      .join(" ") || unnamed
  );
}

/** The account activities are logged against: the own account, else the first linked one. */
export function loggingAccount(
  own: { id: string; name: string } | null,
  linked: Array<{ accountId: string; accountName: string | null }>,
): { id: string; name: string } | null {
  if (own) return own;
  const first = linked[0];
  return first ? { id: first.accountId, name: first.accountName ?? "" } : null;
}
