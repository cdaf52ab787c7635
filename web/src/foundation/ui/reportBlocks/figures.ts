/** The change from previous to current in percent of the previous amount; null when it was 0. */
export function percentChange(current: number, previous: number): number | null {
  if (previous === 0) return null;
  return ((current - previous) / Math.abs(previous)) * 100;
}

/** The part's share of the total in percent; null when the total is 0. */
export function percentShare(part: number, total: number): number | null {
  if (total === 0) return null;
  return (part / total) * 100;
}

// Making a date format is slow next to using one (the page's first one, very slow): one per
// language, made on first use or ahead of it.
const monthFormats = new Map<string, Intl.DateTimeFormat>();

/** The month labels' format of the language, made now if it was not yet. */
export function monthFormat(language: string): Intl.DateTimeFormat {
  let format = monthFormats.get(language);
  if (format === undefined) {
    const options = { month: "short", year: "2-digit" } as const;
    try {
      format = new Intl.DateTimeFormat(language.replace(/_/g, "-"), options);
    } catch {
      format = new Intl.DateTimeFormat("en", options);
    }
    monthFormats.set(language, format);
  }
  return format;
}

/** "2025-03" as the short month and two-digit year in the language ("Mar 25"); other texts as given. */
export function formatMonthLabel(text: string, language: string): string {
  const match = /^(\d{4})-(\d{2})$/.exec(text);
  if (!match) return text;
  return monthFormat(language).format(new Date(Number(match[1]), Number(match[2]) - 1, 1));
}
