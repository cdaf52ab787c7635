import type { GridPlacement, PageBreakRule } from "../model/designFormat";
import { isEnabled } from "./placements";
import { rowsPerPage } from "./pageGeometry";

const pageBreakLimit = 200;

export function pageBreakRule(placement: GridPlacement): PageBreakRule {
  const chosen = placement.settings?.pageBreak;
  if (chosen === "auto" || chosen === "avoid" || chosen === "before") return chosen;
  return placement.blockId === "documentTable" ? "auto" : "avoid";
}

/** The first row of every page after the first, ascending. */
export function pageBreaks(
  placements: readonly GridPlacement[],
  totalRows: number,
  pageSize?: string | null,
  orientation?: string | null,
): number[] {
  const perPage = rowsPerPage(pageSize, orientation);
  const ruled = placements.filter(isEnabled).map((p) => ({ p, rule: pageBreakRule(p) }));
  const breaks: number[] = [];
  let start = 1;
  while (start + perPage <= totalRows && breaks.length < pageBreakLimit) {
    const natural = start + perPage;
    let cut = natural;
    for (const { p, rule } of ruled) {
      if (rule !== "auto" && p.row > start && p.row < natural && p.row + p.rowSpan > natural)
        cut = Math.min(cut, p.row);
    }
    breaks.push(cut);
    start = cut;
  }
  for (const { p, rule } of ruled) {
    if (rule === "before" && p.row > 1 && !breaks.includes(p.row)) breaks.push(p.row);
  }
  return breaks.sort((a, b) => a - b);
}

/** The row ranges [from, to) of the pages. */
export function pageRanges(breaks: readonly number[], totalRows: number): { from: number; to: number }[] {
  const starts = [1, ...breaks];
  return starts.map((from, index) => ({ from, to: starts[index + 1] ?? totalRows + 1 }));
}

/** How many page gaps are drawn above a block starting at `row`. */
export function breaksAtOrAbove(breaks: readonly number[], row: number): number {
  return breaks.filter((b) => b <= row).length;
}
