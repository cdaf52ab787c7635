// The batches and the report of finalizing many documents.

export const bulkFinalizeBatchSize = 10;

export type BulkFinalizeResult = {
  id: string;
  outcome: string;
  documentNumber: string | null;
  reason: string;
  warning: string | null;
};

/** Consecutive batches of at most `size` ids, in selection order. */
export function batchesOf<T>(ids: readonly T[], size = bulkFinalizeBatchSize): T[][] {
  const batches: T[][] = [];
  for (let start = 0; start < ids.length; start += size) batches.push(ids.slice(start, start + size));
  return batches;
}

export type FinalizeSummary = {
  finalized: number;
  /** Every result that was not finalized, in arrival order. */
  notFinalized: BulkFinalizeResult[];
  /** Finalized documents whose follow-up step did not complete. */
  warnings: number;
};

export function summarizeFinalize(results: readonly BulkFinalizeResult[]): FinalizeSummary {
  const finalized = results.filter((result) => result.outcome === "finalized");
  return {
    finalized: finalized.length,
    notFinalized: results.filter((result) => result.outcome !== "finalized"),
    warnings: finalized.filter((result) => result.warning !== null && result.warning !== "").length,
  };
}
