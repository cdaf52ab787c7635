import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call, url } = signedInServer();

type Row = { id: number; firstName: string | null; lastName: string | null; accountId: number | null };
const rowsOf = (body: Record<string, unknown>) => body.rows as Row[];

describe("contacts list", () => {
  it("pages the live contacts sorted by last name, with owners and the account's roles", async () => {
    const answer = await call("GET", "/api/v1/contacts?page=1&pageSize=25");
    expect(answer.status).toBe(200);
    expect(answer.body.pagination).toEqual({ page: 1, pageSize: 25, total: 120 });
    const names = rowsOf(answer.body).map((row) => row.lastName ?? "");
    expect(names).toEqual([...names].sort((a, b) => a.localeCompare(b)));
    expect(answer.body.users).toContainEqual({ value: "1", label: "Dana Demo" });
    expect(rowsOf(answer.body)[0]).toHaveProperty("isCustomer");
  });

  it.each([
    ["known", (row: Row) => row.accountId !== null, 100],
    ["unknown", (row: Row) => row.accountId === null, 20],
  ])("filters contacts whose account is %s", async (op, holds, total) => {
    const filters = encodeURIComponent(JSON.stringify([{ f: "accountId", op }]));
    const answer = await call("GET", `/api/v1/contacts?pageSize=200&filters=${filters}`);
    expect(answer.body.pagination).toMatchObject({ total });
    expect(rowsOf(answer.body).every(holds)).toBe(true);
  });

  it("answers 401 without a session", async () => {
    expect((await fetch(url("/api/v1/contacts"))).status).toBe(401);
  });
});

describe("contact records", () => {
  it("creates, reads, edits and moves a contact to the recycle bin and back", async () => {
    const created = await call("POST", "/api/v1/contacts", { firstName: "Zoë", accountId: 1, email: "" });
    expect(created.status).toBe(201);
    const id = created.body.id as number;
    const read = await call("GET", `/api/v1/contacts/${id}`);
    expect(read.body.contact).toMatchObject({ firstName: "Zoë", accountId: 1, email: null });
    expect(read.body.account).toEqual({ id: 1, name: "Acme Retail GmbH" });
    expect(read.body.salutations).toContainEqual({ value: "ms", label: "Ms." });

    expect((await call("PUT", `/api/v1/contacts/${id}`, { firstName: "Zoe", accountId: "" })).status).toBe(
      200,
    );
    expect((await call("GET", `/api/v1/contacts/${id}`)).body.account).toBeNull();

    expect((await call("DELETE", `/api/v1/contacts/${id}/delete`)).status).toBe(200);
    expect((await call("GET", `/api/v1/contacts/${id}`)).status).toBe(404);
    expect((await call("POST", `/api/v1/contacts/${id}/restore`)).status).toBe(200);
    expect((await call("GET", `/api/v1/contacts/${id}`)).status).toBe(200);
  });

  it.each([
    [{ firstName: " " }, "firstName"],
    [{ firstName: "Al", email: "not-mail" }, "email"],
    [{ firstName: "Al", emailCc: "a@b.example; nope" }, "emailCc"],
    [{ firstName: "Al", accountId: 9999 }, "accountId"],
  ])("refuses %j with an error on %s", async (body, field) => {
    const answer = await call("POST", "/api/v1/contacts", body);
    expect(answer.status).toBe(422);
    expect(Object.keys(answer.body.errors as object)).toEqual([field]);
  });

  it("offers the account's own contacts as managers", async () => {
    const answer = await call("GET", "/api/v1/contacts/form-options?accountId=2");
    const managers = answer.body.managers as Array<{ value: string }>;
    expect(managers.map((manager) => manager.value)).toEqual(["2", "62"]);
  });
});

describe("links between contacts and accounts", () => {
  it("links once, refuses the same link with 409, and unlinks", async () => {
    const link = { accountId: 5, contactId: 110, relationRole: "decision_maker" };
    expect((await call("POST", "/api/v1/account-contact-relations", link)).status).toBe(201);
    expect((await call("POST", "/api/v1/account-contact-relations", link)).status).toBe(409);
    const accounts = await call("GET", "/api/v1/contacts/110/linked-accounts");
    expect(accounts.body.relations).toContainEqual(
      expect.objectContaining({ accountId: 5, relationRole: "decision_maker", isActive: true }),
    );
    const people = await call("GET", "/api/v1/accounts/5/linked-contacts");
    expect(people.body.relations).toContainEqual(expect.objectContaining({ contactId: 110 }));

    expect((await call("DELETE", "/api/v1/contacts/110/accounts/5")).status).toBe(200);
    expect((await call("DELETE", "/api/v1/contacts/110/accounts/5")).status).toBe(404);
  });

  it("counts the contact's own account as linked, and unlinking it leaves the contact without one", async () => {
    const own = { accountId: 1, contactId: 1, relationRole: null };
    expect((await call("POST", "/api/v1/account-contact-relations", own)).status).toBe(409);
    expect((await call("DELETE", "/api/v1/contacts/1/accounts/1")).status).toBe(200);
    expect(
      ((await call("GET", "/api/v1/contacts/1")).body.contact as { accountId: unknown }).accountId,
    ).toBeNull();
  });

  it.each([
    [{ accountId: 9999, contactId: 1 }, "accountId"],
    [{ accountId: 5, contactId: 1, relationRole: "boss" }, "relationRole"],
  ])("refuses %j with an error on %s", async (body, field) => {
    const answer = await call("POST", "/api/v1/account-contact-relations", body);
    expect(answer.status).toBe(422);
    expect(answer.body.errors).toHaveProperty(field);
  });
});

describe("contacts export", () => {
  it("answers a CSV of the contacts matching the search", async () => {
    const token = await fetch(url("/api/security/authentication_token"), {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify({ email: "demo@kestrane.test", password: "demo-password" }),
    }).then(async (response) => ((await response.json()) as { token: string }).token);
    const response = await fetch(url("/api/v1/export/mail-contact?search=kira.brown11%40"), {
      headers: { Authorization: `Bearer ${token}` },
    });
    expect(response.headers.get("content-type")).toMatch(/^text\/csv/);
    const lines = (await response.text()).split("\r\n");
    expect(lines).toEqual([
      "Name,Account,Role,Email,Phone (office),Phone (mobile)",
      expect.stringMatching(/^Kira Brown,/),
    ]);
  });
});
