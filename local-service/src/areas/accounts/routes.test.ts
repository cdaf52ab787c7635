import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call, url } = signedInServer();

const newAccount = {
  companyName: "Initech",
  email: null,
  phoneOffice: null,
  isCustomer: true,
  isSupplier: false,
  isPersonAccount: false,
  taxNumber: "NL851234567B01",
  pan: null,
  contactFirstName: null,
  contactLastName: null,
  contactEmail: null,
  contactPhoneOffice: null,
  billingAddress: { countryCode: "NL" },
  shippingAddress: null,
  requireShippingAddress: false,
};

describe("accounts", () => {
  it.each([
    ["DE123456789", "customer", "Acme Retail GmbH"],
    ["de 123.456.789", "customer", "Acme Retail GmbH"],
    ["DE123456789", "supplier", null],
    ["980780684", "supplier", "Northwind Supplies Ltd"],
    ["00000000", "customer", null],
  ])("finds %j among %s accounts: %j", async (taxNumber, type, name) => {
    const answer = await call(
      "GET",
      `/api/v1/accounts/by-tax-number?taxNumber=${encodeURIComponent(taxNumber)}&type=${type}`,
    );
    expect(answer.status).toBe(200);
    expect((answer.body.account as { name: string } | null)?.name ?? null).toBe(name);
  });

  it("answers the form's option lists", async () => {
    const answer = await call("GET", "/api/v1/accounts/form-options?role=customer");
    expect(Object.keys(answer.body).sort()).toEqual(
      [
        "companyIdentifications",
        "countries",
        "industries",
        "languages",
        "leadSources",
        "peppolIdentifierTypes",
        "salesProcessTypes",
        "users",
      ].sort(),
    );
    expect(answer.body.countries).toContainEqual({ value: "IN", label: "India" });
  });

  it("creates an account that the duplicate look-up then finds", async () => {
    const created = await call("POST", "/api/v1/accounts", newAccount);
    expect(created.status).toBe(201);
    const found = await call("GET", "/api/v1/accounts/by-tax-number?taxNumber=NL851234567B01&type=customer");
    expect(found.body.account).toMatchObject({ id: created.body.id, name: "Initech" });
  });

  it.each([
    [{ companyName: "I" }, ["companyName"]],
    [{ isPersonAccount: true, contactFirstName: "Cher" }, ["contactLastName"]],
    [{ billingAddress: { countryCode: "XX" } }, ["billingAddress"]],
    [{ isCustomer: false }, ["isCustomer"]],
    [{ email: "not-an-address" }, ["email"]],
  ])("refuses %j with errors by field %j", async (change, fields) => {
    const answer = await call("POST", "/api/v1/accounts", { ...newAccount, ...change });
    expect(answer.status).toBe(422);
    expect(Object.keys(answer.body.errors as object)).toEqual(fields);
  });

  it("asks for a signed-in user", async () => {
    const response = await fetch(url("/api/v1/accounts/form-options?role=customer"));
    expect(response.status).toBe(401);
  });
});
