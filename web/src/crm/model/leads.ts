import type { Tone } from "../../foundation/ui/Badge";
import type { Translate } from "./translate";

export const leadStatuses = ["new", "working", "qualified", "unqualified", "converted"] as const;
export type LeadStatus = (typeof leadStatuses)[number];

export type ScoreReason = { rule: string; points: number; detail: string | null };

/** The label of a lead status; an unknown one reads as its value. */
export function leadStatusLabel(status: string, t: Translate): string {
  return t(`label.lead_status.${status}`, status);
}

export function leadStatusTone(status: string): Tone {
  if (status === "new") return "info";
  if (status === "working") return "warning";
  if (status === "qualified") return "success";
  return "neutral";
}

/** Why a lead earned points, in words; an unknown rule reads as its name. */
export function scoreReasonText(reason: ScoreReason, t: Translate): string {
  const detail = reason.detail ?? "";
  switch (reason.rule) {
    case "email":
      return t("label.lead_score_reason.email", "Has an e-mail address");
    case "phone":
      return t("label.lead_score_reason.phone", "Has a phone number");
    case "company":
      return t("label.lead_score_reason.company", "Has a company name");
    case "name":
      return t("label.lead_score_reason.name", "Has a name");
    case "source":
      return t("label.lead_score_reason.source", "Source: {{source}}", {
        source: t(`label.lead_source.${detail}`, detail),
      });
    case "returned":
      return t("label.lead_score_reason.returned", "Came back — {{count}} arrivals", { count: detail });
    case "rep_assigned":
      return t("label.lead_score_reason.rep_assigned", "A rep is assigned");
    case "status":
      return t("label.lead_score_reason.status", "Status: {{status}}", {
        status: leadStatusLabel(detail, t),
      });
    case "recent":
      return detail === "0"
        ? t("label.lead_score_reason.recent_today", "Arrived today")
        : t("label.lead_score_reason.recent", "Last arrived {{days}} days ago", { days: detail });
    default:
      return reason.rule;
  }
}

/** The score cell's tooltip: pinned, nothing earned, or one line per reason. */
export function scoreTooltip(
  lead: { scorePinned: boolean; scoreReasons: ScoreReason[] },
  t: Translate,
): string {
  if (lead.scorePinned) return t("label.lead_score_pinned", "Set by hand — the engine leaves it alone.");
  if (lead.scoreReasons.length === 0) return t("label.lead_score_none", "Nothing has earned points yet.");
  return lead.scoreReasons.map((reason) => `+${reason.points} ${scoreReasonText(reason, t)}`).join("\n");
}

export type LeadFilterOption = { value: string; label: string };

/** The "Show" filter: open leads, each status with its count, and all. */
export function leadFilterOptions(counts: Record<string, number>, t: Translate): LeadFilterOption[] {
  return [
    { value: "", label: t("label.open", "Open") },
    ...leadStatuses.map((status) => ({
      value: status,
      label: `${leadStatusLabel(status, t)} (${counts[status] ?? 0})`,
    })),
    { value: "all", label: t("label.all", "All") },
  ];
}

export type LeadForm = {
  id: string | null;
  firstName: string;
  lastName: string;
  company: string;
  email: string;
  phone: string;
  source: string;
  score: string;
  scorePinned: boolean;
  notes: string;
};

export type LeadFields = {
  firstName: string | null;
  lastName: string | null;
  company: string | null;
  email: string | null;
  phone: string | null;
  source: string | null;
  score: number;
  scorePinned: boolean;
  notes: string | null;
};

export const emptyLeadForm: LeadForm = {
  id: null,
  firstName: "",
  lastName: "",
  company: "",
  email: "",
  phone: "",
  source: "",
  score: "",
  scorePinned: false,
  notes: "",
};

export function leadToForm(id: string, lead: LeadFields): LeadForm {
  return {
    id,
    firstName: lead.firstName ?? "",
    lastName: lead.lastName ?? "",
    company: lead.company ?? "",
    email: lead.email ?? "",
    phone: lead.phone ?? "",
    source: lead.source ?? "",
    score: String(lead.score),
    scorePinned: lead.scorePinned,
    notes: lead.notes ?? "",
  };
}

/**
 * What a save sends: the fields (empty as null) and, when pinned, the typed score (0 when
 * empty); otherwise `scoreAuto` and no score.
 */
export function leadPayload(form: LeadForm): Record<string, unknown> {
  const text = (value: string) => (value.trim() === "" ? null : value.trim());
  const fields = {
    firstName: text(form.firstName),
    lastName: text(form.lastName),
    company: text(form.company),
    email: text(form.email),
    phone: text(form.phone),
    source: text(form.source),
    notes: text(form.notes),
  };
  if (!form.scorePinned) return { ...fields, scoreAuto: true };
  const typed = form.score.trim();
  return { ...fields, score: typed === "" ? 0 : Math.round(Number(typed)) };
}

/** The typed score is empty or a whole number from 0 to 100. */
export function isScoreValid(form: LeadForm): boolean {
  if (!form.scorePinned) return true;
  const typed = form.score.trim();
  if (typed === "") return true;
  const value = Number(typed);
  return Number.isInteger(value) && value >= 0 && value <= 100;
}
