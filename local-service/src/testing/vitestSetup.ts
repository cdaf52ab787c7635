import { vi } from "vitest";

// Each test file gets its own instances of the service's modules (see vitest.config.ts).
vi.resetModules();
vi.useRealTimers();
