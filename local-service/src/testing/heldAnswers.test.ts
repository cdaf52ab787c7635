import { describe, expect, it } from "vitest";
import { useTestServer } from "./testServer.js";

const server = useTestServer();

async function control(method: string, path: string, body?: unknown): Promise<unknown> {
  const response = await fetch(`${server.base}${path}`, {
    method,
    headers: { "Content-Type": "application/json" },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  return response.json();
}

async function heldCount(): Promise<number> {
  return ((await control("GET", "/__test/held-writes")) as { held: number }).held;
}

async function until(check: () => Promise<boolean>): Promise<void> {
  for (let tries = 0; tries < 200; tries += 1) {
    if (await check()) return;
    await new Promise((resolve) => setImmediate(resolve));
  }
  throw new Error(`Still waiting: ${await heldCount()} writes held.`);
}

describe("held writes", () => {
  it("hold a write, logged, until released, while reads pass", async () => {
    await control("POST", "/__test/hold-writes", { hold: true });
    let answered = false;
    const write = fetch(`${server.base}/api/v1/crm/leads`, { method: "POST", body: "{}" }).then(
      (response) => {
        answered = true;
        return response.status;
      },
    );
    await until(async () => (await heldCount()) === 1);
    const read = await fetch(`${server.base}/api/v1/crm/leads`);
    expect(read.status).toBe(401);
    expect(answered).toBe(false);
    const log = (await control("GET", "/__test/requests")) as Array<{ method: string; path: string }>;
    expect(log.filter((entry) => entry.method === "POST")).toHaveLength(1);

    expect(await control("POST", "/__test/release-writes")).toEqual({ released: 1 });
    expect(await write).toBe(401);
    expect(await heldCount()).toBe(0);
  });

  it("ends holding on reset and lets the held writes go", async () => {
    await control("POST", "/__test/hold-writes", { hold: true });
    const write = fetch(`${server.base}/api/v1/crm/leads`, { method: "DELETE" });
    await until(async () => (await heldCount()) === 1);
    await control("POST", "/__test/reset");
    expect((await write).status).toBe(405);
    const next = await fetch(`${server.base}/api/v1/crm/leads`, { method: "POST", body: "{}" });
    expect(next.status).toBe(401);
  });
});
