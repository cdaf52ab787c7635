import type { StoredAsset, StoredCategory } from "./seed.js";

/** The eleven measures of an asset or a total over a period, in cents. */
export type Measures = {
  openingCost: number;
  additions: number;
  revaluations: number;
  disposalsCost: number;
  closingCost: number;
  openingAccumulated: number;
  charge: number;
  releasedOnDisposal: number;
  closingAccumulated: number;
  openingNbv: number;
  closingNbv: number;
};

export const measureNames: Array<keyof Measures> = [
  "openingCost",
  "additions",
  "revaluations",
  "disposalsCost",
  "closingCost",
  "openingAccumulated",
  "charge",
  "releasedOnDisposal",
  "closingAccumulated",
  "openingNbv",
  "closingNbv",
];

const zero = (): Measures => Object.fromEntries(measureNames.map((name) => [name, 0])) as unknown as Measures;

/**
 * One asset's movement between `from` and `to` (both included). A revaluation moves the carrying
 * cost by the change in book value; a disposal takes out the whole cost and the depreciation on it.
 * Null when the asset is not on the register in the period.
 */
export function assetMeasures(asset: StoredAsset, from: string, to: string): Measures | null {
  const acquired = asset.acquisitionDate ?? asset.inServiceDate;
  if (asset.status === "draft" || acquired === null || acquired > to) return null;
  const disposedOn = asset.disposal?.date ?? null;
  if (disposedOn !== null && disposedOn < from) return null;

  const revaluedBy = (after: string | null, until: string) =>
    asset.revaluations
      .filter((entry) => (after === null || entry.date >= after) && entry.date <= until)
      .reduce((sum, entry) => sum + entry.newValue - entry.oldValue, 0);
  const postedBetween = (after: string | null, until: string | null) =>
    asset.schedule
      .filter(
        (period) =>
          period.status === "posted" &&
          (after === null || period.periodDate >= after) &&
          (until === null || period.periodDate <= until),
      )
      .reduce((sum, period) => sum + period.depreciationAmount, 0);

  const before = (date: string) => {
    const day = new Date(`${date}T00:00:00Z`);
    day.setUTCDate(day.getUTCDate() - 1);
    return day.toISOString().slice(0, 10);
  };
  const dayBeforeFrom = before(from);
  const measures = zero();
  const acquiredBefore = acquired < from;
  measures.openingCost = acquiredBefore ? asset.acquisitionCost + revaluedBy(null, dayBeforeFrom) : 0;
  measures.additions = acquiredBefore ? 0 : asset.acquisitionCost;
  measures.revaluations = revaluedBy(from, to);
  measures.openingAccumulated = acquiredBefore ? postedBetween(null, dayBeforeFrom) : 0;
  measures.charge = postedBetween(from, to);
  const disposedInPeriod = disposedOn !== null && disposedOn <= to;
  if (disposedInPeriod) {
    measures.disposalsCost = measures.openingCost + measures.additions + measures.revaluations;
    measures.releasedOnDisposal = measures.openingAccumulated + measures.charge;
  }
  measures.closingCost =
    measures.openingCost + measures.additions + measures.revaluations - measures.disposalsCost;
  measures.closingAccumulated = measures.openingAccumulated + measures.charge - measures.releasedOnDisposal;
  measures.openingNbv = measures.openingCost - measures.openingAccumulated;
  measures.closingNbv = measures.closingCost - measures.closingAccumulated;
  return measures;
}

const add = (total: Measures, measures: Measures) => {
  for (const name of measureNames) total[name] += measures[name];
};

const asAmounts = (measures: Measures) =>
  Object.fromEntries(measureNames.map((name) => [name, measures[name] / 100]));

/** The asset schedule report: assets by category (named ones by name, uncategorised last). */
export function scheduleReport(
  assets: readonly StoredAsset[],
  categories: readonly StoredCategory[],
  from: string,
  to: string,
) {
  const groups = new Map<number | null, { assets: Array<{ asset: StoredAsset; measures: Measures }> }>();
  for (const asset of assets) {
    const measures = assetMeasures(asset, from, to);
    if (measures === null) continue;
    const key = categories.some((category) => category.id === asset.categoryId) ? asset.categoryId : null;
    const group = groups.get(key) ?? { assets: [] };
    group.assets.push({ asset, measures });
    groups.set(key, group);
  }
  const nameOf = (id: number | null) => categories.find((category) => category.id === id)?.name ?? null;
  const keys = [...groups.keys()].sort((a, b) => {
    if (a === null) return 1;
    if (b === null) return -1;
    return (nameOf(a) ?? "").localeCompare(nameOf(b) ?? "");
  });
  const grand = zero();
  const reportCategories = keys.map((key) => {
    const lines = groups.get(key)?.assets ?? [];
    const totals = zero();
    for (const line of lines) add(totals, line.measures);
    add(grand, totals);
    return {
      categoryId: key,
      categoryName: nameOf(key),
      assets: lines
        .sort((a, b) => a.asset.code.localeCompare(b.asset.code))
        .map(({ asset, measures }) => ({
          assetId: asset.id,
          code: asset.code,
          name: asset.name,
          ...asAmounts(measures),
        })),
      totals: asAmounts(totals),
    };
  });
  return { from, to, categories: reportCategories, totals: asAmounts(grand) };
}
