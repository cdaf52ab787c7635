// Calls, e-mails, meetings, text and WhatsApp messages logged against accounts and contacts.

export const activityKinds = ["calls", "emails", "meetings", "sms", "whatsapp"] as const;
export type ActivityKind = (typeof activityKinds)[number];

export type StoredActivity = {
  id: number;
  kind: ActivityKind;
  accountId: number | null;
  contactId: number | null;
  /** UTC without a zone, "YYYY-MM-DD HH:MM:SS". */
  date: string;
  subject: string | null;
  notes: string | null;
  direction: "inbound" | "outbound" | null;
  status: string | null;
  durationMinutes: number | null;
};

const day = 86_400_000;

function wireDate(moment: Date): string {
  return moment.toISOString().slice(0, 19).replace("T", " ");
}

/** Ninety days of activities over the first twenty accounts and their first contacts. */
export function activitySeed(now = Date.now()): StoredActivity[] {
  const result: StoredActivity[] = [];
  for (let index = 0; index < 90; index += 1) {
    const kind = activityKinds[index % activityKinds.length] ?? "calls";
    const accountId = (index % 20) + 1;
    result.push({
      id: index + 1,
      kind,
      accountId,
      contactId: accountId,
      date: wireDate(new Date(now - index * day - (index % 8) * 3_600_000)),
      subject: index % 6 === 5 ? null : `${kind === "calls" ? "Call" : "Follow-up"} ${index + 1}`,
      notes: index % 4 === 0 ? "<p>Discussed the <b>next order</b>.</p>" : null,
      direction: index % 2 === 0 ? "outbound" : "inbound",
      status: kind === "meetings" ? "held" : null,
      durationMinutes: kind === "calls" || kind === "meetings" ? 15 + (index % 4) * 15 : null,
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
