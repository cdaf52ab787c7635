import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call, url } = signedInServer();

type Row = { id: number; name: string; isCustomer: boolean; isSupplier: boolean };
const rowsOf = (body: Record<string, unknown>) => body.rows as Row[];

async function editable(id: number): Promise<Record<string, unknown>> {
  return (await call("GET", `/api/v1/accounts/${id}`)).body.account as Record<string, unknown>;
}

describe("accounts list", () => {
  it("pages every live account with its owners and the signed-in user", async () => {
    const answer = await call("GET", "/api/v1/accounts?page=2&pageSize=25");
    expect(answer.status).toBe(200);
    expect(answer.body.pagination).toEqual({ page: 2, pageSize: 25, total: 60 });
    expect(rowsOf(answer.body)).toHaveLength(25);
    expect(answer.body.currentUserId).toBe("1");
    expect(answer.body.users).toContainEqual({ value: "1", label: "Dana Demo" });
  });

  it.each([
    ["customer", (row: Row) => row.isCustomer],
    ["supplier", (row: Row) => row.isSupplier],
  ])("keeps the %s role", async (role, holds) => {
    const rows = rowsOf((await call("GET", `/api/v1/accounts?role=${role}&pageSize=100`)).body);
    expect(rows.length).toBeGreaterThan(5);
    expect(rows.every(holds)).toBe(true);
  });

  it.each([
    ["acme", "", ["Acme Retail GmbH"]],
    ["acme-retail.example", "email", ["Acme Retail GmbH"]],
    ["acme-retail.example", "name", []],
    ["S-2001", "accountNumber", ["Northwind Supplies Ltd"]],
  ])("searches %j in %j", async (search, field, names) => {
    const params = new URLSearchParams({ search, ...(field ? { searchField: field } : {}) });
    const rows = rowsOf((await call("GET", `/api/v1/accounts?${params.toString()}`)).body);
    expect(rows.map((row) => row.name)).toEqual(names);
  });

  it("sorts by name descending when asked", async () => {
    const rows = rowsOf((await call("GET", "/api/v1/accounts?sort=name&direction=desc&pageSize=100")).body);
    const names = rows.map((row) => row.name);
    expect(names).toEqual([...names].sort((a, b) => b.localeCompare(a)));
  });

  it("moves an account to the recycle bin and back", async () => {
    expect((await call("DELETE", "/api/v1/accounts/1/delete")).status).toBe(200);
    const afterDelete = await call("GET", "/api/v1/accounts?search=acme");
    expect(rowsOf(afterDelete.body)).toEqual([]);
    expect((await call("GET", "/api/v1/accounts/1")).status).toBe(404);
    expect((await call("POST", "/api/v1/accounts/1/restore")).status).toBe(200);
    expect(rowsOf((await call("GET", "/api/v1/accounts?search=acme")).body)).toHaveLength(1);
  });
});

describe("accounts export", () => {
  it("answers a CSV of every account matching the search, whatever the role", async () => {
    const token = await fetch(url("/api/security/authentication_token"), {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify({ email: "demo@kestrane.test", password: "demo-password" }),
    }).then(async (response) => ((await response.json()) as { token: string }).token);
    const response = await fetch(url("/api/v1/export/account?search=Supplies&role=customer"), {
      headers: { Authorization: `Bearer ${token}` },
    });
    expect(response.headers.get("content-type")).toMatch(/^text\/csv/);
    const lines = (await response.text()).split("\r\n");
    expect(lines).toHaveLength(2);
    expect(lines[1]).toContain("Northwind Supplies Ltd");
  });
});

describe("account editing", () => {
  it("answers the record with the form options and keeps a saved change", async () => {
    const loaded = await call("GET", "/api/v1/accounts/4");
    expect(loaded.body).toMatchObject({ formMeta: { currencySymbol: "€" } });
    expect(loaded.body.countries).toContainEqual({ value: "US", label: "United States" });
    const account = loaded.body.account as Record<string, unknown>;
    expect(account.bankAccount).toMatchObject({ routingNumber: "021000021", accountType: "savings" });

    const saved = await call("PUT", "/api/v1/accounts/4", {
      ...account,
      companyName: "Contoso Parts",
      numberOfEmployees: "12",
      requireShippingAddress: true,
      shippingAddress: { street: "1 Dock Road", city: "Tacoma", countryCode: "US" },
    });
    expect(saved.status).toBe(200);
    expect(await editable(4)).toMatchObject({
      companyName: "Contoso Parts",
      numberOfEmployees: 12,
      shippingAddress: { street: "1 Dock Road", city: "Tacoma", isSameAsBilling: false },
    });
  });

  it("drops the shipping address unless the account ships elsewhere", async () => {
    const account = await editable(1);
    await call("PUT", "/api/v1/accounts/1", {
      ...account,
      requireShippingAddress: false,
      shippingAddress: { street: "Elsewhere 2", city: "Bonn" },
    });
    expect((await editable(1)).shippingAddress).toBeNull();
  });

  it.each([
    [{ companyName: "" }, ["companyName"]],
    [{ isCustomer: false, isSupplier: false }, ["isCustomer"]],
    [{ email: "no-at-sign" }, ["email"]],
    [{ isPersonAccount: true, contactFirstName: "" }, ["contactFirstName"]],
    [{ numberOfEmployees: "-3" }, ["numberOfEmployees"]],
    [{ bankAccount: { routingNumber: "12345" } }, ["bankAccount.routingNumber"]],
  ])("refuses %j with errors by field path %j", async (change, fields) => {
    const account = await editable(4);
    const answer = await call("PUT", "/api/v1/accounts/4", { ...account, ...change });
    expect(answer.status).toBe(422);
    expect(Object.keys(answer.body.errors as object)).toEqual(fields);
  });

  it("accepts a US routing number of nine digits and any routing code elsewhere", async () => {
    const contoso = await editable(4);
    expect(
      (await call("PUT", "/api/v1/accounts/4", { ...contoso, bankAccount: { routingNumber: "021 000 021" } }))
        .status,
    ).toBe(200);
    const acme = await editable(1);
    expect(
      (await call("PUT", "/api/v1/accounts/1", { ...acme, bankAccount: { routingNumber: "12" } })).status,
    ).toBe(200);
  });

  it.each([
    ["GET", "/api/v1/accounts/999"],
    ["PUT", "/api/v1/accounts/999"],
    ["DELETE", "/api/v1/accounts/999/delete"],
    ["POST", "/api/v1/accounts/999/restore"],
  ])("answers %s %s for an unknown account with 404", async (method, path) => {
    expect((await call(method, path, method === "PUT" ? {} : undefined)).status).toBe(404);
  });

  it.each([
    ["GET", "/api/v1/accounts"],
    ["GET", "/api/v1/accounts/1"],
    ["GET", "/api/v1/export/account"],
    ["DELETE", "/api/v1/accounts/1/delete"],
  ])("asks %s %s for a signed-in user", async (method, path) => {
    expect((await fetch(url(path), { method })).status).toBe(401);
  });
});
