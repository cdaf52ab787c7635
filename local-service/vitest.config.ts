import { defineConfig } from "vitest/config";

export default defineConfig({
  test: {
    environment: "node",
    include: ["src/**/*.test.ts"],
    // Suites run beside others on small machines; a busy core must not turn a slow PDF into a failure.
    testTimeout: 20_000,
    hookTimeout: 20_000,
  },
});
