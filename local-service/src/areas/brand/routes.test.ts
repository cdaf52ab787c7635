import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { createApp } from "../../app.js";

let server: Server;
let base: string;

beforeAll(async () => {
  server = createServer(createApp());
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  base = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
});

afterAll(async () => {
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
});

describe("brand images", () => {
  it("serves the logo as SVG to the desktop app's origin", async () => {
    const response = await fetch(`${base}/images/logo.svg`, { headers: { Origin: "app://localhost" } });
    expect(response.status).toBe(200);
    expect(response.headers.get("content-type")).toBe("image/svg+xml");
    const text = await response.text();
    expect(text.startsWith("<svg")).toBe(true);
    expect(text).toContain('viewBox="0 0 64 64"');
  });

  it("knows no other image", async () => {
    const response = await fetch(`${base}/images/missing.svg`);
    expect(response.status).toBe(404);
  });
});
