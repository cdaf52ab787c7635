import type { IncomingMessage } from "node:http";
import { statementBookOf } from "../banking/store.js";
import { centsText, toCents } from "../hr/store.js";
import { today } from "../ledger/store.js";

const dayMs = 24 * 60 * 60 * 1000;

function daysBetween(from: string, to: string): number {
  return Math.max(0, Math.round((Date.parse(`${to}T00:00:00Z`) - Date.parse(`${from}T00:00:00Z`)) / dayMs));
}

type Bucket = "current" | "thirty" | "sixtyPlus";

const bucketOf = (ageDays: number): Bucket =>
  ageDays < 30 ? "current" : ageDays < 60 ? "thirty" : "sixtyPlus";

/**
 * Credit bank lines whose matched amount does not cover what came in: the part of each not yet
 * attributed, aged from the line's date to `asOf`, and summed in three age buckets.
 */
export function unidentifiedReceipts(request: IncomingMessage, asOf: string = today()) {
  const lines = statementBookOf(request).statements.flatMap((statement) =>
    statement.lines
      .filter((line) => line.amount > 0)
      .map((line) => {
        const amount = toCents(line.amount);
        const matched = line.match
          ? Math.min(
              amount,
              line.match.splits.reduce((sum, split) => sum + toCents(split.amount), 0),
            )
          : line.reconciled
            ? amount
            : 0;
        return { statement, line, amount, matched, unmatched: amount - matched };
      })
      .filter((entry) => entry.unmatched > 0),
  );
  const entries = lines
    .map((entry) => ({ ...entry, ageDays: daysBetween(entry.line.date, asOf) }))
    .sort((a, b) => b.ageDays - a.ageDays || a.line.id - b.line.id);
  const buckets = {
    current: { cents: 0, count: 0 },
    thirty: { cents: 0, count: 0 },
    sixtyPlus: { cents: 0, count: 0 },
  };
  for (const entry of entries) {
    const bucket = buckets[bucketOf(entry.ageDays)];
    bucket.cents += entry.unmatched;
    bucket.count += 1;
  }
  const shown = (bucket: { cents: number; count: number }) => ({
    amount: centsText(bucket.cents),
    count: bucket.count,
  });
  return {
    total: centsText(entries.reduce((sum, entry) => sum + entry.unmatched, 0)),
    count: entries.length,
    buckets: {
      current: shown(buckets.current),
      thirty: shown(buckets.thirty),
      sixtyPlus: shown(buckets.sixtyPlus),
    },
    lines: entries.map(({ statement, line, amount, matched, unmatched, ageDays }) => ({
      id: line.id,
      bankStatementId: statement.id,
      date: line.date,
      contraAccountName: line.contraAccountName,
      description: line.description,
      amount: centsText(amount),
      matched: centsText(matched),
      unmatched: centsText(unmatched),
      ageDays,
    })),
  };
}
