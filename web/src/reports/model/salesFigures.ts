import { toNumber, type ReportAnswer } from "./answerPaths";
import { roundMoney } from "../../foundation/format/money";

export const transactionPageSizes = [10, 25, 50] as const;

export type PagerWindow = { page: number; pages: number; first: number; last: number; count: number };

/** The page of an in-page pager: pages at least 1, the page clamped to the last one. */
export function pagerWindow(count: number, size: number, page: number): PagerWindow {
  const pages = Math.max(1, Math.ceil(count / size));
  const current = Math.min(Math.max(1, page), pages);
  const first = count === 0 ? 0 : (current - 1) * size + 1;
  return { page: current, pages, first, last: Math.min(count, current * size), count };
}

/** One bar per distinct send date in order of first appearance, its height the number of sends. */
export function sendsPerDate(schedule: readonly ReportAnswer[]): { labels: string[]; values: number[] } {
  const counts = new Map<string, number>();
  for (const entry of schedule) {
    const date = String(entry.sendDate ?? "");
    counts.set(date, (counts.get(date) ?? 0) + 1);
  }
  return { labels: [...counts.keys()], values: [...counts.values()] };
}

/** The documents' `amountTotal` summed per currency, in order of first appearance; unreadable amounts add 0. */
export function totalsPerCurrency(
  documents: readonly ReportAnswer[],
): Array<{ currency: string; total: number }> {
  const totals = new Map<string, number>();
  for (const document of documents) {
    const currency = String(document.currency ?? "").trim();
    totals.set(currency, roundMoney((totals.get(currency) ?? 0) + toNumber(document.amountTotal)));
  }
  return [...totals.entries()].map(([currency, total]) => ({ currency, total }));
}

/** "Anna Maria": first and middle name joined, or null when both are empty. */
export function creatorName(row: ReportAnswer): string | null {
  const parts = [row.firstName, row.middleName].map((part) => String(part ?? "").trim()).filter(Boolean);
  return parts.length === 0 ? null : parts.join(" ");
}
