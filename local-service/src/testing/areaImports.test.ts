import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { afterAll, describe, expect, it } from "vitest";
import { areaImports } from "../../scripts/checkAreaImports.mjs";

const roots: string[] = [];
afterAll(() => {
  for (const root of roots) fs.rmSync(root, { recursive: true, force: true });
});

/** A tree of areas: each file's path under areas/ and its text. */
function areasOf(files: Record<string, string>): string {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), "areas-"));
  roots.push(root);
  for (const [file, text] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(root, file)), { recursive: true });
    fs.writeFileSync(path.join(root, file), text);
  }
  return root;
}

const groups = { low: ["a", "b"], high: ["c"] };

type Case = { case: string; files: Record<string, string>; problems: string[] };

describe("the walls between the local service's areas", () => {
  it.each<Case>([
    {
      case: "an area reaches another through its store.ts, the area index reaches any file",
      files: {
        "a/store.ts": "export const x = 1;",
        "c/routes.ts": 'import { x } from "../a/store.js";\nexport { y } from "../a/store.js";',
        "index.ts": 'import { routes } from "./c/routes.js";',
      },
      problems: [],
    },
    {
      case: "an import past the store.ts, typed, re-exported or awaited in a test, is refused",
      files: {
        "a/store.ts": "",
        "a/seed.ts": "",
        "c/routes.ts": 'import type { Seed } from "../a/seed.js";\nexport { z } from "../a/seed.js";',
        "c/routes.test.ts": 'const { demo } = await import("../a/seed.js");',
      },
      problems: [
        "c/routes.test.ts reaches a/seed.ts, not a/store.ts",
        "c/routes.ts reaches a/seed.ts, not a/store.ts",
        "c/routes.ts reaches a/seed.ts, not a/store.ts",
      ],
    },
    {
      case: "areas of one subsystem may lean on each other",
      files: {
        "a/store.ts": 'import { b } from "../b/store.js";',
        "b/store.ts": 'import { a } from "../a/store.js";',
      },
      problems: [],
    },
    {
      case: "two subsystems leaning on each other are a cycle",
      files: {
        "a/store.ts": 'import { c } from "../c/store.js";',
        "c/store.ts": 'import { a } from "../a/store.js";',
      },
      problems: ["cycle between the subsystems low, high: a/store.ts -> c; c/store.ts -> a"],
    },
    {
      case: "a test's import makes no cycle",
      files: {
        "a/store.test.ts": 'import { c } from "../c/store.js";',
        "c/store.ts": 'import { a } from "../a/store.js";',
      },
      problems: [],
    },
    {
      case: "an area in no subsystem is named",
      files: { "d/store.ts": "" },
      problems: ["area d belongs to no subsystem"],
    },
  ])("$case", ({ files, problems }) => {
    expect(areaImports(areasOf(files), groups).problems.sort()).toEqual(problems);
  });
});
