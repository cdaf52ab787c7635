type SchedulePeriod = { status: string; netBookValue: number; accumulatedDepreciation: number };

export type AssetFigures = {
  netBookValue: number;
  accumulatedDepreciation: number;
  periodsRemaining: number;
};

/**
 * An asset's figures from its schedule: the last posted period's book value and depreciation,
 * else the acquisition cost and nothing written off; the periods not posted yet remain.
 */
export function assetFigures(acquisitionCost: number, schedule: readonly SchedulePeriod[]): AssetFigures {
  const posted = schedule.filter((period) => period.status === "posted");
  const last = posted.at(-1);
  return {
    netBookValue: last?.netBookValue ?? acquisitionCost,
    accumulatedDepreciation: last?.accumulatedDepreciation ?? 0,
    periodsRemaining: schedule.length - posted.length,
  };
}
