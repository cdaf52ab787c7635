import { roundMoney } from "../../foundation/format/money";

export type Stage = {
  id: string;
  name: string;
  sequence: number;
  probabilityPct: number;
  isWon: boolean;
  isLost: boolean;
};
export type Pipeline = { id: string; name: string; isDefault: boolean; stages: Stage[] };
export type BoardOpportunity = {
  id: string;
  name: string;
  stageId: string;
  status: string;
  amount: number;
  currency: string | null;
  probabilityPct: number;
  expectedCloseDate: string | null;
};
export type BoardColumn = {
  stage: Stage;
  opportunities: BoardOpportunity[];
  total: number;
  weighted: number;
};

/** The stages in the order a deal moves through them. */
export function sortedStages(stages: Stage[]): Stage[] {
  return [...stages].sort((a, b) => a.sequence - b.sequence);
}

/** The place of a new stage: one after the last (1 for the first). */
export function nextStageSequence(stages: Pick<Stage, "sequence">[]): number {
  return stages.reduce((largest, stage) => Math.max(largest, stage.sequence), 0) + 1;
}

/** True when the name contains the search, letter case and outer blanks ignored. */
export function matchesSearch(name: string, search: string): boolean {
  const needle = search.trim().toLowerCase();
  return needle === "" || name.toLowerCase().includes(needle);
}

/**
 * One column per stage: its open deals (all of them in a won or lost stage) matching the
 * search, their total and weighted total (amount × probability, whole).
 */
export function boardColumns(
  pipeline: Pipeline,
  opportunities: BoardOpportunity[],
  search: string,
): BoardColumn[] {
  return sortedStages(pipeline.stages).map((stage) => {
    const closing = stage.isWon || stage.isLost;
    const shown = opportunities.filter(
      (deal) =>
        deal.stageId === stage.id && (closing || deal.status === "open") && matchesSearch(deal.name, search),
    );
    const total = roundMoney(shown.reduce((sum, deal) => sum + deal.amount, 0));
    const weighted = Math.round(
      shown.reduce((sum, deal) => sum + (deal.amount * deal.probabilityPct) / 100, 0),
    );
    return { stage, opportunities: shown, total, weighted };
  });
}

/** A probability as a bar's width: limited to 0 to 100. */
export function probabilityWidth(pct: number): number {
  return Math.min(100, Math.max(0, pct));
}
