import { defineConfig } from "vitest/config";

export default defineConfig({
  test: {
    environment: "node",
    include: ["src/**/*.test.ts"],
    // The files of a worker share one process: loading the service again for every file cost
    // most of the suite's processor time. The set-up file gives each file fresh modules, so
    // no store or setting comes over from the file before.
    isolate: false,
    setupFiles: ["src/testing/vitestSetup.ts"],
    // Suites run beside others on small machines; a busy core must not turn a slow PDF into a failure.
    testTimeout: 20_000,
    hookTimeout: 20_000,
  },
});
