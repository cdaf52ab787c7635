// Runs the suites of scripts/suites/ side by side (see scripts/test-all).
//   environment: ROOT, RESULTS; SUITES (names to run, all when empty);
//   SUITE_JOBS (how many at a time; default one per four cores and at least two: the suites
//   that build or browse use several cores themselves, and many of the others mostly wait on
//   a window, a printer or a process, so two at a time keep even a 2-core machine busy)
// Two suites that name the same resource in a "# shares: NAME ..." header line
// never run at the same time. The suites that took longest in the last run
// start first, so the longest one does not start last; the times are kept in
// build/suite-times.json. Without them, a suite's "# expected: SECONDS" header
// line stands in. A suite with a "# heavy" header line (it compiles or checks with
// every core) runs at a lower priority while others run beside it, so that the
// browser and window suites, whose waits are timed, keep their share of the machine.
import { spawn } from "node:child_process";
import { createWriteStream, existsSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import { availableParallelism } from "node:os";
import { join } from "node:path";

const root = process.env.ROOT;
const results = process.env.RESULTS;
const suitesDir = join(root, "scripts", "suites");
const timesFile = join(root, "build", "suite-times.json");
const only = (process.env.SUITES ?? "").split(/[\s,]+/).filter(Boolean);
const jobs = Math.max(1, Number(process.env.SUITE_JOBS) || Math.max(2, Math.floor(availableParallelism() / 4)));

const suites = readdirSync(suitesDir)
  .filter((file) => file.endsWith(".sh"))
  .sort()
  .map((file) => {
    const text = readFileSync(join(suitesDir, file), "utf8");
    const shares = [...text.matchAll(/^# shares:(.*)$/gm)].flatMap((m) => m[1].trim().split(/\s+/)).filter(Boolean);
    const guess = Number(/^# expected:\s*(\d+)/m.exec(text)?.[1] ?? 0);
    const heavy = /^# heavy\b/m.test(text);
    return { name: file.replace(/\.sh$/, "").replace(/^\d\d-/, ""), file: join(suitesDir, file), shares, guess, heavy };
  })
  .filter((suite) => only.length === 0 || only.includes(suite.name));
for (const name of only) {
  if (!suites.some((suite) => suite.name === name)) console.log(`=== no suite named ${name}`);
}

let lastTimes = {};
try {
  lastTimes = JSON.parse(readFileSync(timesFile, "utf8"));
} catch {
  // No earlier run: the suites' own guesses, then name order.
}
const expected = (suite) => lastTimes[suite.name] ?? suite.guess;
const waiting = [...suites].sort((a, b) => expected(b) - expected(a));
const held = new Set();
const running = new Set();
const logs = join(results, "logs");
mkdirSync(logs, { recursive: true });
const live = jobs === 1 || suites.length === 1;
const started = Date.now();

function start(suite) {
  for (const resource of suite.shares) held.add(resource);
  running.add(suite);
  const logFile = join(logs, `${suite.name}.log`);
  const command = [join(root, "scripts", "run-suite"), suite.name, "bash", suite.file];
  if (suite.heavy && jobs > 1) command.unshift("nice", "-n", "10");
  const child = spawn(command[0], command.slice(1), {
    stdio: ["ignore", "pipe", "pipe"],
  });
  if (live) {
    child.stdout.pipe(process.stdout);
    child.stderr.pipe(process.stderr);
  } else {
    console.log(`=== started ${suite.name}${running.size > 1 ? ` (beside ${[...running].filter((s) => s !== suite).map((s) => s.name).join(", ")})` : ""}`);
  }
  const log = createWriteStream(logFile);
  child.stdout.pipe(log);
  child.stderr.pipe(log);
  return new Promise((resolve) => {
    child.once("close", () => {
      log.end(() => {
        if (!live) process.stdout.write(readFileSync(logFile));
        for (const resource of suite.shares) held.delete(resource);
        running.delete(suite);
        resolve();
      });
    });
  });
}

await new Promise((done) => {
  const pump = () => {
    if (waiting.length === 0 && running.size === 0) return done();
    while (running.size < jobs) {
      const index = waiting.findIndex((suite) => suite.shares.every((resource) => !held.has(resource)));
      if (index < 0) break;
      const [suite] = waiting.splice(index, 1);
      start(suite).then(pump);
    }
  };
  pump();
});

const wall = (Date.now() - started) / 1000;
writeFileSync(join(results, "run.time"), `${wall.toFixed(3)}\n`);
const times = { ...lastTimes };
for (const suite of suites) {
  const file = join(results, `${suite.name}.time`);
  if (existsSync(file)) times[suite.name] = Number(readFileSync(file, "utf8"));
}
mkdirSync(join(root, "build"), { recursive: true });
writeFileSync(timesFile, `${JSON.stringify(times, null, 2)}\n`);
