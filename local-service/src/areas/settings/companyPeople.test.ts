import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call, url } = signedInServer();

type Person = {
  id: number;
  email: string;
  role: string;
  isActive: boolean | null;
  isOwnerRegistrar: boolean;
};

const usersOf = async (headers: Record<string, string> = {}) =>
  ((await call("GET", "/api/v1/company-users", undefined, headers)).body.users as Person[]) ?? [];

const newPerson = {
  firstName: "Mia",
  middleName: "",
  lastName: "Novak",
  email: "mia@example.test",
  role: "employee",
  hourlyRateCost: "",
  hourlyRateProfit: "45",
  sendWelcomeEmail: false,
  password: "secret1",
  roles: { invoice: { VIEW: true, NOT_OFFERED: true }, unknown_module: { VIEW: true } },
};

describe("company users", () => {
  it("lists the owner, a colleague and a person without a login", async () => {
    const people = await usersOf();
    expect(
      people.map((person) => [person.email, person.role, person.isActive, person.isOwnerRegistrar]),
    ).toEqual([
      ["demo@kestrane.test", "administrator", true, true],
      ["colleague@kestrane.test", "employee", true, false],
      ["robin.field@example.test", "employee", null, false],
    ]);
  });

  it("creates a person with a login and a grant fitted to the template; a used address is a 422 on email", async () => {
    const created = await call("POST", "/api/v1/company-users", newPerson);
    expect(created.status).toBe(201);
    const user = created.body.user as Record<string, unknown>;
    expect(user).toMatchObject({ isActive: true, hourlyRateCost: null, hourlyRateProfit: "45" });
    expect((user.roles as Record<string, unknown>).invoice).toEqual({
      VIEW: true,
      CREATE: false,
      MODIFY: false,
      DELETE: false,
      SEND: false,
      PAYMENT: false,
    });
    expect(user.roles).not.toHaveProperty("unknown_module");
    const again = await call("POST", "/api/v1/company-users", {
      ...newPerson,
      email: "Colleague@kestrane.test",
    });
    expect(again).toMatchObject({ status: 422, body: { errors: { email: expect.any(String) } } });
  });

  it("keeps the owner's role and refuses to disable or delete the owner", async () => {
    const [owner] = await usersOf();
    const path = `/api/v1/company-users/${owner?.id}`;
    const changed = await call("PUT", path, {
      ...newPerson,
      email: owner?.email,
      username: owner?.email,
      role: "guest",
    });
    expect((changed.body.user as Person).role).toBe("administrator");
    expect((await call("POST", `${path}/disable`)).status).toBe(409);
    expect((await call("DELETE", path)).status).toBe(409);
  });

  it("disables, enables and deletes a colleague; a short password and a taken username are refused by field", async () => {
    const colleague = (await usersOf())[1];
    const path = `/api/v1/company-users/${colleague?.id}`;
    expect(((await call("POST", `${path}/disable`)).body.user as Person).isActive).toBe(false);
    expect(((await call("POST", `${path}/enable`)).body.user as Person).isActive).toBe(true);
    expect(
      (await call("PUT", `${path}/change-password`, { password: "abc", sendEmail: false })).body,
    ).toEqual({
      errors: { password: "Use at least 6 characters." },
    });
    expect(
      (await call("PUT", `${path}/change-username`, { username: "demo@kestrane.test" })).body.errors,
    ).toEqual({ username: "This username is already taken." });
    expect((await call("PUT", `${path}/change-username`, { username: "casey@example.test" })).status).toBe(
      200,
    );
    expect((await call("DELETE", path)).status).toBe(200);
    expect((await usersOf()).map((person) => person.email)).not.toContain("casey@example.test");
  });

  it("invites by e-mail, lists the invitation as pending and revokes it", async () => {
    const sent = await call("POST", "/api/v1/company-access/invitations", {
      email: "Ana@Example.test",
      roles: {},
    });
    expect(sent.status).toBe(201);
    const listed = (await call("GET", "/api/v1/company-access/invitations")).body.invitations as Array<{
      id: number;
      email: string;
      status: string;
    }>;
    const mine = listed.find((invitation) => invitation.email === "ana@example.test");
    expect(mine?.status).toBe("pending");
    expect(
      (await call("POST", "/api/v1/company-access/invitations", { email: "ana@example.test" })).status,
    ).toBe(422);
    expect((await call("POST", `/api/v1/company-access/invitations/${mine?.id}/revoke`)).status).toBe(200);
    const after = (await call("GET", "/api/v1/company-access/invitations")).body.invitations as typeof listed;
    expect(after.find((invitation) => invitation.id === mine?.id)?.status).toBe("revoked");
  });
});

