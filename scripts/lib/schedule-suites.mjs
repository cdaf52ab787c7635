// Runs the suites of scripts/suites/ side by side (see scripts/test-all).
//   environment: ROOT, RESULTS; SUITES (names to run, all when empty);
//   SUITE_JOBS (how many at a time; default one per two cores and at least two: the suites
//   that build or browse use several cores themselves, and many of the others mostly wait on
//   a window, a printer or a process, so two at a time keep even a 2-core machine busy; on
//   eight cores, two at a time left the window suites queued behind the checks at the end);
//   SUITE_EXTRA_HEAVY (default 1: how many "# heavy" suites may run on top of SUITE_JOBS, see below)
// Two suites that name the same resource in a "# shares: NAME ..." header line
// never run at the same time. The suites that took longest in the last run
// start first, so the longest one does not start last; the times are kept in
// build/suite-times.json. Without them, a suite's "# expected: SECONDS" header
// line stands in. A suite with a "# heavy" header line (it compiles or checks with
// every core) runs at a lower priority while others run beside it, so that the
// browser and window suites, whose waits are timed, keep their share of the machine.
// While a suite that is not heavy runs, one heavy suite more than SUITE_JOBS may start: the
// browser, window and build suites leave a core idle whenever they wait (two of them kept
// 119 % of two cores busy), and a heavy suite at its lower priority takes only what they leave.
// While only heavy suites run, one that is not heavy may start beside them in the same way, so
// that the window suites do not wait for two checking suites to end.
// A suite with a "# needs: NAME ..." header line starts only after those suites have
// passed (a build step such as shell-build), while the others run; when one of them
// failed it is not run and is recorded as one failed case that names the failed step.
// A suite named in SUITES brings the suites it needs.
import { spawn } from "node:child_process";
import { createWriteStream, existsSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import { availableParallelism } from "node:os";
import { join } from "node:path";

const root = process.env.ROOT;
const results = process.env.RESULTS;
const suitesDir = join(root, "scripts", "suites");
const timesFile = join(root, "build", "suite-times.json");
const only = (process.env.SUITES ?? "").split(/[\s,]+/).filter(Boolean);
const jobs = Math.max(1, Number(process.env.SUITE_JOBS) || Math.max(2, Math.floor(availableParallelism() / 2)));
// One at a time (SUITE_JOBS=1) stays one at a time.
const extraHeavy = jobs > 1 ? Math.max(0, Number(process.env.SUITE_EXTRA_HEAVY ?? 1) || 0) : 0;

const allSuites = readdirSync(suitesDir)
  .filter((file) => file.endsWith(".sh"))
  .sort()
  .map((file) => {
    const text = readFileSync(join(suitesDir, file), "utf8");
    const shares = [...text.matchAll(/^# shares:(.*)$/gm)].flatMap((m) => m[1].trim().split(/\s+/)).filter(Boolean);
    const guess = Number(/^# expected:\s*(\d+)/m.exec(text)?.[1] ?? 0);
    const heavy = /^# heavy\b/m.test(text);
    const needs = [...text.matchAll(/^# needs:(.*)$/gm)].flatMap((m) => m[1].trim().split(/\s+/)).filter(Boolean);
    return { name: file.replace(/\.sh$/, "").replace(/^\d\d-/, ""), file: join(suitesDir, file), shares, guess, heavy, needs };
  });
for (const name of only) {
  if (!allSuites.some((suite) => suite.name === name)) console.log(`=== no suite named ${name}`);
}
const chosen = new Set(only.length === 0 ? allSuites.map((suite) => suite.name) : only);
for (const suite of allSuites) {
  for (const need of suite.needs) {
    if (!allSuites.some((other) => other.name === need)) throw new Error(`${suite.file} needs ${need}: no such suite`);
  }
}
for (let grew = true; grew; ) {
  grew = false;
  for (const suite of allSuites) {
    if (!chosen.has(suite.name)) continue;
    for (const need of suite.needs.filter((name) => !chosen.has(name))) {
      chosen.add(need);
      grew = true;
    }
  }
}
const suites = allSuites.filter((suite) => chosen.has(suite.name));

let lastTimes = {};
try {
  lastTimes = JSON.parse(readFileSync(timesFile, "utf8"));
} catch {
  // No earlier run: the suites' own guesses, then name order.
}
const expected = (suite) => lastTimes[suite.name] ?? suite.guess;
// A step that others wait for goes first, then the longest suites.
const needed = (suite) => suites.some((other) => other.needs.includes(suite.name));
const waiting = [...suites].sort((a, b) => needed(b) - needed(a) || expected(b) - expected(a));
const passed = new Set();
const failedSteps = new Set();
const notRun = new Set();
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
        if (failedIn(suite.name)) failedSteps.add(suite.name);
        else passed.add(suite.name);
        for (const resource of suite.shares) held.delete(resource);
        running.delete(suite);
        resolve();
      });
    });
  });
}

// Whether a finished suite reported a failure (run-suite records a crash or an exit status
// that its reports do not show as a failed case).
function failedIn(name) {
  return readdirSync(results)
    .filter((file) => file.startsWith(name) && file.endsWith(".xml"))
    .some((file) => /<(failure|error)[ >]/.test(readFileSync(join(results, file), "utf8")));
}

const escapeXml = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");

// A suite whose step failed is not run: one failed case says why.
function skip(suite) {
  const why = `not run: ${suite.needs.filter((need) => failedSteps.has(need)).join(", ")} failed`;
  console.log(`=== suite ${suite.name}: ${why}`);
  notRun.add(suite.name);
  writeFileSync(
    join(results, `${suite.name}-exit.xml`),
    `<?xml version="1.0" encoding="UTF-8"?>\n<testsuites><testsuite name="${suite.name}" tests="1" failures="1">\n` +
      `<testcase classname="${suite.name}" name="${escapeXml(why)}"><failure message="${escapeXml(why)}"/></testcase>\n</testsuite></testsuites>\n`,
  );
  writeFileSync(join(results, `${suite.name}.time`), "0.000\n");
  writeFileSync(join(results, `${suite.name}.cpu`), "0.0\n");
}

// The waiting suite to start now (its index), or -1: any ready one while fewer than SUITE_JOBS
// run; beyond that, while there is room on top, a ready suite of the other kind than all that
// run: a heavy one beside suites that mostly wait, or one that mostly waits (a window suite)
// beside heavy ones, which at their lower priority leave it its share.
function nextToStart(ready) {
  if (running.size < jobs) return waiting.findIndex(ready);
  if (running.size >= jobs + extraHeavy) return -1;
  const kinds = new Set([...running].map((suite) => suite.heavy));
  if (kinds.size !== 1) return -1;
  const [heavy] = kinds;
  return waiting.findIndex((suite) => suite.heavy !== heavy && ready(suite));
}

await new Promise((done) => {
  const pump = () => {
    for (let index; (index = waiting.findIndex((suite) => suite.needs.some((need) => failedSteps.has(need)))) >= 0; ) {
      skip(waiting.splice(index, 1)[0]);
    }
    if (waiting.length === 0 && running.size === 0) return done();
    for (;;) {
      const ready = (suite) =>
        suite.shares.every((resource) => !held.has(resource)) && suite.needs.every((need) => passed.has(need));
      const index = nextToStart(ready);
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
  if (existsSync(file) && !notRun.has(suite.name)) times[suite.name] = Number(readFileSync(file, "utf8"));
}
mkdirSync(join(root, "build"), { recursive: true });
writeFileSync(timesFile, `${JSON.stringify(times, null, 2)}\n`);
