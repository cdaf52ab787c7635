import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

describe("account overview", () => {
  it("answers the account for display with its own contacts, owner and address", async () => {
    const answer = await call("GET", "/api/v1/accounts/1/show");
    expect(answer.status).toBe(200);
    expect(answer.body.account).toMatchObject({ id: 1, name: "Acme Retail GmbH", isCustomer: true });
    expect(answer.body.ownerName).toBe("Dana Demo");
    expect(answer.body.billing).toMatchObject({ city: "Berlin", countryCode: "DE" });
    expect((answer.body.contacts as unknown[]).length).toBeGreaterThan(0);
    expect((await call("GET", "/api/v1/accounts/9999/show")).status).toBe(404);
  });

  it.each([
    ["summary", "summary"],
    ["customerTiles", "customer"],
    ["supplierRevenue", "supplier"],
    ["customerDso", "customer"],
  ])("answers the %s section under %s", async (section, key) => {
    const answer = await call("GET", `/api/v1/accounts/1/dashboard?section=${section}&from=2020-01-01`);
    expect(answer.status).toBe(200);
    expect(answer.body).toHaveProperty(key);
  });

  it("leaves the supplier side of the summary empty for a customer", async () => {
    const summary = (await call("GET", "/api/v1/accounts/1/dashboard?section=summary")).body.summary;
    expect(summary).toMatchObject({ payable: null, payableOverdue: null });
    expect(summary).toHaveProperty("receivable.numberOfDocuments");
  });

  it("adds, edits and deletes a note, and refuses an empty one", async () => {
    expect((await call("POST", "/api/v1/accounts/3/notes", { subject: "", note: " " })).status).toBe(422);
    const created = await call("POST", "/api/v1/accounts/3/notes", { subject: "", note: "Call back" });
    const id = created.body.id as number;
    expect((await call("PUT", `/api/v1/accounts/3/notes/${id}`, { subject: "S", note: "Done" })).status).toBe(
      200,
    );
    const rows = (await call("GET", "/api/v1/accounts/3/notes")).body.rows as Array<Record<string, unknown>>;
    expect(rows[0]).toMatchObject({ id, subject: "S", note: "Done" });
    expect((await call("DELETE", `/api/v1/accounts/3/notes/${id}`)).status).toBe(200);
    expect((await call("DELETE", `/api/v1/accounts/3/notes/${id}`)).status).toBe(404);
  });

  it("keeps an uploaded file with its size and a download address", async () => {
    const form = new FormData();
    form.append("file", new Blob([new Uint8Array(1536)]), "drawing.bin");
    expect((await call("POST", "/api/v1/accounts/7/attachments", form)).status).toBe(201);
    const rows = (await call("GET", "/api/v1/accounts/7/attachments")).body.rows as Array<
      Record<string, unknown>
    >;
    expect(rows[0]).toMatchObject({ originalFileName: "drawing.bin", fileSize: 1536 });
    expect(rows[0]?.downloadUrl).toMatch(/^\/api\/v1\/account-attachments\/\d+\/download$/);
    expect((await call("DELETE", `/api/v1/account-attachments/${String(rows[0]?.id)}`)).status).toBe(200);
    expect((await call("POST", "/api/v1/accounts/7/attachments", new FormData())).status).toBe(422);
  });

  it("lists the account's activities by kind and deletes one", async () => {
    const crm = (await call("GET", "/api/v1/accounts/1/crm")).body;
    const calls = crm.calls as Array<{ id: number }>;
    expect(Object.keys(crm).sort()).toEqual(["calls", "emails", "meetings", "sms", "whatsapp"]);
    expect(calls.length).toBeGreaterThan(0);
    expect((await call("DELETE", `/api/v1/crm/call/${calls[0]?.id}`)).status).toBe(200);
    expect((await call("DELETE", `/api/v1/crm/call/${calls[0]?.id}`)).status).toBe(404);
  });

  it("pages the account's documents of a type", async () => {
    const answer = await call("GET", "/api/v1/accounts/1/documents?documentType=invoice&page=1");
    expect(answer.body.pagination).toMatchObject({ page: 1, pageSize: 10 });
    expect(answer.body.rows).toEqual(
      expect.arrayContaining([expect.objectContaining({ documentStatus: expect.any(Number) })]),
    );
  });
});
