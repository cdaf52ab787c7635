import type { ProjectChoice } from "../api/projects";

/** The distinct customers of the projects, labelled by name (else id), sorted in the browser's collation. */
export function customersOf(projects: readonly ProjectChoice[]): Array<{ value: string; label: string }> {
  const customers = new Map<string, string>();
  for (const project of projects) {
    if (project.accountId === null || project.accountId === undefined || project.accountId === "") continue;
    if (!customers.has(project.accountId))
      customers.set(project.accountId, project.accountName || project.accountId);
  }
  return [...customers.entries()]
    .map(([value, label]) => ({ value, label }))
    .sort((a, b) => a.label.localeCompare(b.label));
}

/** The projects of one customer, sorted by name. */
export function projectsOf(projects: readonly ProjectChoice[], accountId: string): ProjectChoice[] {
  return projects
    .filter((project) => project.accountId === accountId)
    .sort((a, b) => a.name.localeCompare(b.name));
}

/**
 * Whether an entry to invoice is chosen: as the user last ticked it; else, when ids were given
 * to preselect, whether it is one of them; else whether it is billable.
 */
export function isEntryChosen(
  entry: { id: string; billable: boolean },
  ticked: ReadonlyMap<string, boolean>,
  preselected: readonly string[] | null,
): boolean {
  const choice = ticked.get(entry.id);
  if (choice !== undefined) return choice;
  if (preselected !== null) return preselected.includes(entry.id);
  return entry.billable;
}

/** The ids given to preselect: "12,15" as ["12", "15"]; null when none were given. */
export function preselectedIds(text: string | undefined): string[] | null {
  if (text === undefined || text.trim() === "") return null;
  return text
    .split(",")
    .map((part) => part.trim())
    .filter((part) => part !== "");
}

/** The distinct dates of entries, each read as a local YYYY-MM-DD; unreadable ones are left out. */
export function isoDateOf(text: string | null): string | null {
  if (text === null) return null;
  const trimmed = text.trim();
  if (/^\d{4}-\d{2}-\d{2}$/.test(trimmed)) return trimmed;
  const parsed = new Date(trimmed);
  if (trimmed === "" || Number.isNaN(parsed.getTime())) return null;
  const pad = (value: number) => String(value).padStart(2, "0");
  return `${String(parsed.getFullYear())}-${pad(parsed.getMonth() + 1)}-${pad(parsed.getDate())}`;
}

/** The distinct dates of the chosen entries, in their order. */
export const distinctDates = (dates: readonly string[]) => [...new Set(dates)];
