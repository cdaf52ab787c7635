/** How a register stands: a shift from an earlier day still open, selling now, or closed. */
export type RegisterStatus = "toClose" | "selling" | "closed";

/** Today's local midnight of `now`. */
export function localMidnight(now: Date): Date {
  return new Date(now.getFullYear(), now.getMonth(), now.getDate());
}

/** "To close" once the open shift was opened before today's local midnight; an unknown opening is today's. */
export function registerStatus(
  openShift: { openedOn: string | null } | null,
  now: Date = new Date(),
): RegisterStatus {
  if (openShift === null) return "closed";
  const opened = openShift.openedOn === null ? Number.NaN : Date.parse(openShift.openedOn);
  return opened < localMidnight(now).getTime() ? "toClose" : "selling";
}

/** The round initials of a cashier: the first letters of the name's first two words, upper case. */
export function cashierInitials(name: string): string {
  return name
    .trim()
    .split(/\s+/)
    .slice(0, 2)
    .map((word) => [...word][0] ?? "")
    .join("")
    .toUpperCase();
}
