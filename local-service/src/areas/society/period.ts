const monthNames = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"];

/** A billing period: the months it covers as "YYYY-MM", in order, and how it reads. */
export type Period = { months: string[]; label: string };

const monthPattern = /^(\d{4})\/(\d{2})$/;

/** The most months one run may cover. */
export const maxPeriodMonths = 24;

function readMonth(text: string): { year: number; month: number } | null {
  const match = monthPattern.exec(text.trim());
  if (!match) return null;
  const year = Number(match[1]);
  const month = Number(match[2]);
  return month >= 1 && month <= 12 ? { year, month } : null;
}

const monthLabel = ({ year, month }: { year: number; month: number }) =>
  `${monthNames[month - 1] ?? ""} ${String(year)}`;

/**
 * Reads "2026/07" or the inclusive range "2026/07-2026/09"; null for anything else, a range that
 * ends before it starts, or one longer than `maxPeriodMonths`.
 */
export function parsePeriod(text: string): Period | null {
  const parts = text.trim().split("-");
  if (parts.length > 2) return null;
  const first = readMonth(parts[0] ?? "");
  const last = parts.length === 2 ? readMonth(parts[1] ?? "") : first;
  if (first === null || last === null) return null;
  const count = (last.year - first.year) * 12 + (last.month - first.month) + 1;
  if (count < 1 || count > maxPeriodMonths) return null;
  const months = Array.from({ length: count }, (_, index) => {
    const serial = first.year * 12 + (first.month - 1) + index;
    return `${String(Math.floor(serial / 12))}-${String((serial % 12) + 1).padStart(2, "0")}`;
  });
  const label = count === 1 ? monthLabel(first) : `${monthLabel(first)} – ${monthLabel(last)}`;
  return { months, label };
}
