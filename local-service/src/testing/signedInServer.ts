import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { afterAll, beforeAll, beforeEach } from "vitest";
import { createApp } from "../app.js";
import { demoUser } from "../areas/users/seed.js";

export type Answer = { status: number; body: Record<string, unknown> };

/**
 * The whole service on a free loopback port for one test file: reset and signed in as the demo
 * user before each test. `call` sends JSON (or a form) and reads the JSON answer.
 */
export function signedInServer() {
  let server: Server;
  let base = "";
  let auth: Record<string, string> = {};

  beforeAll(async () => {
    server = createServer(createApp());
    await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
    base = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
  });

  afterAll(async () => {
    server.closeAllConnections();
    await new Promise((resolve) => server.close(resolve));
  });

  beforeEach(async () => {
    await fetch(`${base}/__test/reset`, { method: "POST" });
    const response = await fetch(`${base}/api/security/authentication_token`, {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify({ email: demoUser.email, password: demoUser.password }),
    });
    auth = { Authorization: `Bearer ${((await response.json()) as { token: string }).token}` };
  });

  async function call(method: string, path: string, body?: unknown): Promise<Answer> {
    const isForm = body instanceof FormData;
    const response = await fetch(`${base}${path}`, {
      method,
      headers: { ...auth, ...(body === undefined || isForm ? {} : { "Content-Type": "application/json" }) },
      body: body === undefined ? undefined : isForm ? body : JSON.stringify(body),
    });
    return { status: response.status, body: (await response.json()) as Record<string, unknown> };
  }

  return { call, url: (path: string) => `${base}${path}` };
}
