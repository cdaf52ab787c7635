import { isoDay } from "./pipelineStore.js";

// The company's leads: people who might become customers, scored from what is known of them.

export const leadStatuses = ["new", "working", "qualified", "unqualified", "converted"] as const;
export type LeadStatus = (typeof leadStatuses)[number];

export type ScoreReason = { rule: string; points: number; detail: string | null };

export type StoredLead = {
  id: number;
  firstName: string | null;
  lastName: string | null;
  company: string | null;
  email: string | null;
  phone: string | null;
  source: string | null;
  score: number;
  scorePinned: boolean;
  scoreReasons: ScoreReason[];
  status: LeadStatus;
  convertedAccountId: number | null;
  notes: string | null;
  arrivals: number;
  lastArrivedOn: string;
  deleted: boolean;
};

const sourcePoints: Record<string, number> = { referral: 20, web: 15, website: 15, trade_show: 10 };

const daysSince = (day: string, today: string) =>
  Math.max(0, Math.round((Date.parse(today) - Date.parse(day)) / 86_400_000));

/** The points a lead earns and why: completeness, source, coming back, status and recency. */
export function scoreReasons(lead: StoredLead, today = isoDay(0)): ScoreReason[] {
  const reasons: ScoreReason[] = [];
  if (lead.email) reasons.push({ rule: "email", points: 20, detail: null });
  if (lead.phone) reasons.push({ rule: "phone", points: 10, detail: null });
  if (lead.company) reasons.push({ rule: "company", points: 15, detail: null });
  if (lead.firstName || lead.lastName) reasons.push({ rule: "name", points: 5, detail: null });
  if (lead.source)
    reasons.push({ rule: "source", points: sourcePoints[lead.source] ?? 5, detail: lead.source });
  if (lead.arrivals > 1)
    reasons.push({
      rule: "returned",
      points: Math.min(20, (lead.arrivals - 1) * 10),
      detail: String(lead.arrivals),
    });
  if (lead.status === "working" || lead.status === "qualified")
    reasons.push({ rule: "status", points: lead.status === "qualified" ? 10 : 5, detail: lead.status });
  const days = daysSince(lead.lastArrivedOn, today);
  if (days <= 30)
    reasons.push({ rule: "recent", points: days === 0 ? 15 : days <= 7 ? 10 : 5, detail: String(days) });
  return reasons;
}

/** Scores a lead again unless its score is pinned by hand. */
export function rescore(lead: StoredLead): void {
  if (lead.scorePinned) return;
  lead.scoreReasons = scoreReasons(lead);
  lead.score = Math.min(
    100,
    lead.scoreReasons.reduce((sum, reason) => sum + reason.points, 0),
  );
}

export function lead(fields: Partial<StoredLead> & Pick<StoredLead, "id">): StoredLead {
  const created: StoredLead = {
    firstName: null,
    lastName: null,
    company: null,
    email: null,
    phone: null,
    source: null,
    score: 0,
    scorePinned: false,
    scoreReasons: [],
    status: "new",
    convertedAccountId: null,
    notes: null,
    arrivals: 1,
    lastArrivedOn: isoDay(0),
    deleted: false,
    ...fields,
  };
  rescore(created);
  return created;
}

function seedLeads(): StoredLead[] {
  return [
    lead({
      id: 1,
      firstName: "Maya",
      lastName: "Lindqvist",
      company: "Fjord Analytics",
      email: "maya@fjord.example",
      phone: "+47 555 0101",
      source: "referral",
      lastArrivedOn: isoDay(-2),
    }),
    lead({
      id: 2,
      firstName: "Tomás",
      lastName: "Reyes",
      company: "Brightside Solar",
      email: "tomas@brightside.example",
      source: "web",
      arrivals: 3,
    }),
    lead({
      id: 3,
      firstName: "Priya",
      lastName: "Nair",
      email: "priya.nair@mail.example",
      status: "working",
      lastArrivedOn: isoDay(-5),
    }),
    lead({
      id: 4,
      firstName: "Jonas",
      lastName: "Weber",
      company: "Weber Bau",
      phone: "+49 555 0199",
      source: "trade_show",
      status: "qualified",
      lastArrivedOn: isoDay(-12),
    }),
    lead({
      id: 5,
      company: "Quiet Harbor Inn",
      email: "info@quietharbor.example",
      status: "unqualified",
      lastArrivedOn: isoDay(-40),
    }),
    lead({
      id: 6,
      firstName: "Lena",
      lastName: "Okafor",
      company: "Okafor Design",
      email: "lena@okafor.example",
      score: 88,
      scorePinned: true,
      notes: "Met at the spring fair.",
    }),
  ];
}

let leads = seedLeads();
let nextLeadId = 100;

export function resetLeads(): void {
  leads = seedLeads();
  nextLeadId = 100;
}

export const liveLeads = (): StoredLead[] => leads.filter((stored) => !stored.deleted);
export const findLead = (id: number) => liveLeads().find((stored) => stored.id === id);

export function addLead(fields: Partial<StoredLead>): StoredLead {
  const created = lead({ ...fields, id: ++nextLeadId });
  leads.push(created);
  return created;
}

const emailKey = (email: string | null) => (email ?? "").trim().toLowerCase();

/** The live, not yet converted lead with this e-mail address. */
export function findLeadByEmail(email: string): StoredLead | undefined {
  const key = emailKey(email);
  if (key === "") return undefined;
  return liveLeads().find((stored) => stored.status !== "converted" && emailKey(stored.email) === key);
}

export { emailKey };
