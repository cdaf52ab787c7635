import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { createApp } from "../../app.js";
import { demoUser } from "../users/seed.js";

let server: Server;
let base: string;
let auth: Record<string, string>;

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

async function call(method: string, path: string, body?: unknown) {
  const response = await fetch(`${base}${path}`, {
    method,
    headers: { ...auth, ...(body === undefined ? {} : { "Content-Type": "application/json" }) },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  return { status: response.status, body: (await response.json()) as Record<string, unknown> };
}

describe("dashboard layouts", () => {
  it("stores the order and hidden keys and keeps the available ones", async () => {
    const stored = await call("PUT", "/api/v1/dashboard/home/layout", {
      order: ["cash", "kpis"],
      hidden: ["kpis"],
    });
    expect(stored.body).toMatchObject({ order: ["cash", "kpis"], hidden: ["kpis"] });
    expect((await call("GET", "/api/v1/dashboard/home/layout")).body.available).toHaveLength(5);
    expect((await call("PUT", "/api/v1/dashboard/home/layout", { order: "cash" })).status).toBe(422);
  });
});
