import { sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { allOpportunities, isoDay, type StoredOpportunity } from "./pipelineStore.js";

// The forecast: open deals by the month they are expected to close, with stored snapshots to compare.

const commitThresholdPct = 70;

type Snapshot = { date: string; periods: Array<{ period: string; weighted: number }> };

const month = (days: number) => isoDay(days).slice(0, 7);

// Taken a month ago: the first deals were worth less then, and the later months had none yet.
function seedSnapshots(): Snapshot[] {
  return [
    {
      date: isoDay(-28),
      periods: [
        { period: month(20), weighted: 200 },
        { period: month(45), weighted: 400 },
      ],
    },
    { date: isoDay(-7), periods: [{ period: month(20), weighted: 250 }] },
  ];
}

let snapshots = seedSnapshots();

export function resetForecast(): void {
  snapshots = seedSnapshots();
}

const cents = (value: number) => Math.round(value * 100) / 100;
const weightedOf = (deal: StoredOpportunity) => (deal.amount * deal.probabilityPct) / 100;

type Period = {
  period: string;
  count: number;
  weighted: number;
  committed: number;
  bestCase: number;
  won: number;
  wonCount: number;
};

/** The forecast of the given deals, every figure rounded to cents. */
export function forecastOf(deals: StoredOpportunity[]) {
  const periods = new Map<string, Period>();
  const periodOf = (key: string) => {
    let found = periods.get(key);
    if (!found) {
      found = { period: key, count: 0, weighted: 0, committed: 0, bestCase: 0, won: 0, wonCount: 0 };
      periods.set(key, found);
    }
    return found;
  };
  const undated = { count: 0, weighted: 0, bestCase: 0 };
  for (const deal of deals) {
    if (deal.status === "won" && deal.expectedCloseDate) {
      const period = periodOf(deal.expectedCloseDate.slice(0, 7));
      period.won += deal.amount;
      period.wonCount += 1;
    }
    if (deal.status !== "open") continue;
    if (!deal.expectedCloseDate) {
      undated.count += 1;
      undated.weighted += weightedOf(deal);
      undated.bestCase += deal.amount;
      continue;
    }
    const period = periodOf(deal.expectedCloseDate.slice(0, 7));
    period.count += 1;
    period.weighted += weightedOf(deal);
    period.bestCase += deal.amount;
    if (deal.probabilityPct >= commitThresholdPct) period.committed += deal.amount;
  }
  const rows = [...periods.values()]
    .sort((a, b) => a.period.localeCompare(b.period))
    .map((period) => ({
      ...period,
      weighted: cents(period.weighted),
      committed: cents(period.committed),
      bestCase: cents(period.bestCase),
      won: cents(period.won),
    }));
  const sum = (field: "count" | "weighted" | "committed" | "bestCase" | "won") =>
    cents(rows.reduce((total, row) => total + row[field], 0));
  return {
    commitThresholdPct,
    periods: rows,
    totals: {
      count: sum("count"),
      weighted: sum("weighted"),
      committed: sum("committed"),
      bestCase: sum("bestCase"),
      won: sum("won"),
    },
    undated: { count: undated.count, weighted: cents(undated.weighted), bestCase: cents(undated.bestCase) },
  };
}

export const crmForecast: RouteModule = {
  name: "crm-forecast",
  reset: resetForecast,
  routes: [
    {
      method: "GET",
      path: "/api/v1/crm/forecast",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const pipelineId = context.url.searchParams.get("pipelineId");
        const compareTo = context.url.searchParams.get("compareTo");
        const deals = allOpportunities().filter(
          (deal) => !pipelineId || String(deal.pipelineId) === pipelineId,
        );
        const chosen = compareTo ? snapshots.find((snapshot) => snapshot.date === compareTo) : undefined;
        sendJson(context.response, 200, {
          ...forecastOf(deals),
          snapshotDates: snapshots.map((snapshot) => snapshot.date),
          snapshot: chosen ? { periods: chosen.periods.map((period) => ({ ...period })) } : null,
        });
      },
    },
  ],
};
