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

/** The middle value (the mean of the two middle ones for an even count). */
export function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

/** The median of `times` (ms) against a goal `{ name, text, limit }` that it must stay under. */
export function medianFigure(goal, times) {
  const value = median(times);
  figure(goal.name, `median ${value.toFixed(1)} ms`, goal.text, atMost(value, goal.limit - 0.001));
}
