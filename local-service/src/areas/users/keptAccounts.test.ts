import { describe, expect, it } from "vitest";
import { useTestServer } from "../../testing/testServer.js";
import { demoColleague, demoUser, type SeededPerson } from "./seed.js";

const service = useTestServer();

async function send(method: string, path: string, body?: unknown, token?: string, headers = {}) {
  const response = await fetch(`${service.base}${path}`, {
    method,
    headers: {
      "Content-Type": "application/json",
      ...(token ? { Authorization: `Bearer ${token}` } : {}),
      ...headers,
    },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const text = await response.text();
  return { status: response.status, body: (text === "" ? null : JSON.parse(text)) as Record<string, never> };
}

const signIn = (email: string, password: string) =>
  send("POST", "/api/security/authentication_token", { email, password });

async function tokenOf(email: string, password: string): Promise<string> {
  const answer = await signIn(email, password);
  expect(answer.status).toBe(200);
  return String(answer.body.token);
}

const lastMail = async (kind: string) =>
  (
    (await send("GET", "/__test/mail")).body as unknown as Array<{
      kind: string;
      code?: string;
      link?: string;
    }>
  )
    .filter((mail) => mail.kind === kind)
    .at(-1);

async function registerAccount(email: string) {
  return send("POST", "/api/v1/register", {
    firstName: "Ada",
    lastName: "Lane",
    email,
    password: "secret1",
    captchaToken: "",
  });
}

const seeded: Array<[string, SeededPerson]> = [
  ["the demo user", demoUser],
  ["the demo user's colleague", demoColleague],
];

describe("registering an address that already has an account", () => {
  it.each([
    ["the demo user", demoUser.email],
    ["the colleague, in other case", demoColleague.email.toUpperCase()],
    ["a directory user", "admin@kestrane.test"],
  ])("is refused for %s, whose password keeps working", async (_who, email) => {
    const answer = await registerAccount(email);
    expect(answer.status).toBe(422);
    expect(answer.body).toEqual({ errors: { email: "An account with this email address already exists." } });
    if (email.toLowerCase() === demoUser.email)
      expect((await signIn(email, demoUser.password)).status).toBe(200);
  });

  it("is refused for an address registered before", async () => {
    expect((await registerAccount("ada@example.test")).status).toBe(201);
    expect((await registerAccount(" Ada@Example.test ")).status).toBe(422);
  });
});

describe("what the seeded people change is kept", () => {
  it.each(seeded)(
    "%s signs in with a changed password, and no longer with the old one",
    async (_who, person) => {
      const token = await tokenOf(person.email, person.password);
      const asked = await send(
        "POST",
        "/api/v1/send-verification-code",
        { dataType: "change_password", oldPassword: person.password },
        token,
      );
      expect(asked.status).toBe(200);
      const code = (await lastMail("change_password"))?.code;
      const changed = await send(
        "PUT",
        "/api/v1/change-password",
        { oldPassword: person.password, newPassword: "fresh-secret", verifyCode: code },
        token,
      );
      expect(changed.status).toBe(200);
      expect((await signIn(person.email, person.password)).status).toBe(401);
      expect((await signIn(person.email, "fresh-secret")).status).toBe(200);
    },
  );

  it.each(seeded)("%s gets a reset mail whose link sets a new password", async (_who, person) => {
    const requested = await send("POST", "/api/v1/password-reset/request", {
      email: person.email,
      captchaToken: "",
    });
    expect(requested.status).toBe(200);
    const link = (await lastMail("password-reset"))?.link ?? "";
    expect(link).toMatch(/\/security\/password-reset\/[\w-]+$/);
    const token = link.split("/").at(-1);
    expect(
      (await send("POST", "/api/v1/password-reset/confirm", { token, password: "reset-secret" })).status,
    ).toBe(200);
    expect((await signIn(person.email, "reset-secret")).status).toBe(200);
    expect((await signIn(person.email, person.password)).status).toBe(401);
  });

  it("sends no reset mail for an address without an account, and answers the same", async () => {
    const answer = await send("POST", "/api/v1/password-reset/request", {
      email: "nobody@example.test",
      captchaToken: "",
    });
    expect(answer.status).toBe(200);
    expect(await lastMail("password-reset")).toBeUndefined();
  });

  it("a profile rename reaches the current user, for the demo user and a registered account", async () => {
    await send("POST", "/__test/accounts", {
      email: "ivy@example.test",
      password: "secret1",
      companies: ["Ivy BV"],
    });
    for (const [email, password] of [
      [demoUser.email, demoUser.password],
      ["ivy@example.test", "secret1"],
    ] as const) {
      const token = await tokenOf(email, password);
      const saved = await send(
        "PUT",
        "/api/v1/profile",
        { firstName: "Renata", lastName: "Renamed", email, phoneMobile: "" },
        token,
      );
      expect(saved.status).toBe(200);
      expect((await send("GET", "/api/v1/me", undefined, token)).body).toMatchObject({
        firstName: "Renata",
        lastName: "Renamed",
      });
    }
  });

  it("a reset forgets every change", async () => {
    const token = await tokenOf(demoUser.email, demoUser.password);
    await send(
      "PUT",
      "/api/v1/profile",
      { firstName: "Renata", lastName: "R", email: demoUser.email },
      token,
    );
    await send("POST", "/__test/reset");
    const again = await tokenOf(demoUser.email, demoUser.password);
    expect((await send("GET", "/api/v1/me", undefined, again)).body).toMatchObject({ firstName: "Dana" });
  });
});

describe("the demo companies", () => {
  it("gives the demo user two companies; the company header picks the working one", async () => {
    const token = await tokenOf(demoUser.email, demoUser.password);
    const companiesOf = async (header: Record<string, string>) =>
      (
        (await send("GET", "/api/v1/me", undefined, token, header)).body.companies as unknown as Array<{
          name: string;
          isActive: boolean;
        }>
      ).map((company) => [company.name, company.isActive]);
    expect(await companiesOf({})).toEqual([
      ["Demo Trading Ltd", true],
      ["Demo Retail GmbH", false],
    ]);
    expect(await companiesOf({ "X-Company-Id": "2" })).toEqual([
      ["Demo Trading Ltd", false],
      ["Demo Retail GmbH", true],
    ]);
    expect(await companiesOf({ "X-Company-Id": "99" })).toEqual([
      ["Demo Trading Ltd", true],
      ["Demo Retail GmbH", false],
    ]);
  });

  it("signs the colleague in to the first demo company only, without administrator rights", async () => {
    const token = await tokenOf(demoColleague.email, demoColleague.password);
    const me = (await send("GET", "/api/v1/me", undefined, token)).body;
    expect(me).toMatchObject({ email: demoColleague.email, firstName: "Casey", hasCompany: true });
    expect(me.companies).toEqual([expect.objectContaining({ name: "Demo Trading Ltd", isActive: true })]);
    expect(me.permissions).not.toContain("COMPANYADMIN.ACTIVE");
    expect((await signIn(demoColleague.email, demoUser.password)).status).toBe(401);
  });
});
