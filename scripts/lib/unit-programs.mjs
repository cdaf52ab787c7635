#!/usr/bin/env node
// Runs a build's CTest cases of one label with one process per GoogleTest program instead of
// one per case: under the sanitizers a process's start costs about forty times its cases.
//
//   node unit-programs.mjs BUILD LABEL RESULTS_PREFIX
//
// Each program writes its own JUnit file, RESULTS_PREFIX-PROGRAM.xml, one entry per case.
// A program that does not end cleanly (a sanitizer report, a crash, a leak found at exit,
// a failed case, or more than PROGRAM_SECONDS) has its cases run again by CTest one process
// per case, as before, so the file names the case that caused it. Should every case then
// pass, the program's run in one process is recorded as a failure of its own, with its
// output: a report is never dropped. The label's other tests (corpus replays, scripts) run
// through CTest into RESULTS_PREFIX.xml.
// Exits 1 when anything failed.
import { spawnSync } from "node:child_process";
import { existsSync, rmSync, writeFileSync } from "node:fs";
import { basename } from "node:path";
import { fileURLToPath } from "node:url";

const CASE_SECONDS = 120;
const PROGRAM_SECONDS = Number(process.env.PROGRAM_SECONDS ?? 600);

const property = (test, name) =>
  test.properties?.find((p) => p.name === name)?.value;

// The label's tests split into GoogleTest programs (each with the cases CTest found in it)
// and the other tests, by their command lines.
export function groupTests(tests) {
  const programs = new Map();
  const others = [];
  for (const test of tests) {
    const [program, filter] = test.command ?? [];
    if (!program || !filter?.startsWith("--gtest_filter=")) {
      others.push(test.name);
      continue;
    }
    if (!programs.has(program))
      programs.set(program, {
        program,
        cases: [],
        directory: property(test, "WORKING_DIRECTORY"),
        environment: property(test, "ENVIRONMENT") ?? [],
      });
    programs.get(program).cases.push(test.name);
  }
  return { programs: [...programs.values()], others };
}

// A CTest expression that matches exactly these test names.
export function exactNames(names) {
  const escaped = names.map((name) =>
    name.replace(/[.*+?^${}()|[\]\\]/g, "\\$&"),
  );
  return `^(${escaped.join("|")})$`;
}

const escapeXml = (text) =>
  text
    .replace(/[\u0000-\u0008\u000b\u000c\u000e-\u001f]/g, "")
    .replace(/&/g, "&amp;")
    .replace(/</g, "&lt;")
    .replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;");

// One failed case for a program whose run in one process failed while each case alone passed.
export function wholeRunFailure(suite, program, why, output) {
  const tail = output.split("\n").slice(-60).join("\n");
  return (
    '<?xml version="1.0" encoding="UTF-8"?>\n' +
    `<testsuites><testsuite name="${escapeXml(suite)}" tests="1" failures="1">\n` +
    `<testcase classname="${escapeXml(program)}" name="all cases in one process">` +
    `<failure message="${escapeXml(why)}">${escapeXml(tail)}</failure></testcase>\n` +
    "</testsuite></testsuites>\n"
  );
}

function ctest(build, label, names, junit) {
  const run = spawnSync(
    "ctest",
    [
      "--test-dir",
      build,
      "-L",
      label,
      "-R",
      exactNames(names),
      "--output-on-failure",
      "--timeout",
      String(CASE_SECONDS),
      "--output-junit",
      junit,
    ],
    { stdio: "inherit" },
  );
  return run.status === 0;
}

function runProgram(entry, junit) {
  const env = { ...process.env };
  for (const pair of entry.environment) {
    const at = pair.indexOf("=");
    env[pair.slice(0, at)] = pair.slice(at + 1);
  }
  return spawnSync(
    entry.program,
    ["--gtest_also_run_disabled_tests", `--gtest_output=xml:${junit}`],
    {
      cwd: entry.directory,
      env,
      encoding: "utf8",
      maxBuffer: 256 * 1024 * 1024,
      timeout: PROGRAM_SECONDS * 1000,
      killSignal: "SIGKILL",
    },
  );
}

function main([build, label, prefix]) {
  if (!build || !label || !prefix) {
    console.error("usage: unit-programs.mjs BUILD LABEL RESULTS_PREFIX");
    return 1;
  }
  const listed = spawnSync(
    "ctest",
    ["--test-dir", build, "-L", label, "--show-only=json-v1"],
    {
      encoding: "utf8",
      maxBuffer: 64 * 1024 * 1024,
    },
  );
  if (listed.status !== 0) {
    process.stderr.write(listed.stderr);
    return 1;
  }
  const { programs, others } = groupTests(JSON.parse(listed.stdout).tests);
  const suite = basename(prefix);
  let ok = true;
  for (const entry of programs) {
    const name = basename(entry.program);
    const junit = `${prefix}-${name}.xml`;
    rmSync(junit, { force: true });
    const started = Date.now();
    const run = runProgram(entry, junit);
    const seconds = ((Date.now() - started) / 1000).toFixed(1);
    const output = `${run.stdout ?? ""}${run.stderr ?? ""}`;
    if (run.status === 0 && existsSync(junit)) {
      console.log(
        `${name}: ${entry.cases.length} cases passed in one process (${seconds} s)`,
      );
      continue;
    }
    const why =
      run.error?.code === "ETIMEDOUT"
        ? `stopped after ${PROGRAM_SECONDS} s`
        : run.signal
          ? `ended by ${run.signal}`
          : `exit status ${run.status}`;
    console.log(
      `${name}: ${why} after ${seconds} s with all ${entry.cases.length} cases in one process; each case again on its own:`,
    );
    console.log(output.split("\n").slice(-40).join("\n"));
    rmSync(junit, { force: true });
    if (ctest(build, label, entry.cases, junit)) {
      console.log(
        `${name}: every case passed on its own, so the run in one process is recorded as failed`,
      );
      writeFileSync(
        `${prefix}-${name}-whole.xml`,
        wholeRunFailure(suite, name, why, output),
      );
    }
    ok = false;
  }
  if (others.length && !ctest(build, label, others, `${prefix}.xml`))
    ok = false;
  return ok ? 0 : 1;
}

if (process.argv[1] === fileURLToPath(import.meta.url))
  process.exit(main(process.argv.slice(2)));
