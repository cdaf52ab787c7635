// The JUnit file a bash suite writes through junit.sh, read back by the run's summary: passed,
// failed and skipped cases counted, a failure's reason shown, and output that XML cannot hold
// as it is (markup, quotes, colour codes, control characters) kept readable.
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import assert from "node:assert/strict";

const library = new URL("./junit.sh", import.meta.url).pathname;
const summary = new URL("../test-summary", import.meta.url).pathname;

// Runs SCRIPT after sourcing junit.sh in a fresh folder, with ENV added to its environment;
// returns the script's status, the file written and the summary's output and status.
function suite(script, env = {}) {
  const dir = mkdtempSync(join(tmpdir(), "junit-test-"));
  try {
    const run = spawnSync("bash", ["-c", `source "${library}"\n${script}`], {
      cwd: dir,
      encoding: "utf8",
      env: { ...process.env, ...env },
    });
    writeFileSync(join(dir, "lint.time"), "1");
    const read = spawnSync("node", [summary, dir], { encoding: "utf8" });
    return {
      status: run.status,
      xml: readFileSync(join(dir, "lint.xml"), "utf8"),
      summary: read.stdout,
      summaryStatus: read.status,
    };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

test("every case passed: the file counts them and the writer succeeds", () => {
  const {
    status,
    xml,
    summary: text,
    summaryStatus,
  } = suite(`
    junit_case lint "eslint web" 0 "" 3.5
    junit_case lint prettier 0
    junit_write lint.xml lint`);
  assert.equal(status, 0);
  assert.match(
    xml,
    /<testsuite name="lint" tests="2" failures="0" skipped="0">/,
  );
  assert.match(
    xml,
    /<testcase classname="lint" name="eslint web" time="3.5"\/>/,
  );
  assert.match(text, /2 passed, 0 failed/);
  assert.equal(summaryStatus, 0);
});

test("a failed case carries its exit status and its output, escaped", () => {
  const output =
    'src/a.ts:1 \u001b[31merror\u001b[0m <div class="x"> & \u0007bell';
  const {
    status,
    xml,
    summary: text,
    summaryStatus,
  } = suite(
    `
    junit_case lint prettier 0
    junit_case lint 'tsc "web"' 2 "$OUTPUT"
    junit_write lint.xml lint`,
    { OUTPUT: output },
  );
  assert.equal(status, 1);
  assert.match(xml, /tests="2" failures="1"/);
  assert.ok(
    xml.includes(
      '<testcase classname="lint" name="tsc &quot;web&quot;"><failure message="tsc &quot;web&quot; failed (exit status 2)">' +
        "src/a.ts:1 error &lt;div class=&quot;x&quot;&gt; &amp; bell</failure></testcase>",
    ),
    xml,
  );
  assert.match(text, /1 passed, 1 failed/);
  assert.match(text, /tsc "web" failed \(exit status 2\)/);
  assert.equal(summaryStatus, 1);
});

test("skipped cases are counted apart and do not fail the suite", () => {
  const {
    status,
    xml,
    summary: text,
  } = suite(`
    junit_skipped lint "window case" "no display <here>"
    junit_write lint.xml lint`);
  assert.equal(status, 0);
  assert.match(xml, /tests="1" failures="0" skipped="1"/);
  assert.match(xml, /<skipped message="no display &lt;here&gt;"\/>/);
  assert.match(text, /0 passed, 0 failed, 1 skipped/);
});
