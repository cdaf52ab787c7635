import react from "@vitejs/plugin-react";
import { availableParallelism } from "node:os";
import { defineConfig } from "vitest/config";

/** Test files that set process.env.TZ to read dates in another time zone. */
const zoneFiles = ["src/accounts/model/activityDates.test.ts", "src/accounts/model/taskForm.test.ts"];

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
    // Files run in worker threads, which start with less than a child process each (the page
    // environment is made again in every file either way). The runner's own default of one
    // worker fewer than the cores left one of two cores to the runner, which mostly waits.
    pool: "threads",
    maxWorkers: Math.max(2, availableParallelism() - 1),
    // Making a page environment costs each file more than most files' own tests, so only files
    // that draw something get one: components (.tsx) always, logic files (.ts) when they say
    // so in a first line `// @vitest-environment jsdom`.
    projects: [
      {
        extends: true,
        test: {
          name: "dom",
          environment: "jsdom",
          include: ["src/**/*.test.tsx"],
        },
      },
      {
        extends: true,
        test: {
          name: "logic",
          environment: "node",
          include: ["src/**/*.test.ts", "scripts/**/*.test.{ts,mjs}"],
          exclude: zoneFiles,
        },
      },
      {
        // A worker thread keeps the time zone the process started with whatever its
        // process.env.TZ says, so files that switch zones run in a process of their own.
        extends: true,
        test: { name: "zones", environment: "node", include: zoneFiles, pool: "forks" },
      },
    ],
  },
});
