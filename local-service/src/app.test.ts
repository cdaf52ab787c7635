import { describe, expect, it } from "vitest";
import { useTestServer } from "./testing/testServer.js";
import { isAllowedOrigin } from "./http/cors.js";
import { readJson, sendJson } from "./http/respond.js";
import type { RouteModule } from "./http/types.js";
import { health } from "./http/health.js";
import { i18n } from "./areas/i18n/routes.js";

let resets = 0;

const counter: RouteModule = { name: "counter", routes: [], reset: () => void resets++ };
const echo: RouteModule = {
  name: "echo",
  routes: [
    {
      method: "POST",
      path: "/api/v1/echo/:id",
      handler: async ({ request, response, params }) =>
        sendJson(response, 200, { id: params.id, body: await readJson(request, 64) }),
    },
  ],
};
const service = useTestServer({ areas: () => [health, i18n, counter, echo] });

describe("isAllowedOrigin", () => {
  it.each([
    ["app://localhost", true],
    ["http://127.0.0.1:4173", true],
    ["http://localhost:5173", true],
    ["https://localhost", true],
    ["http://vellusk.localhost:4173", true],
    ["http://[::1]:4173", true],
    ["app://localhost.evil.example", false],
    ["http://127.0.0.2:4173", false],
    ["http://localhost.evil.example", false],
    ["http://evil.example", false],
    ["file://", false],
    ["null", false],
    ["http://127.0.0.1:4173/path", false],
    ["", false],
  ])("%j: %s", (origin, allowed) => {
    expect(isAllowedOrigin(origin)).toBe(allowed);
  });
});

describe("service", () => {
  it("answers health", async () => {
    const response = await fetch(`${service.base}/health`);
    expect(response.status).toBe(200);
    expect(await response.json()).toEqual({ status: "ok" });
  });

  it.each([
    ["nl", "Opslaan"],
    ["nl_BE", "Opslaan"],
    ["de", "Speichern"],
    ["de_AT", "Speichern"],
    ["hi", "सहेजें"],
    ["en", "Save"],
  ])("serves the %s bundle by namespace", async (code, save) => {
    const response = await fetch(`${service.base}/api/v1/i18n/${code}`);
    expect(response.status).toBe(200);
    const bundle = (await response.json()) as Record<string, Record<string, string>>;
    expect(bundle.messages?.["label.save"]).toBe(save);
    expect(Object.keys(bundle)).toEqual(expect.arrayContaining(["messages", "flash"]));
  });

  it.each([["xx"], ["__proto__"], ["constructor"]])(
    "answers 404 for the unknown language %j",
    async (code) => {
      const response = await fetch(`${service.base}/api/v1/i18n/${code}`);
      expect(response.status).toBe(404);
      expect(await response.json()).toEqual({ message: "No translations for this language." });
    },
  );

  it("answers 404 and 405 as JSON", async () => {
    expect((await fetch(`${service.base}/api/v1/nothing`)).status).toBe(404);
    const wrongMethod = await fetch(`${service.base}/health`, { method: "POST" });
    expect(wrongMethod.status).toBe(405);
    expect(wrongMethod.headers.get("allow")).toBe("GET");
  });

  it.each([
    ["app://localhost", 204, "app://localhost"],
    ["http://127.0.0.1:4173", 204, "http://127.0.0.1:4173"],
    ["http://evil.example", 403, null],
  ])("answers a preflight from %s with %i", async (origin, status, allowOrigin) => {
    const response = await fetch(`${service.base}/api/v1/i18n/en`, {
      method: "OPTIONS",
      headers: {
        Origin: origin,
        "Access-Control-Request-Method": "GET",
        "Access-Control-Request-Headers": "authorization, x-locale",
      },
    });
    expect(response.status).toBe(status);
    expect(response.headers.get("access-control-allow-origin")).toBe(allowOrigin);
    if (status === 204) {
      expect(response.headers.get("access-control-allow-headers")).toBe("authorization, x-locale");
      expect(response.headers.get("access-control-allow-methods")).toContain("PATCH");
    }
  });

  it("refuses a request from a foreign origin and serves requests without one", async () => {
    const foreign = await fetch(`${service.base}/health`, { headers: { Origin: "http://evil.example" } });
    expect(foreign.status).toBe(403);
    expect(foreign.headers.get("access-control-allow-origin")).toBeNull();
    const local = await fetch(`${service.base}/health`, { headers: { Origin: "app://localhost" } });
    expect(local.headers.get("access-control-allow-origin")).toBe("app://localhost");
    expect(local.headers.get("vary")).toBe("Origin");
  });

  it("logs requests outside the test controls, and reset clears the log and every area", async () => {
    const before = resets;
    await fetch(`${service.base}/api/v1/i18n/en?x=1`, {
      headers: { "X-Locale": "en", "Accept-Language": "nl", Cookie: "a=b" },
    });
    await fetch(`${service.base}/__test/requests`);
    const log = await (await fetch(`${service.base}/__test/requests`)).json();
    expect(log).toEqual([
      {
        method: "GET",
        path: "/api/v1/i18n/en",
        query: "?x=1",
        headers: { "x-locale": "en", "accept-language": "nl" },
        time: expect.stringMatching(/^\d{4}-\d\d-\d\dT/),
      },
    ]);
    await fetch(`${service.base}/__test/reset`, { method: "POST" });
    expect(resets).toBe(before + 1);
    expect(await (await fetch(`${service.base}/__test/requests`)).json()).toEqual([]);
  });

  it.each([
    ["a JSON body", '{"a":1}', 200, { id: "7 b", body: { a: 1 } }],
    ["an empty body", "", 200, { id: "7 b", body: null }],
    ["broken JSON", "{", 400, { message: "The request body is not valid JSON." }],
    [
      "a body over the limit",
      JSON.stringify({ text: "x".repeat(100) }),
      413,
      { message: "The request body is too large." },
    ],
  ])("reads %s", async (_case, body, status, answer) => {
    const response = await fetch(`${service.base}/api/v1/echo/7%20b`, { method: "POST", body });
    expect(response.status).toBe(status);
    expect(await response.json()).toEqual(answer);
  });
});
