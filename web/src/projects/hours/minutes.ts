/**
 * Minutes as "1h 30m", "2h" or "45m"; "—" for none. The pages of approvals and invoicing
 * use it until the timesheet model's own formatter joins it.
 */
export function formatMinutes(minutes: number | null | undefined): string {
  if (minutes === null || minutes === undefined || !Number.isFinite(minutes) || minutes <= 0) return "—";
  const hours = Math.floor(minutes / 60);
  const rest = Math.round(minutes - hours * 60);
  if (hours > 0 && rest > 0) return `${String(hours)}h ${String(rest)}m`;
  return hours > 0 ? `${String(hours)}h` : `${String(rest)}m`;
}
