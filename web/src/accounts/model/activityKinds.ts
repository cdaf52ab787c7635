/** The kinds of activity a user logs against an account. */
export const activityKinds = ["call", "email", "meeting", "linkedin", "sms", "whatsapp"] as const;
export type ActivityKind = (typeof activityKinds)[number];

export type ActivityField = { name: string; labelKey: string; label: string; choice: boolean };

export type ActivityKindInfo = {
  kind: ActivityKind;
  /** The record's date field: `callDate`, `smsDate` ... */
  dateField: string;
  labelKey: string;
  label: string;
  /** Icon classes, brand icons included. */
  icon: string;
  /** The word after "Log " or "Edit " in the dialog's title. */
  titleKey: string;
  title: string;
  fields: ActivityField[];
};

export const activityKindInfo: Record<ActivityKind, ActivityKindInfo> = {
  call: {
    kind: "call",
    dateField: "callDate",
    labelKey: "label.call",
    label: "Call",
    icon: "fas fa-phone",
    titleKey: "label.activity_title_call",
    title: "call",
    fields: [
      { name: "callDirection", labelKey: "label.direction", label: "Direction", choice: true },
      { name: "callOutcome", labelKey: "label.outcome", label: "Outcome", choice: true },
    ],
  },
  email: {
    kind: "email",
    dateField: "emailDate",
    labelKey: "label.email",
    label: "Email",
    icon: "fas fa-envelope",
    titleKey: "label.activity_title_email",
    title: "email",
    fields: [{ name: "subject", labelKey: "label.subject", label: "Subject", choice: false }],
  },
  meeting: {
    kind: "meeting",
    dateField: "meetingDate",
    labelKey: "label.meeting",
    label: "Meeting",
    icon: "fas fa-handshake",
    titleKey: "label.activity_title_meeting",
    title: "meeting",
    fields: [
      { name: "duration", labelKey: "label.duration", label: "Duration", choice: true },
      { name: "meetingOutcome", labelKey: "label.outcome", label: "Outcome", choice: true },
    ],
  },
  linkedin: {
    kind: "linkedin",
    dateField: "linkedinDate",
    labelKey: "label.linkedin",
    label: "LinkedIn",
    icon: "fab fa-linkedin",
    titleKey: "label.activity_title_linkedin",
    title: "LinkedIn message",
    fields: [],
  },
  sms: {
    kind: "sms",
    dateField: "smsDate",
    labelKey: "label.sms",
    label: "SMS",
    icon: "fas fa-comment-sms",
    titleKey: "label.activity_title_sms",
    title: "SMS",
    fields: [],
  },
  whatsapp: {
    kind: "whatsapp",
    dateField: "whatsappDate",
    labelKey: "label.whatsapp",
    label: "WhatsApp",
    icon: "fab fa-whatsapp",
    titleKey: "label.activity_title_whatsapp",
    title: "WhatsApp message",
    fields: [],
  },
};

export const isActivityKind = (value: unknown): value is ActivityKind =>
  typeof value === "string" && (activityKinds as readonly string[]).includes(value);

/** An activity as the dialog edits it: its id, contact, notes, date field and the kind's fields. */
export type ActivityItem = {
  id: string;
  accountContactId?: string | number | null;
  notes?: string | null;
  [field: string]: unknown;
};
