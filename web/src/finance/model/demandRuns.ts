/** One batch's answer: what it did, and how far the run has come. */
export type DemandBatch = {
  raised: number;
  skipped: number;
  failed: number;
  messages: string[];
  /** Households handled so far: the next batch's offset. */
  processed: number;
  remaining: number;
};

/** The running totals of a run. */
export type DemandRunProgress = {
  done: number;
  total: number;
  raised: number;
  skipped: number;
  failed: number;
  messages: string[];
};

/**
 * How a run ended: every household handled, or stopped early with a batch's message (null when the
 * batch gave none, or when the service stopped advancing).
 */
export type DemandRunResult =
  | { outcome: "done"; progress: DemandRunProgress }
  | { outcome: "stopped"; message: string | null; progress: DemandRunProgress };

export const emptyProgress = (total: number): DemandRunProgress => ({
  done: 0,
  total,
  raised: 0,
  skipped: 0,
  failed: 0,
  messages: [],
});

/**
 * Raises a period's invoices one batch at a time from offset 0: each batch starts at the previous
 * answer's `processed`, its counts and messages are added to the totals and reported, and the run
 * ends when `remaining` is 0. A batch that fails stops the run with its error's message; an answer
 * whose `processed` does not grow while households remain stops it too, as sending the same offset
 * again would never end.
 */
export async function runDemandBatches(
  total: number,
  sendBatch: (offset: number) => Promise<DemandBatch>,
  onProgress: (progress: DemandRunProgress) => void = () => undefined,
): Promise<DemandRunResult> {
  let progress = emptyProgress(total);
  let offset = 0;
  while (offset < total) {
    let batch: DemandBatch;
    try {
      batch = await sendBatch(offset);
    } catch (error) {
      const message = error instanceof Error && error.message.trim() !== "" ? error.message : null;
      return { outcome: "stopped", message, progress };
    }
    progress = {
      done: Math.min(total, Math.max(progress.done, batch.processed)),
      total,
      raised: progress.raised + batch.raised,
      skipped: progress.skipped + batch.skipped,
      failed: progress.failed + batch.failed,
      messages: [...progress.messages, ...batch.messages],
    };
    onProgress(progress);
    if (batch.remaining <= 0) return { outcome: "done", progress };
    if (batch.processed <= offset) return { outcome: "stopped", message: null, progress };
    offset = batch.processed;
  }
  return { outcome: "done", progress };
}

/** The share of households handled, as a whole percentage for the progress bar. */
export function progressPercent({ done, total }: Pick<DemandRunProgress, "done" | "total">): number {
  return total > 0 ? Math.round((done / total) * 100) : 0;
}

/** The paid invoices named in the undo dialog: the first five numbers, then ", …" when there are more. */
export function paidInvoiceNumbers(numbers: readonly string[]): string {
  const shown = numbers.slice(0, 5).join(", ");
  return numbers.length > 5 ? `${shown}, …` : shown;
}

/** The current month as a period: year, "/" and the two-digit month. */
export function currentPeriod(now: Date = new Date()): string {
  return `${String(now.getFullYear())}/${String(now.getMonth() + 1).padStart(2, "0")}`;
}
