/** The piles of a statement's lines, in the order the tabs show them. */
export const reconciliationBandKeys = ["all", "ready", "suggested", "review", "matched"] as const;
export type ReconciliationBand = (typeof reconciliationBandKeys)[number];
export type LineBand = Exclude<ReconciliationBand, "all">;

/** The band of a line: its entry's, or "review" (needs you) when the service has no entry for it. */
export function bandOf(entry: { band: LineBand } | undefined): LineBand {
  return entry?.band ?? "review";
}

/** The lines of each pile; `all` holds every line in the service's order. */
export function pilesOf<Line extends { id: string | number }>(
  lines: readonly Line[],
  entries: Readonly<Record<string, { band: LineBand } | undefined>>,
): Record<ReconciliationBand, Line[]> {
  const piles: Record<ReconciliationBand, Line[]> = {
    all: [...lines],
    ready: [],
    suggested: [],
    review: [],
    matched: [],
  };
  for (const line of lines) piles[bandOf(entries[String(line.id)])].push(line);
  return piles;
}

/** The tabs shown: `all` always, every other band that has lines. */
export function shownBands(counts: Readonly<Record<ReconciliationBand, number>>): ReconciliationBand[] {
  return reconciliationBandKeys.filter((band) => band === "all" || counts[band] > 0);
}

/** The pile the page shows: the asked band when its tab is shown, else "ready" when it has lines, else all. */
export function shownPile(
  asked: ReconciliationBand | undefined,
  counts: Readonly<Record<ReconciliationBand, number>>,
): ReconciliationBand {
  const tabs = shownBands(counts);
  if (asked !== undefined && tabs.includes(asked)) return asked;
  return counts.ready > 0 ? "ready" : "all";
}
