import { setupServer } from "msw/node";
import { afterAll, afterEach, beforeAll } from "vitest";

/** The API origin unit tests build the client with (stub VITE_API_ORIGIN to it, hoisted). */
export const testApiOrigin = "http://127.0.0.1:8787";

/**
 * A network stub for one test file: requests nobody answers fail the test, handlers added by a
 * test are dropped after it.
 */
export function startMswServer() {
  const server = setupServer();
  beforeAll(() => server.listen({ onUnhandledRequest: "error" }));
  afterEach(() => server.resetHandlers());
  afterAll(() => server.close());
  return server;
}
