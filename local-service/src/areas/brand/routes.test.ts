import { describe, expect, it } from "vitest";
import { useTestServer } from "../../testing/testServer.js";

const service = useTestServer({ resetEachTest: false });

describe("brand images", () => {
  it("serves the logo as SVG to the desktop app's origin", async () => {
    const response = await fetch(`${service.base}/images/logo.svg`, {
      headers: { Origin: "app://localhost" },
    });
    expect(response.status).toBe(200);
    expect(response.headers.get("content-type")).toBe("image/svg+xml");
    const text = await response.text();
    expect(text.startsWith("<svg")).toBe(true);
    expect(text).toContain('viewBox="0 0 64 64"');
  });

  it("knows no other image", async () => {
    const response = await fetch(`${service.base}/images/missing.svg`);
    expect(response.status).toBe(404);
  });
});
