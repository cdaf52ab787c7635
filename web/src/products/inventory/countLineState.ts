export type CountLineState = {
  /** Counted minus on record; null when the value is blank or not a number (not counted). */
  difference: number | null;
  /** "—", "Matches", or the signed difference with the minus sign U+2212. */
  label: string;
  tone: "muted" | "up" | "down";
};

/** The number a counted value holds, or null when it is blank or not a number. */
export function countedNumber(value: string | number | null | undefined): number | null {
  if (value === null || value === undefined) return null;
  if (typeof value === "number") return Number.isFinite(value) ? value : null;
  if (value.trim() === "") return null;
  const number = Number(value);
  return Number.isFinite(number) ? number : null;
}

/** A count line's difference as the count page shows it. */
export function countLineState(
  value: string | number | null | undefined,
  systemQuantity: number,
  format: (value: number) => string = String,
  matchesLabel = "Matches",
): CountLineState {
  const counted = countedNumber(value);
  if (counted === null) return { difference: null, label: "—", tone: "muted" };
  const difference = counted - systemQuantity;
  if (difference === 0) return { difference, label: matchesLabel, tone: "muted" };
  return difference > 0
    ? { difference, label: `+${format(difference)}`, tone: "up" }
    : { difference, label: `\u2212${format(-difference)}`, tone: "down" };
}

/** The typed entries that are numbers, as the count's lines are saved. */
export function countedEntries(
  typed: Readonly<Record<string, string>>,
): { id: string; countedQuantity: number }[] {
  return Object.entries(typed).flatMap(([id, text]) => {
    const counted = countedNumber(text);
    return counted === null ? [] : [{ id, countedQuantity: counted }];
  });
}
