import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { afterAll, beforeAll, beforeEach } from "vitest";
import { createApp } from "../app.js";
import type { RouteModule } from "../http/types.js";

export type TestServer = {
  /** The server's origin, "http://127.0.0.1:<port>", once started. */
  readonly base: string;
};

export type TestServerOptions = {
  /** The areas to serve; every area when left out. */
  areas?: () => RouteModule[];
  /** Reset the service's state before each test (the default). */
  resetEachTest?: boolean;
};

/**
 * Serves the service on a free loopback port for the tests of one file: started before
 * them, stopped after them, and reset to its seed before each test.
 */
export function useTestServer(options: TestServerOptions = {}): TestServer {
  let server: Server | undefined;
  let base = "";

  beforeAll(async () => {
    server = createServer(createApp(options.areas?.()));
    await new Promise<void>((resolve) => server?.listen(0, "127.0.0.1", resolve));
    base = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
  });

  afterAll(async () => {
    server?.closeAllConnections();
    await new Promise((resolve) => server?.close(resolve));
  });

  if (options.resetEachTest ?? true) {
    beforeEach(async () => {
      await fetch(`${base}/__test/reset`, { method: "POST" });
    });
  }

  return {
    get base() {
      return base;
    },
  };
}
