// Calls, e-mails, meetings and messages logged against accounts and, optionally, one of their contacts.

export const activityKinds = ["call", "email", "meeting", "linkedin", "sms", "whatsapp"] as const;
export type ActivityKind = (typeof activityKinds)[number];

/** The fields a kind keeps beside its date and notes. */
export const kindFields: Record<ActivityKind, readonly string[]> = {
  call: ["callDirection", "callOutcome"],
  email: ["subject"],
  meeting: ["duration", "meetingOutcome"],
  linkedin: [],
  sms: [],
  whatsapp: [],
};

export type StoredActivity = {
  id: number;
  kind: ActivityKind;
  accountId: number;
  accountContactId: number | null;
  /** UTC without a zone, "YYYY-MM-DD HH:MM:SS". */
  date: string;
  notes: string | null;
  /** The kind's own fields, as texts. */
  fields: Record<string, string>;
};

export const activityOptions = {
  callDirection: [
    { value: "outbound", label: "Outbound" },
    { value: "inbound", label: "Inbound" },
  ],
  callOutcome: [
    { value: "connected", label: "Connected" },
    { value: "voicemail", label: "Left voicemail" },
    { value: "no_answer", label: "No answer" },
  ],
  meetingOutcome: [
    { value: "held", label: "Held" },
    { value: "rescheduled", label: "Rescheduled" },
    { value: "cancelled", label: "Cancelled" },
  ],
  duration: [
    { value: "15", label: "15 minutes" },
    { value: "30", label: "30 minutes" },
    { value: "60", label: "1 hour" },
    { value: "120", label: "2 hours" },
  ],
};

const day = 86_400_000;

export function wireDate(moment: Date): string {
  return moment.toISOString().slice(0, 19).replace("T", " ");
}

function seedFields(kind: ActivityKind, index: number): Record<string, string> {
  switch (kind) {
    case "call":
      return { callDirection: index % 2 === 0 ? "outbound" : "inbound", callOutcome: "connected" };
    case "email":
      return { subject: `Follow-up ${index + 1}` };
    case "meeting":
      return { duration: index % 3 === 0 ? "60" : "30", meetingOutcome: "held" };
    default:
      return {};
  }
}

/** Ninety days of activities over the first twenty accounts and their first contacts. */
export function activitySeed(now = Date.now()): StoredActivity[] {
  const result: StoredActivity[] = [];
  for (let index = 0; index < 90; index += 1) {
    const kind = activityKinds[index % activityKinds.length] ?? "call";
    const accountId = (index % 20) + 1;
    result.push({
      id: index + 1,
      kind,
      accountId,
      accountContactId: accountId,
      date: wireDate(new Date(now - index * day - (index % 8) * 3_600_000)),
      notes: index % 4 === 0 ? "<p>Discussed the <b>next order</b>.</p>" : null,
      fields: seedFields(kind, index),
    });
  }
  return result;
}

let activities: StoredActivity[] = activitySeed();
let nextId = 1000;

export function resetActivities(): void {
  activities = activitySeed();
  nextId = 1000;
}

/** The activities that pass the filter, newest first. */
export function activitiesOf(filter: (activity: StoredActivity) => boolean): StoredActivity[] {
  return activities.filter(filter).sort((a, b) => b.date.localeCompare(a.date));
}

export function findActivity(kind: ActivityKind, id: number): StoredActivity | undefined {
  return activities.find((activity) => activity.kind === kind && activity.id === id);
}

export function addActivity(fields: Omit<StoredActivity, "id">): StoredActivity {
  const created = { ...fields, id: ++nextId };
  activities.push(created);
  return created;
}

export function removeActivity(kind: ActivityKind, id: number): boolean {
  const before = activities.length;
  activities = activities.filter((activity) => !(activity.kind === kind && activity.id === id));
  return activities.length < before;
}

export function isActivityKind(value: string | undefined): value is ActivityKind {
  return (activityKinds as readonly string[]).includes(value ?? "");
}

/** The date field of a kind in records: `callDate`, `smsDate` ... */
export const dateFieldOf = (kind: ActivityKind) => `${kind}Date`;

/** An activity as records carry it: its date under the kind's date field and the kind's fields. */
export function activityRecord(activity: StoredActivity) {
  return {
    id: activity.id,
    accountId: activity.accountId,
    accountContactId: activity.accountContactId,
    [dateFieldOf(activity.kind)]: activity.date,
    notes: activity.notes,
    ...activity.fields,
  };
}
