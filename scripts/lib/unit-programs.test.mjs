// The one-process-per-program runner over stand-in GoogleTest programs listed in a CTest file
// of their own: a clean program runs once; one that fails has each case run again, so the
// case is named; a failure that only shows with all cases in one process is still recorded.
import { spawnSync } from "node:child_process";
import {
  chmodSync,
  existsSync,
  mkdtempSync,
  readFileSync,
  rmSync,
  writeFileSync,
} from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import assert from "node:assert/strict";
import { exactNames, groupTests } from "./unit-programs.mjs";

const runner = new URL("./unit-programs.mjs", import.meta.url).pathname;

// A stand-in program: "--gtest_filter=NAME" runs one case, "--gtest_output=xml:FILE" all of
// them. It fails the cases named in FAILS, and a run of all cases when TOGETHER is "fail".
const program = (fails, together) => `#!/usr/bin/env bash
echo "$*" >>"$(dirname "$0")/calls.log"
filter= xml=
for arg; do case $arg in --gtest_filter=*) filter=\${arg#*=};; --gtest_output=xml:*) xml=\${arg#*:};; esac; done
if [ -n "$filter" ]; then
  case " ${fails} " in *" $filter "*) echo "ERROR: AddressSanitizer: heap-buffer-overflow in $filter"; exit 1;; esac
  exit 0
fi
for name in ${fails}; do echo "[ RUN      ] $name"; echo "ERROR: AddressSanitizer: heap-buffer-overflow"; exit 1; done
[ "${together}" = fail ] && { echo "ERROR: LeakSanitizer: detected memory leaks"; exit 23; }
echo '<testsuites><testsuite name="Suite"><testcase classname="Suite" name="A"/></testsuite></testsuites>' >"$xml"
`;

// Three programs of two cases each, and a corpus replay.
const programs = [
  // program, its cases, the cases that fail alone, whether a run of all cases fails
  { name: "clean", cases: ["Clean.A", "Clean.B"], fails: "", together: "" },
  {
    name: "reports",
    cases: ["Reports.A", "Reports.Bad"],
    fails: "Reports.Bad",
    together: "",
  },
  {
    name: "together",
    cases: ["Together.A", "Together.B"],
    fails: "",
    together: "fail",
  },
];

function fixture() {
  const dir = mkdtempSync(join(tmpdir(), "unit-programs-"));
  const lines = [];
  for (const { name, cases, fails, together } of programs) {
    writeFileSync(join(dir, name), program(fails, together));
    chmodSync(join(dir, name), 0o755);
    for (const unit of cases)
      lines.push(
        `add_test(${unit} "${join(dir, name)}" "--gtest_filter=${unit}" "--gtest_also_run_disabled_tests")`,
        `set_tests_properties(${unit} PROPERTIES LABELS "unit" WORKING_DIRECTORY "${dir}")`,
      );
  }
  lines.push(
    'add_test(corpus.replay "/bin/true")',
    'set_tests_properties(corpus.replay PROPERTIES LABELS "unit")',
  );
  writeFileSync(join(dir, "CTestTestfile.cmake"), `${lines.join("\n")}\n`);
  return dir;
}

test("each program runs once when clean, and again case by case when it fails", (t) => {
  const dir = fixture();
  t.after(() => rmSync(dir, { recursive: true, force: true }));
  const run = spawnSync(
    "node",
    [runner, dir, "unit", join(dir, "shell-sanitize")],
    { encoding: "utf8" },
  );
  assert.equal(run.status, 1, run.stdout + run.stderr);
  const calls = readFileSync(join(dir, "calls.log"), "utf8").trim().split("\n");
  const expected = [
    // program, its runs of one case, the case its file names as failed
    ["clean", 0, null],
    ["reports", 2, "Reports.Bad"],
    ["together", 2, null],
  ];
  for (const [name, single, failed] of expected) {
    const prefix = programs.find((p) => p.name === name).cases[0].split(".")[0];
    assert.equal(
      calls.filter((line) => line.startsWith(`--gtest_filter=${prefix}.`))
        .length,
      single,
      name,
    );
    assert.equal(
      calls.filter((line) => line.endsWith(`/shell-sanitize-${name}.xml`))
        .length,
      1,
      name,
    );
    const junit = readFileSync(join(dir, `shell-sanitize-${name}.xml`), "utf8");
    if (failed)
      assert.match(
        junit,
        new RegExp(
          `<testcase name="${failed.replace(".", "\\.")}"[^>]*status="fail"`,
        ),
      );
    else assert.doesNotMatch(junit, /status="fail"/);
  }
  const whole = readFileSync(
    join(dir, "shell-sanitize-together-whole.xml"),
    "utf8",
  );
  assert.match(
    whole,
    /name="all cases in one process"><failure message="exit status 23">[\s\S]*LeakSanitizer/,
  );
  assert.ok(!existsSync(join(dir, "shell-sanitize-reports-whole.xml")));
  assert.ok(!existsSync(join(dir, "shell-sanitize-clean-whole.xml")));
  assert.match(
    readFileSync(join(dir, "shell-sanitize.xml"), "utf8"),
    /name="corpus\.replay"/,
  );
});

test("tests are grouped by program, and names are matched exactly", () => {
  const { programs, others } = groupTests([
    {
      name: "A.x",
      command: ["/b/p", "--gtest_filter=A.x"],
      properties: [{ name: "WORKING_DIRECTORY", value: "/b" }],
    },
    { name: "A.y", command: ["/b/p", "--gtest_filter=A.y"] },
    { name: "fuzz.corpus", command: ["/b/fuzz", "/corpus"] },
    { name: "include_direction", command: ["bash", "check.sh"] },
  ]);
  assert.deepEqual(programs, [
    {
      program: "/b/p",
      cases: ["A.x", "A.y"],
      directory: "/b",
      environment: [],
    },
  ]);
  assert.deepEqual(others, ["fuzz.corpus", "include_direction"]);
  const pattern = new RegExp(exactNames(["P/Case.Name/one", "A.x"]));
  assert.ok(pattern.test("P/Case.Name/one") && pattern.test("A.x"));
  assert.ok(!pattern.test("AXx") && !pattern.test("A.x2"));
});
