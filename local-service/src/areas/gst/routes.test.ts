import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call, url } = signedInServer();

describe("HSN/SAC directory and rates", () => {
  it("answers the directory as goods and services, and nothing once switched off", async () => {
    const loaded = await call("GET", "/api/v1/gst/hsn-directory");
    expect(loaded.body.imported).toBe(true);
    expect((loaded.body.goods as Record<string, string>)["8471"]).toBe(
      "Automatic data processing machines and units thereof",
    );
    expect((loaded.body.services as Record<string, string>)["9983"]).toBeDefined();
    await fetch(url("/__test/hsn-directory"), { method: "POST", body: JSON.stringify({ imported: false }) });
    expect((await call("GET", "/api/v1/gst/hsn-directory")).body).toEqual({
      imported: false,
      goods: {},
      services: {},
    });
    expect((await call("GET", "/api/v1/gst/hsn-codes?q=84")).body).toEqual({ imported: false, codes: [] });
  });

  it("searches codes and descriptions", async () => {
    const answer = await call("GET", "/api/v1/gst/hsn-codes?q=consulting");
    expect((answer.body.codes as Array<{ code: string }>).map((entry) => entry.code)).toEqual([
      "998311",
      "998313",
    ]);
  });

  it.each([
    ["8471", "", { found: true, rate: "18", inherited: false, matchedPrefix: "8471", matchedDigits: 4 }],
    ["84713010", "", { found: true, rate: "18", inherited: true, matchedPrefix: "8471" }],
    ["6109", "", { found: true, rate: null, inherited: false }],
    ["2106", "2025-01-01", { found: true, rate: "18" }],
    ["2106", "2025-10-01", { found: true, rate: "5" }],
    ["7777", "", { found: false, rate: null }],
  ])("rate of %s on %j", async (code, on, expected) => {
    const answer = await call("GET", `/api/v1/gst/hsn-rate?code=${code}${on ? `&on=${on}` : ""}`);
    expect(answer.body).toMatchObject({ imported: true, ...expected });
  });

  it("lists every option of a rate that depends on the goods", async () => {
    const answer = await call("GET", "/api/v1/gst/hsn-rate?code=61091000");
    expect((answer.body.options as Array<{ rate: string }>).map((option) => option.rate)).toEqual([
      "5",
      "12",
    ]);
    expect(answer.body).toMatchObject({
      inherited: true,
      matchedDescription: "T-shirts, singlets and other vests, knitted or crocheted",
    });
  });
});
