/** One choice of a preference select. */
export type Choice = { value: string; label: string };

/** The choices of a value-to-label map, in the map's order. */
export function choicesOf(map: Record<string, string> | undefined): Choice[] {
  return Object.entries(map ?? {}).map(([value, label]) => ({ value, label }));
}

/** Page sizes: each number is its own value and label. */
export function rowChoices(sizes: number[] | undefined): Choice[] {
  return (sizes ?? []).map((size) => ({ value: String(size), label: String(size) }));
}

/** A time zone's label: underscores become blanks and the first "/" is set apart. */
export function timeZoneLabel(zone: string): string {
  return zone.replace(/_/g, " ").replace("/", " / ");
}

export function timeZoneChoices(zones: string[] | undefined): Choice[] {
  return (zones ?? []).map((zone) => ({ value: zone, label: timeZoneLabel(zone) }));
}

/** A select's current value as text; missing values show as no choice. */
export function choiceValue(value: unknown): string {
  return value === undefined || value === null ? "" : String(value);
}
