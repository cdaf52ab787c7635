import { describe, expect, it } from "vitest";
import { useTestServer } from "../../testing/testServer.js";
import { demoColleague, demoUser } from "./seed.js";

const service = useTestServer();

async function send(method: string, path: string, token?: string, body?: unknown) {
  const response = await fetch(`${service.base}${path}`, {
    method,
    headers: { "Content-Type": "application/json", ...(token ? { Authorization: `Bearer ${token}` } : {}) },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  return { status: response.status, body: (await response.json()) as Record<string, unknown> };
}

const signIn = async (email: string, password: string) =>
  (await send("POST", "/api/security/authentication_token", undefined, { email, password })).body
    .token as string;

const signInAs = async (email: string) =>
  (await send("POST", "/__test/sign-in-as", undefined, { email })).body.token as string;

/** One of each kind of user the store holds: seeded, of the directory, and registered. */
const users: Array<[string, () => Promise<string>, string]> = [
  ["the seeded demo user", () => signIn(demoUser.email, demoUser.password), "Demo Trading Ltd"],
  ["a directory user", () => signInAs("admin@kestrane.test"), "Chandra Traders Pvt Ltd"],
  [
    "a registered account",
    async () => {
      await send("POST", "/__test/accounts", undefined, {
        email: "ivy@example.test",
        password: "secret1",
        companies: ["Ivy BV"],
      });
      return signIn("ivy@example.test", "secret1");
    },
    "Ivy BV",
  ],
];

describe("the current user, for every kind of user", () => {
  it.each(users)(
    "%s works in their first company and keeps saved settings",
    async (_who, tokenOf, company) => {
      const token = await tokenOf();
      const me = await send("GET", "/api/v1/me", token);
      expect(me.status).toBe(200);
      expect(me.body.companies).toEqual(
        expect.arrayContaining([expect.objectContaining({ name: company, isActive: true })]),
      );

      const saved = await send("PUT", "/api/v1/me/settings", token, {
        rowsPerTable: 50,
        dateFormat: "Y-m-d",
      });
      expect(saved.status).toBe(200);
      const settings = await send("GET", "/api/v1/me/settings", token);
      expect(settings.body).toMatchObject({
        values: { rowsPerTable: 50, dateFormat: "Y-m-d" },
        formatting: { dateFormat: "Y-m-d" },
      });
    },
  );

  it.each(users)("%s may switch only to their own companies", async (_who, tokenOf) => {
    const token = await tokenOf();
    const own = ((await send("GET", "/api/v1/me", token)).body.companies as Array<{ id: number }>)[0]?.id;
    expect((await send("POST", `/api/v1/companies/${own}/switch`, token)).status).toBe(200);
    expect((await send("POST", "/api/v1/companies/12345/switch", token)).status).toBe(403);
  });

  it("lets the seeded administrator act as another user of any kind, and no one else", async () => {
    const admin = await signIn(demoUser.email, demoUser.password);
    for (const email of ["clerk@kestrane.test", demoColleague.email]) {
      const as = await send("GET", `/api/v1/me?_switch_user=${encodeURIComponent(email)}`, admin);
      expect(as).toMatchObject({ status: 200, body: { email } });
    }
    expect((await send("GET", "/api/v1/me?_switch_user=nobody%40example.test", admin)).status).toBe(403);
    const colleague = await signIn(demoColleague.email, demoColleague.password);
    const refused = await send(
      "GET",
      `/api/v1/me?_switch_user=${encodeURIComponent(demoUser.email)}`,
      colleague,
    );
    expect(refused.status).toBe(403);
  });
});
