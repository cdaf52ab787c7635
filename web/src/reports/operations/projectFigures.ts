// How the timesheet and project reports write hours, budgets and statuses.

/** Minutes as hours with one decimal and "h": 125 → "2.1h", 120 → "2h". */
export function hoursText(minutes: number): string {
  return `${String(Math.round(minutes / 6) / 10)}h`;
}

/** Minutes as whole hours and "h", as the "Hours logged" tile shows them: 125 → "2h". */
export function wholeHoursText(minutes: number): string {
  return `${String(Math.floor(Math.max(0, minutes) / 60))}h`;
}

/** Minutes as hours and minutes for the count cards: 125 → "2h 5m", 45 → "45m". */
export function minutesCardText(minutes: number): string {
  const whole = Math.max(0, Math.round(minutes));
  const hours = Math.floor(whole / 60);
  const rest = whole - hours * 60;
  return hours === 0 ? `${String(rest)}m` : `${String(hours)}h ${String(rest)}m`;
}

export type BudgetUse = {
  /** Logged time against the hour budget, in whole percent. */
  percent: number;
  /** How far the bar is filled: at most 100. */
  fill: number;
  /** The bar's colour: blue below 80 %, amber up to 100 %, red above. */
  tone: "primary" | "warning" | "danger";
  over: boolean;
};

/** The use of a project's hour budget; null when it has none. */
export function budgetUse(totalMinutes: number, budgetHours: number): BudgetUse | null {
  if (!(budgetHours > 0)) return null;
  const percent = Math.round((totalMinutes / (budgetHours * 60)) * 100);
  const over = percent > 100;
  return {
    percent,
    fill: Math.max(0, Math.min(percent, 100)),
    tone: percent < 80 ? "primary" : over ? "danger" : "warning",
    over,
  };
}

const statusClasses: Record<string, string> = {
  draft: "bg-secondary-subtle text-secondary-emphasis",
  active: "bg-info-subtle text-info-emphasis",
  completed: "bg-success-subtle text-success-emphasis",
  inactive: "bg-light text-muted",
  onhold: "bg-warning-subtle text-warning-emphasis",
};

/** The badge classes of a project status; light for another. */
export const projectStatusClass = (status: string): string => statusClasses[status] ?? "bg-light text-dark";

const statusColors: Record<string, string> = {
  draft: "rgba(108, 117, 125, 0.85)",
  active: "rgba(13, 202, 240, 0.85)",
  completed: "rgba(25, 135, 84, 0.85)",
  inactive: "rgba(206, 212, 218, 0.95)",
  onhold: "rgba(255, 193, 7, 0.85)",
};

/** The doughnut colour of a project status; the draft colour for another. */
export const projectStatusColor = (status: string): string =>
  statusColors[status] ?? statusColors.draft ?? "";

/** The width of a person's bar in percent: the minutes against the largest (at least 1). */
export function personBarWidth(minutes: number, largest: number): number {
  return Math.max(0, Math.min(100, (minutes / Math.max(largest, 1)) * 100));
}
