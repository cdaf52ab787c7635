// The scheduler over small stand-in suites in a folder of their own: a step that others
// need runs first and they wait for it; a failed step leaves them not run, recorded as a
// failed case naming it; SUITES brings what a named suite needs.
import { execFileSync } from "node:child_process";
import {
  copyFileSync,
  mkdirSync,
  mkdtempSync,
  readFileSync,
  readdirSync,
  writeFileSync,
} from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import assert from "node:assert/strict";

const scripts = new URL(".", import.meta.url).pathname;

// Each stand-in suite appends "start NAME" and "end NAME" to order.txt and passes, or fails
// with the status it is given; "waitFor" makes it wait (30 s at most) until that line is there.
function run({ suites, only = "" }) {
  const root = mkdtempSync(join(tmpdir(), "kestrane-schedule-"));
  mkdirSync(join(root, "scripts", "suites"), { recursive: true });
  mkdirSync(join(root, "scripts", "lib"));
  copyFileSync(
    join(scripts, "..", "run-suite"),
    join(root, "scripts", "run-suite"),
  );
  execFileSync("chmod", ["+x", join(root, "scripts", "run-suite")]);
  for (const [file, { header, status = 0, waitFor = "" }] of Object.entries(
    suites,
  )) {
    const name = file.replace(/^\d\d-/, "");
    writeFileSync(
      join(root, "scripts", "suites", `${file}.sh`),
      `#!/usr/bin/env bash\n${header}\necho "start ${name}" >>"$ROOT/order.txt"\n` +
        (waitFor
          ? `for i in $(seq 600); do grep -qx "${waitFor}" "$ROOT/order.txt" && break; sleep 0.05; done\n`
          : "") +
        `echo "end ${name}" >>"$ROOT/order.txt"\nexit ${status}\n`,
    );
  }
  const results = join(root, "results");
  mkdirSync(results);
  execFileSync("node", [join(scripts, "schedule-suites.mjs")], {
    env: {
      ...process.env,
      ROOT: root,
      RESULTS: results,
      SUITES: only,
      SUITE_JOBS: "2",
    },
  });
  let order = [];
  try {
    order = readFileSync(join(root, "order.txt"), "utf8").trim().split("\n");
  } catch {
    // No suite ran.
  }
  const failures = readdirSync(results)
    .filter((file) => file.endsWith(".xml"))
    .flatMap((file) =>
      [
        ...readFileSync(join(results, file), "utf8").matchAll(
          /<failure message="([^"]*)"/g,
        ),
      ].map((m) => `${file}: ${m[1]}`),
    );
  return { order, failures };
}

const suites = {
  "05-build": { header: "# expected: 1" },
  "10-unit": { header: "# needs: build\n# expected: 50" },
  "20-lint": { header: "# expected: 100" },
  "30-window": { header: "# needs: build\n# expected: 10" },
};

test("a step others need starts first, beside a suite that needs nothing; they start when it has passed", () => {
  const { order, failures } = run({
    suites: {
      ...suites,
      "05-build": { header: "# expected: 1", waitFor: "start lint" },
    },
  });
  assert.deepEqual(failures, []);
  assert.ok(
    order.indexOf("start lint") < order.indexOf("end build"),
    order.join(", "),
  );
  for (const name of ["unit", "window"]) {
    assert.ok(
      order.indexOf(`start ${name}`) > order.indexOf("end build"),
      order.join(", "),
    );
  }
});

test("a failed step fails the run and the suites that need it are not run", () => {
  const { order, failures } = run({
    suites: { ...suites, "05-build": { header: "# expected: 1", status: 2 } },
  });
  assert.deepEqual(order.filter((line) => line.startsWith("start")).sort(), [
    "start build",
    "start lint",
  ]);
  assert.deepEqual(failures.sort(), [
    "build-exit.xml: suite exited with status 2",
    "unit-exit.xml: not run: build failed",
    "window-exit.xml: not run: build failed",
  ]);
});

test("a suite named alone brings the step it needs", () => {
  const { order } = run({ suites, only: "window" });
  assert.deepEqual(order, [
    "start build",
    "end build",
    "start window",
    "end window",
  ]);
});

test("beside two heavy suites one that is not heavy starts as a third", () => {
  const { order, failures } = run({
    suites: {
      "10-sanitize": { header: "# heavy\n# expected: 30", waitFor: "start window" },
      "20-lint": { header: "# heavy\n# expected: 20", waitFor: "start window" },
      "30-window": { header: "# expected: 10" },
    },
  });
  assert.deepEqual(failures, []);
  for (const name of ["sanitize", "lint"]) {
    assert.ok(order.indexOf("start window") < order.indexOf(`end ${name}`), order.join(", "));
  }
});

test("beside two suites that are not heavy a heavy one starts as a third; beside two heavy ones it waits", () => {
  const beside = run({
    suites: {
      "10-window": { header: "# expected: 30", waitFor: "start lint" },
      "20-browser": { header: "# expected: 20", waitFor: "start lint" },
      "30-lint": { header: "# heavy\n# expected: 10" },
    },
  });
  assert.deepEqual(beside.failures, []);
  for (const name of ["window", "browser"]) {
    assert.ok(
      beside.order.indexOf("start lint") < beside.order.indexOf(`end ${name}`),
      beside.order.join(", "),
    );
  }

  const heavy = run({
    suites: {
      "10-sanitize": { header: "# heavy\n# expected: 30" },
      "20-unit": { header: "# heavy\n# expected: 20" },
      "30-lint": { header: "# heavy\n# expected: 10" },
    },
  });
  assert.ok(
    heavy.order.indexOf("start lint") >
      Math.min(
        heavy.order.indexOf("end sanitize"),
        heavy.order.indexOf("end unit"),
      ),
    heavy.order.join(", "),
  );
});
