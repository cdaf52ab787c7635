// Sales pipelines, their stages and the deals (opportunities) that move through them.

export type StoredStage = {
  id: number;
  name: string;
  sequence: number;
  probabilityPct: number;
  isWon: boolean;
  isLost: boolean;
};

export type StoredPipeline = { id: number; name: string; isDefault: boolean; stages: StoredStage[] };

export type StageChange = {
  changedOn: string;
  fromStageId: number | null;
  toStageId: number;
  daysInStage: number | null;
};

export type StoredOpportunity = {
  id: number;
  name: string;
  pipelineId: number;
  stageId: number;
  status: "open" | "won" | "lost";
  amount: number;
  currency: string | null;
  probabilityPct: number;
  expectedCloseDate: string | null;
  documentId: number | null;
  documentType: string | null;
  accountId: number | null;
  enteredStageOn: string;
  stageHistory: StageChange[];
};

const stage = (id: number, name: string, sequence: number, probabilityPct: number, end?: "won" | "lost") => ({
  id,
  name,
  sequence,
  probabilityPct,
  isWon: end === "won",
  isLost: end === "lost",
});

function seedPipelines(): StoredPipeline[] {
  return [
    {
      id: 1,
      name: "Sales",
      isDefault: true,
      stages: [
        stage(11, "Qualification", 1, 20),
        stage(12, "Proposal", 2, 50),
        stage(13, "Negotiation", 3, 75),
        stage(14, "Won", 4, 100, "won"),
        stage(15, "Lost", 5, 0, "lost"),
      ],
    },
    {
      id: 2,
      name: "Renewals",
      isDefault: false,
      stages: [stage(21, "Contacted", 1, 40), stage(22, "Renewed", 2, 100, "won")],
    },
  ];
}

/** A date `days` from today, as an ISO date. */
export function isoDay(days: number, from = new Date()): string {
  const day = new Date(Date.UTC(from.getUTCFullYear(), from.getUTCMonth(), from.getUTCDate() + days));
  return day.toISOString().slice(0, 10);
}

function seedOpportunities(): StoredOpportunity[] {
  const deal = (
    id: number,
    name: string,
    stageId: number,
    amount: number,
    probabilityPct: number,
    closeInDays: number | null,
    status: StoredOpportunity["status"] = "open",
    pipelineId = 1,
  ): StoredOpportunity => ({
    id,
    name,
    pipelineId,
    stageId,
    status,
    amount,
    currency: "EUR",
    probabilityPct,
    expectedCloseDate: closeInDays === null ? null : isoDay(closeInDays),
    documentId: null,
    documentType: null,
    accountId: null,
    enteredStageOn: isoDay(-10),
    stageHistory: [{ changedOn: isoDay(-10), fromStageId: null, toStageId: stageId, daysInStage: null }],
  });
  return [
    deal(401, "ACME renewal", 11, 1000, 25, 20),
    deal(402, "Northwind rollout", 11, 500, 50, 45),
    deal(403, "Globex support plan", 12, 4200, 50, 70),
    deal(404, "Initech licences", 13, 8000, 75, null),
    deal(405, "Umbrella pilot", 14, 2500, 100, -5, "won"),
    deal(406, "Hooli trial", 15, 1200, 0, -12, "lost"),
    deal(407, "Stark yearly", 21, 3000, 40, 30, "open", 2),
  ];
}

let pipelines = seedPipelines();
let opportunities = seedOpportunities();
let nextPipelineId = 10;
let nextStageId = 100;
let nextOpportunityId = 500;

export function resetPipelines(): void {
  pipelines = seedPipelines();
  opportunities = seedOpportunities();
  nextPipelineId = 10;
  nextStageId = 100;
  nextOpportunityId = 500;
}

export const allPipelines = (): StoredPipeline[] => pipelines;
export const findPipeline = (id: number) => pipelines.find((pipeline) => pipeline.id === id);

export function addPipeline(name: string): StoredPipeline {
  const created = { id: ++nextPipelineId, name, isDefault: pipelines.length === 0, stages: [] };
  pipelines.push(created);
  return created;
}

export function addStage(pipeline: StoredPipeline, fields: Omit<StoredStage, "id">): StoredStage {
  const created = { id: ++nextStageId, ...fields };
  pipeline.stages.push(created);
  return created;
}

/** A stage and its pipeline by the stage's id. */
export function findStage(stageId: number): { pipeline: StoredPipeline; stage: StoredStage } | undefined {
  for (const pipeline of pipelines) {
    const found = pipeline.stages.find((candidate) => candidate.id === stageId);
    if (found) return { pipeline, stage: found };
  }
  return undefined;
}

export const allOpportunities = (): StoredOpportunity[] => opportunities;
export const findOpportunity = (id: number) => opportunities.find((deal) => deal.id === id);

export function addOpportunity(
  fields: Omit<StoredOpportunity, "id" | "status" | "enteredStageOn" | "stageHistory" | "probabilityPct">,
): StoredOpportunity {
  const target = findStage(fields.stageId)?.stage;
  const created: StoredOpportunity = {
    ...fields,
    id: ++nextOpportunityId,
    status: target?.isWon ? "won" : target?.isLost ? "lost" : "open",
    probabilityPct: target?.probabilityPct ?? 0,
    enteredStageOn: isoDay(0),
    stageHistory: [{ changedOn: isoDay(0), fromStageId: null, toStageId: fields.stageId, daysInStage: null }],
  };
  opportunities.push(created);
  return created;
}

const dayCount = (from: string, to: string) =>
  Math.max(0, Math.round((Date.parse(to) - Date.parse(from)) / 86_400_000));

/** Moves a deal to a stage of its pipeline; a won or lost stage closes it, another reopens it. */
export function moveOpportunity(deal: StoredOpportunity, target: StoredStage): void {
  if (deal.stageId === target.id) return;
  const today = isoDay(0);
  deal.stageHistory.push({
    changedOn: today,
    fromStageId: deal.stageId,
    toStageId: target.id,
    daysInStage: dayCount(deal.enteredStageOn, today),
  });
  deal.stageId = target.id;
  deal.enteredStageOn = today;
  deal.probabilityPct = target.probabilityPct;
  deal.status = target.isWon ? "won" : target.isLost ? "lost" : "open";
}

/** Closes a deal: into the pipeline's won or lost stage when it has one. */
export function closeOpportunity(deal: StoredOpportunity, outcome: "won" | "lost"): void {
  const pipeline = findPipeline(deal.pipelineId);
  const target = pipeline?.stages.find((candidate) =>
    outcome === "won" ? candidate.isWon : candidate.isLost,
  );
  if (target) moveOpportunity(deal, target);
  deal.status = outcome;
  deal.probabilityPct = outcome === "won" ? 100 : 0;
}
