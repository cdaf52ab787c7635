// Figures with goals, for the benchmarks in Node (see figures.sh): prints
// "NAME: VALUE (goal GOAL): VERDICT" and adds the figure to the closing table
// of scripts/bench.
import { appendFileSync } from "node:fs";

export function figure(name, value, goal, verdict) {
  console.log(`  ${name}: ${value} (goal ${goal}): ${verdict}`);
  if (process.env.BENCH_FIGURES) appendFileSync(process.env.BENCH_FIGURES, `${name}\t${value}\t${goal}\t${verdict}\n`);
}

/** A figure that could not be measured is a miss. */
export function notMeasured(name, goal, why) {
  figure(name, `could not measure (${why})`, goal, "misses");
}

export const atMost = (value, limit) => (Number.isFinite(value) && value <= limit ? "meets" : "misses");
