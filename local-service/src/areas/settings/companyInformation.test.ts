import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call, url } = signedInServer();

const upload = (type: string) => {
  const form = new FormData();
  form.append("file", new Blob([Buffer.from("logo")], { type }), "logo");
  return call("POST", "/api/v1/company-logo-upload", form);
};

describe("company information", () => {
  it("keeps each company's record, the name following what was saved", async () => {
    const loaded = (await call("GET", "/api/v1/company-information")).body;
    expect((loaded.values as Record<string, unknown>).billingCountryCode).toBe("NL");
    await call("PUT", "/api/v1/company-information", { name: "Renamed BV", website: null });
    expect((await call("GET", "/api/v1/me")).body.companies).toContainEqual(
      expect.objectContaining({ id: 1, name: "Renamed BV" }),
    );
    expect((await call("PUT", "/api/v1/company-information", { name: "  " })).status).toBe(422);
  });

  it("takes image logos only and serves them sandboxed", async () => {
    expect((await upload("text/html")).status).toBe(422);
    const answer = await upload("image/svg+xml");
    expect(answer.status).toBe(200);
    const logo = await fetch(url(String(answer.body.url)));
    expect(logo.headers.get("content-type")).toBe("image/svg+xml");
    expect(logo.headers.get("content-security-policy")).toContain("sandbox");
    expect((await call("GET", "/api/v1/company-information")).body.companyLogoUrl).toBe(
      "/api/v1/company-logo/1",
    );
  });

  it("prints a provider invoice only with a session", async () => {
    const { body } = await call("GET", "/api/v1/company-invoices");
    const [first] = body.invoices as Array<{ id: number }>;
    expect((await fetch(url(`/company-invoice/${first?.id}/print`))).status).toBe(401);
  });

  it("refuses a ticket without a description", async () => {
    const answer = await call("POST", "/api/v1/helpdesk/tickets", {
      title: "Custom design request",
      email: "a@b.c",
    });
    expect(answer.status).toBe(422);
    expect(Object.keys(answer.body.errors as object)).toEqual(["description"]);
  });
});
