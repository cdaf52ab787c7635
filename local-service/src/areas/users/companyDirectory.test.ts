import { describe, expect, it } from "vitest";
import { useTestServer } from "../../testing/testServer.js";
import { demoUser } from "./seed.js";

const service = useTestServer();

async function tokenFor(email: string): Promise<string> {
  const response = await fetch(`${service.base}/__test/sign-in-as`, {
    method: "POST",
    body: JSON.stringify({ email }),
  });
  expect(response.status).toBe(200);
  return ((await response.json()) as { token: string }).token;
}

async function getJson(path: string, token: string, company?: number) {
  const headers: Record<string, string> = { Authorization: `Bearer ${token}` };
  if (company !== undefined) headers["X-Company-Id"] = String(company);
  const response = await fetch(`${service.base}${path}`, { headers });
  return { status: response.status, body: (await response.json()) as Record<string, unknown> & unknown[] };
}

describe("the company directory", () => {
  it.each([
    ["admin@kestrane.test", undefined, { registerConfirmed: true, hasCompany: true, taxRegime: "gst_in" }],
    ["admin@kestrane.test", 12, { taxRegime: "sales_us", showReportsMenu: false }],
    ["admin@kestrane.test", 99, { taxRegime: "gst_in" }],
    ["clerk@kestrane.test", undefined, { taxRegime: "sales_us", permissions: ["DOCUMENT.VIEW"] }],
    ["unconfirmed@kestrane.test", undefined, { registerConfirmed: false, hasCompany: false }],
    ["newcomer@kestrane.test", undefined, { registerConfirmed: true, hasCompany: false }],
  ])("%s in company %s", async (email, company, expected) => {
    const { status, body } = await getJson("/api/v1/me", await tokenFor(email), company);
    expect(status).toBe(200);
    expect(body).toMatchObject({ email, ...expected });
  });

  it("hands the demo account on to the account service", async () => {
    const signIn = await fetch(`${service.base}/api/security/authentication_token`, {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify({ email: demoUser.email, password: demoUser.password }),
    });
    const { token } = (await signIn.json()) as { token: string };
    expect((await getJson("/api/v1/me", token)).body).toMatchObject({ email: demoUser.email });
  });

  it("answers 401 without a session", async () => {
    expect((await fetch(`${service.base}/api/v1/me`)).status).toBe(401);
    expect((await fetch(`${service.base}/api/v1/extensions`)).status).toBe(401);
    expect((await fetch(`${service.base}/api/v1/accounts/search?q=ch`)).status).toBe(401);
  });

  it("switches modules per company", async () => {
    const token = await tokenFor("admin@kestrane.test");
    const active = async (company: number) =>
      (
        (await getJson("/api/v1/extensions", token, company)).body.integrations as Array<{
          integrationType: string;
          isActive: boolean;
        }>
      )
        .filter((extension) => extension.isActive)
        .map((extension) => extension.integrationType);
    expect(await active(11)).toEqual(["crm", "inventory", "manufacturing", "projects"]);
    expect(await active(12)).toEqual(expect.arrayContaining(["pos", "webshop"]));
    expect(await active(12)).not.toContain("projects");
  });

  it("searches only the active company's records", async () => {
    const token = await tokenFor("admin@kestrane.test");
    expect((await getJson("/api/v1/accounts/search?type=all&limit=6&q=sundaram", token, 11)).body).toEqual([
      { id: 101, name: "Sundaram Textiles", accountNumber: "C-1001" },
    ]);
    expect((await getJson("/api/v1/accounts/search?type=all&limit=6&q=sundaram", token, 12)).body).toEqual(
      [],
    );
    expect((await getJson("/api/v1/products/search?limit=6&q=saree", token, 11)).body).toHaveLength(2);
    expect((await getJson("/api/v1/documents/search?limit=6&q=inv-2024", token, 11)).body).toEqual([
      { id: 301, documentType: "invoice", documentNumber: "INV-2024-0042", accountName: "Sundaram Textiles" },
    ]);
  });

  it("lets a confirmed user join the demo company, which then becomes one of the user's companies", async () => {
    const token = await tokenFor("clerk@kestrane.test");
    const join = await fetch(`${service.base}/api/v1/demo-company/join`, {
      method: "POST",
      headers: { Authorization: `Bearer ${token}` },
    });
    expect(await join.json()).toEqual({ companyId: 13 });
    const { body } = await getJson("/api/v1/me", token, 13);
    expect(body).toMatchObject({
      demoCompany: { active: true, joined: true, companyId: 13 },
      taxRegime: "vat_eu",
    });
  });
});
