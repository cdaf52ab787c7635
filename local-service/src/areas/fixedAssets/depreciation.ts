// Straight-line depreciation in whole cents, one period at each month's end.

export type PlannedPeriod = {
  periodDate: string;
  /** Cents. */
  depreciationAmount: number;
  accumulatedDepreciation: number;
  netBookValue: number;
};

/** The last day of the month `months` months after the month of an ISO date. */
export function monthEnd(date: string, months = 0): string {
  const [year = 1970, month = 1] = date.split("-").map(Number);
  return new Date(Date.UTC(year, month + months, 0)).toISOString().slice(0, 10);
}

export type StraightLineStart = {
  /** The value to write down from, in cents. */
  bookValue: number;
  residualValue: number;
  /** Depreciation already on the books, in cents. */
  accumulated: number;
  periods: number;
  /** The first period's month, as any date in it. */
  firstPeriod: string;
};

/**
 * Equal monthly charges from the book value down to the residual value; the charge is rounded to
 * the cent and the last period takes what is left, so the schedule ends exactly on the residual.
 */
export function straightLine(start: StraightLineStart): PlannedPeriod[] {
  const depreciable = Math.max(start.bookValue - start.residualValue, 0);
  if (start.periods <= 0) return [];
  const charge = Math.round(depreciable / start.periods);
  const periods: PlannedPeriod[] = [];
  let written = 0;
  for (let index = 0; index < start.periods; index += 1) {
    const amount =
      index === start.periods - 1 ? depreciable - written : Math.min(charge, depreciable - written);
    written += amount;
    periods.push({
      periodDate: monthEnd(start.firstPeriod, index),
      depreciationAmount: amount,
      accumulatedDepreciation: start.accumulated + written,
      netBookValue: start.bookValue - written,
    });
  }
  return periods;
}
