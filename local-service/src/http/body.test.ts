import { describe, expect, it } from "vitest";
import { demoUser } from "../areas/users/seed.js";
import { useTestServer } from "../testing/testServer.js";

const service = useTestServer();

const post = (path: string, body: string) =>
  fetch(`${service.base}${path}`, { method: "POST", headers: { "Content-Type": "application/json" }, body });

describe("request bodies read with their schemas", () => {
  it.each<[string, string, string, number, unknown]>([
    ["a valid body", "/__test/token-lifetime", '{"seconds":30}', 200, { seconds: 30 }],
    [
      "a value of the wrong type, with the area's own text",
      "/__test/token-lifetime",
      '{"seconds":"30"}',
      400,
      { message: "Give the lifetime as a whole number of seconds." },
    ],
    [
      "a value out of range",
      "/__test/token-lifetime",
      '{"seconds":0.5}',
      400,
      { message: "Give the lifetime as a whole number of seconds." },
    ],
    [
      "an empty body, read as {}",
      "/__test/reference-change",
      "",
      400,
      { message: "Name the kind that changed." },
    ],
    [
      "a body that is not JSON",
      "/__test/reference-change",
      "{kind",
      400,
      { message: "The request body is not valid JSON." },
    ],
    [
      "an array instead of an object",
      "/__test/force",
      "[]",
      400,
      { message: "A forced answer needs a path and a status." },
    ],
  ])("%s", async (_case, path, body, status, answer) => {
    const response = await post(path, body);
    expect(response.status).toBe(status);
    expect(await response.json()).toEqual(answer);
  });

  it("answers the status the area names, with its text", async () => {
    const signIn = await post(
      "/api/security/authentication_token",
      JSON.stringify({ email: demoUser.email, password: demoUser.password }),
    );
    const { token } = (await signIn.json()) as { token: string };
    const response = await fetch(`${service.base}/api/v1/list-settings/accounts`, {
      method: "PUT",
      headers: { Authorization: `Bearer ${token}`, "Content-Type": "application/json" },
      body: JSON.stringify({ columns: "name", showTotals: true }),
    });
    expect(response.status).toBe(422);
    expect(await response.json()).toEqual({ message: "The list settings are not valid." });
  });
});
