/** The most lines one bulk request carries. */
export const bulkBatchSize = 25;

export type BatchProgress = { done: number; total: number };

/**
 * Sends `ids` in consecutive batches of `size`, each after the previous answer, and reports the
 * progress (lines sent so far) after each. The first failing batch stops the run with its error;
 * batches already sent stay done. Answers the batches' results in order.
 */
export async function runInBatches<Id, Result>(
  ids: readonly Id[],
  send: (batch: Id[]) => Promise<Result>,
  onProgress: (progress: BatchProgress) => void = () => undefined,
  size: number = bulkBatchSize,
): Promise<Result[]> {
  const results: Result[] = [];
  for (let start = 0; start < ids.length; start += size) {
    const batch = ids.slice(start, start + size);
    results.push(await send(batch));
    onProgress({ done: start + batch.length, total: ids.length });
  }
  return results;
}
