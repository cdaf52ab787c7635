// Bill dates as other bookkeeping products export them: ISO dates, or day and month in either
// order with "/", "-" or "." between and a two- or four-digit year.

export type DateOrder = "dmy" | "mdy";

const isoPattern = /^(\d{4})-(\d{1,2})-(\d{1,2})$/;
const numericPattern = /^(\d{1,2})[/.-](\d{1,2})[/.-](\d{2}|\d{4})$/;

const pad = (value: number) => String(value).padStart(2, "0");

function isoOf(year: number, month: number, day: number): string | null {
  if (month < 1 || month > 12 || day < 1) return null;
  const last = new Date(Date.UTC(year, month, 0)).getUTCDate();
  return day > last ? null : `${year}-${pad(month)}-${pad(day)}`;
}

/** The ISO date of a date text read in the given order; null when it is no real date. */
export function parseBillDate(text: string, order: DateOrder): string | null {
  const trimmed = text.trim();
  const iso = isoPattern.exec(trimmed);
  if (iso) return isoOf(Number(iso[1]), Number(iso[2]), Number(iso[3]));
  const numeric = numericPattern.exec(trimmed);
  if (!numeric) return null;
  const [first, second] = [Number(numeric[1]), Number(numeric[2])];
  const yearText = numeric[3] ?? "";
  const year = yearText.length === 2 ? 2000 + Number(yearText) : Number(yearText);
  return order === "dmy" ? isoOf(year, second, first) : isoOf(year, first, second);
}

/**
 * Which way round the file writes its dates. A first part above 12 proves day first, a second
 * part above 12 month first; when the file proves both, the order more dates prove wins (the
 * others then cannot be read). When nothing proves either, `fallback` is taken as a guess.
 */
export function guessDateOrder(
  texts: readonly string[],
  fallback: DateOrder,
): { order: DateOrder; guessed: boolean } {
  let dayFirst = 0;
  let monthFirst = 0;
  for (const text of texts) {
    const numeric = numericPattern.exec(text.trim());
    if (!numeric) continue;
    const [first, second] = [Number(numeric[1]), Number(numeric[2])];
    if (first > 12 && second <= 12) dayFirst += 1;
    if (second > 12 && first <= 12) monthFirst += 1;
  }
  if (dayFirst === 0 && monthFirst === 0) return { order: fallback, guessed: true };
  return { order: monthFirst > dayFirst ? "mdy" : "dmy", guessed: false };
}

/** The order to assume for a file that proves none: month first for a US-style layout. */
export function fallbackDateOrder(headings: readonly string[]): DateOrder {
  const words = headings.map((heading) => heading.trim().toLowerCase());
  return words.includes("vendor") || words.includes("bill no.") ? "mdy" : "dmy";
}
