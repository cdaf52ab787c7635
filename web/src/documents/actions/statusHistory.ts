// Reading a status history: its newest event and the moments it shows.

/** The browser's local date and time of a moment; "—" when missing or unreadable. */
export function localDateTime(value: string | null): string {
  if (value === null || value === "") return "—";
  const moment = new Date(value);
  return Number.isNaN(moment.getTime()) ? "—" : moment.toLocaleString();
}

/** The status of the latest event by its moment (the first one sent wins a tie); null without one. */
export function newestStatus(
  events: ReadonlyArray<{ status: string | null; createdOn: string | null }>,
): string | null {
  let newest: { status: string | null; at: number } | null = null;
  for (const event of events) {
    const at = event.createdOn === null ? Number.NaN : new Date(event.createdOn).getTime();
    const time = Number.isNaN(at) ? Number.NEGATIVE_INFINITY : at;
    if (newest === null || time > newest.at) newest = { status: event.status, at: time };
  }
  return newest?.status ?? null;
}