describe("accountants and practice", () => {
  const german = { "X-Company-Id": "2" };

  it("seeds the two demo companies as each other's firm and client", async () => {
    const firms = (await call("GET", "/api/v1/company-access/practices")).body.practices as Array<{
      practiceName: string;
    }>;
    expect(firms.map((firm) => firm.practiceName)).toEqual(["Demo Retail GmbH"]);
    const practice = (await call("GET", "/api/v1/practice")).body as {
      clients: Array<{ name: string; status: string; staffUserIds: number[] }>;
    };
    expect(practice.clients).toEqual([
      expect.objectContaining({ name: "Demo Retail GmbH", status: "active", staffUserIds: [1] }),
    ]);
  });

  it("approves a request with the roles sent; a firm with access invited again is a 409", async () => {
    const [request] = (await call("GET", "/api/v1/company-access/practice-requests")).body.requests as Array<{
      providerOwnerId: number;
    }>;
    const approved = await call(
      "POST",
      `/api/v1/company-access/practice-requests/${request?.providerOwnerId}/approve`,
      { roles: { report: { VIEW: true } } },
    );
    expect(approved.status).toBe(200);
    const firms = (await call("GET", "/api/v1/company-access/practices")).body.practices as Array<{
      providerOwnerId: number;
      roles: Record<string, Record<string, boolean>>;
    }>;
    expect(firms.find((firm) => firm.providerOwnerId === request?.providerOwnerId)?.roles.report).toEqual({
      VIEW: true,
    });
    const again = await call("POST", "/api/v1/company-access/practices/invite", {
      joinCode: "LG5N-8C4H",
      roles: {},
    });
    expect(again).toMatchObject({
      status: 409,
      body: { message: "That firm already has access to this company." },
    });
  });

  it.each([
    ["a code with its hyphen", "DC6P-2T5W"],
    ["a link holding the code", "https://app.example/settings/practice?x=1&code=dc6p2t5w"],
  ])("adds a client from %s as pending; an unknown code is a 422 on joinCode", async (_case, joinCode) => {
    expect((await call("POST", "/api/v1/practice/clients", { joinCode })).status).toBe(201);
    const practice = (await call("GET", "/api/v1/practice")).body as {
      clients: Array<{ name: string; status: string }>;
    };
    expect(practice.clients).toContainEqual(
      expect.objectContaining({ name: "Demo Company", status: "pending" }),
    );
    expect((await call("POST", "/api/v1/practice/clients", { joinCode: "NOPE1234" })).body).toEqual({
      errors: { joinCode: "No company has this join code." },
    });
  });

  it("assigns and unassigns staff, rotates the join code, and the client sees who may open its books", async () => {
    const staffPath = "/api/v1/practice/clients/2/staff/2";
    expect((await call("PUT", staffPath)).status).toBe(200);
    const firms = (await call("GET", "/api/v1/company-access/practices", undefined, german)).body
      .practices as Array<{
      staff: Array<{ email: string }>;
    }>;
    expect(firms[0]?.staff.map((member) => member.email)).toEqual([
      "demo@kestrane.test",
      "colleague@kestrane.test",
    ]);
    expect((await call("DELETE", staffPath)).status).toBe(200);
    const before = (await call("GET", "/api/v1/company-access/join-code")).body.code;
    const rotated = (await call("POST", "/api/v1/company-access/join-code/rotate")).body.code;
    expect(rotated).toMatch(/^[A-Z2-9]{8}$/);
    expect(rotated).not.toBe(before);
  });
});

describe("sub-companies", () => {
  it("lists the seeded ones and creates one with its first login, refusing missing fields by name", async () => {
    const listed = (await call("GET", "/api/v1/company-administrations")).body.companies as Array<{
      name: string;
      email: string | null;
    }>;
    expect(listed.map((row) => [row.name, row.email])).toEqual([
      ["Demo Trading Services BV", "services@kestrane.test"],
      ["Demo Trading Archive BV", null],
    ]);
    const refused = await call("POST", "/api/v1/company-administrations", {
      countryCode: "NL",
      password: "",
    });
    expect(Object.keys(refused.body.errors as object).sort()).toEqual([
      "companyName",
      "firstName",
      "lastName",
      "password",
      "username",
    ]);
    const north = {
      username: "north@example.test",
      password: "   ",
      companyName: "North BV",
      firstName: "Nora",
      middleName: "",
      lastName: "North",
      countryCode: "NL",
      street: "",
      city: "",
      postalCode: "",
      state: "",
      cocNumber: "",
    };
    const blanks = await call("POST", "/api/v1/company-administrations", north);
    expect(blanks.body.errors).toEqual({ password: "A password of blanks only is not allowed." });
    const created = await call("POST", "/api/v1/company-administrations", {
      ...north,
      password: "north-secret",
    });
    expect(created.status).toBe(201);
    const options = (await call("GET", "/api/v1/company-administrations/options")).body;
    expect(options.defaultCountry).toBe("NL");
  });
});

describe("opening a client through a firm", () => {
  it("lets assigned firm staff switch into an approved client, listed as reached through the firm", async () => {
    // The firm and its owner are seeded with the practice links, on first use.
    const [request] = (await call("GET", "/api/v1/company-access/practice-requests")).body.requests as Array<{
      providerOwnerId: number;
    }>;
    const signIn = await fetch(url("/api/security/authentication_token"), {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify({ email: "firm@kestrane.test", password: "firm-password" }),
    });
    const firmAuth = { Authorization: `Bearer ${((await signIn.json()) as { token: string }).token}` };
    const asFirm = (method: string, path: string) =>
      fetch(url(path), { method, headers: firmAuth }).then(async (response) => ({
        status: response.status,
        body: (await response.json()) as Record<string, unknown>,
      }));

    expect((await asFirm("POST", "/api/v1/companies/1/switch")).status).toBe(403);
    await call("POST", `/api/v1/company-access/practice-requests/${request?.providerOwnerId}/approve`, {
      roles: {},
    });
    const practice = (await asFirm("GET", "/api/v1/practice")).body as { members: Array<{ userId: number }> };
    const me = practice.members[0]?.userId;
    expect((await asFirm("POST", "/api/v1/companies/1/switch")).status).toBe(403);
    expect((await asFirm("PUT", `/api/v1/practice/clients/1/staff/${me}`)).status).toBe(200);
    expect((await asFirm("POST", "/api/v1/companies/1/switch")).status).toBe(200);
    const companies = (await asFirm("GET", "/api/v1/me")).body.companies as Array<{
      id: number;
      viaPractice: boolean;
    }>;
    expect(companies.find((company) => company.id === 1)?.viaPractice).toBe(true);
  });
});
