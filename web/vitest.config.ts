import react from "@vitejs/plugin-react";
import { readdirSync, readFileSync } from "node:fs";
import { basename } from "node:path";
import { availableParallelism } from "node:os";
import { defineConfig } from "vitest/config";

/** Test files that set process.env.TZ to read dates in another time zone. */
const zoneFiles = ["src/accounts/model/activityDates.test.ts", "src/accounts/model/taskForm.test.ts"];

/**
 * Test files that replace modules (vi.mock and its kin), themselves or through a test helper
 * they import. A replaced module is only seen by code imported after it was replaced, and the
 * replacement would stay for the next file in a shared module cache, so these files get a fresh
 * module cache each.
 */
const replacesModules = /\bvi\.(mock|doMock|unmock|doUnmock|resetModules)\(/;
const sources = ["src", "scripts"]
  .flatMap((folder) =>
    readdirSync(folder, { recursive: true, encoding: "utf8" }).map((name) => `${folder}/${name}`),
  )
  .filter((path) => /\.(ts|tsx|mjs)$/.test(path))
  .map((path) => ({ path, text: readFileSync(path, "utf8") }));
const isTest = (path: string) => /\.test\.(ts|tsx|mjs)$/.test(path);
const replacingHelpers = sources
  .filter((source) => !isTest(source.path) && replacesModules.test(source.text))
  .map((source) => `/${basename(source.path).replace(/\.(ts|tsx|mjs)$/, "")}"`);
/** Files that read a module's state another file in the same worker can leave behind. */
const sharingFiles = ["src/foundation/ui/reportBlocks/useDashboardLayout.test.tsx"];
const mockingFiles = sources
  .filter((source) => isTest(source.path))
  .filter(
    (source) =>
      sharingFiles.includes(source.path) ||
      replacesModules.test(source.text) ||
      replacingHelpers.some((helper) => source.text.includes(helper)),
  )
  .map((source) => source.path);

export default defineConfig({
  plugins: [react()],
  test: {
    setupFiles: ["src/test/setup.ts"],
    restoreMocks: true,
    unstubGlobals: true,
    unstubEnvs: true,
    // Suites run side by side on small machines; a busy core must not turn a slow render into a failure.
    testTimeout: 20_000,
    hookTimeout: 20_000,
    // Files run in worker threads, which start with less than a child process each. The runner's
    // own default of one worker fewer than the cores left one of two cores to the runner, which
    // mostly waits.
    pool: "threads",
    maxWorkers: Math.max(2, availableParallelism() - 1),
    // Files share a worker's page environment and module cache: making a page environment and
    // importing the app's modules again cost each file more than most files' own tests. Files
    // that replace modules keep a cache of their own (the projects below).
    isolate: false,
    // Making a page environment costs more than most logic files' own tests, so only files that
    // draw something get one: components (.tsx) always, logic files (.ts) when they say so in a
    // first line `// @vitest-environment jsdom`.
    projects: [
      {
        extends: true,
        test: { name: "dom", environment: "jsdom", include: ["src/**/*.test.tsx"], exclude: mockingFiles },
      },
      {
        extends: true,
        test: {
          name: "logic",
          environment: "node",
          include: ["src/**/*.test.ts", "scripts/**/*.test.{ts,mjs}"],
          exclude: [...zoneFiles, ...mockingFiles],
        },
      },
      {
        extends: true,
        test: {
          name: "dom-mocking",
          environment: "jsdom",
          include: mockingFiles.filter((path) => path.endsWith(".tsx")),
          isolate: true,
        },
      },
      {
        extends: true,
        test: {
          name: "logic-mocking",
          environment: "node",
          include: mockingFiles.filter((path) => !path.endsWith(".tsx") && !zoneFiles.includes(path)),
          isolate: true,
        },
      },
      {
        // A worker thread keeps the time zone the process started with whatever its
        // process.env.TZ says, so files that switch zones run in a process of their own.
        extends: true,
        test: { name: "zones", environment: "node", include: zoneFiles, pool: "forks", isolate: true },
      },
    ],
  },
});
