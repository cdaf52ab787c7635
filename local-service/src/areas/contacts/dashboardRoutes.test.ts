import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

describe("contact dashboard", () => {
  it("answers the profile with the own account and owner", async () => {
    const answer = await call("GET", "/api/v1/contact-dashboard/1?section=profile");
    expect(answer.body).toMatchObject({
      contact: { id: 1, firstName: "Anna", accountId: 1 },
      account: { id: 1, name: "Acme Retail GmbH" },
      ownerName: "Dana Demo",
    });
  });

  it("answers the contact's activities per channel, open tasks and colleagues", async () => {
    await call("POST", "/api/v1/crm/whatsapp/activities", {
      accountId: 1,
      accountContactId: 1,
      date: "2026-03-01T08:00",
    });
    const crm = (await call("GET", "/api/v1/contact-dashboard/1?section=crm")).body.crm as Record<
      string,
      unknown[]
    >;
    expect(Object.keys(crm)).toEqual(["calls", "emails", "meetings", "linkedin", "sms", "whatsapp"]);
    expect(crm.whatsapp).toContainEqual(expect.objectContaining({ whatsappDate: "2026-03-01 08:00:00" }));
    const tasks = (await call("GET", "/api/v1/contact-dashboard/1?section=tasks")).body.tasks as Array<{
      status: string;
    }>;
    expect(tasks.every((task) => task.status !== "done")).toBe(true);
    const colleagues = (await call("GET", "/api/v1/contact-dashboard/1?section=colleagues")).body
      .otherContacts as Array<{ id: number }>;
    expect(colleagues.map((other) => other.id)).not.toContain(1);
    expect((await call("GET", "/api/v1/contact-dashboard/1?section=secrets")).status).toBe(400);
    expect((await call("GET", "/api/v1/contact-dashboard/99999?section=profile")).status).toBe(404);
  });

  it("toggles the favourite and answers the new state", async () => {
    const first = await call("POST", "/api/v1/contacts/2/toggle-favorite");
    const second = await call("POST", "/api/v1/contacts/2/toggle-favorite");
    expect(first.body.isFavorite).toBe(!(second.body.isFavorite as boolean));
  });

  it("keeps an uploaded file with its size and removes it", async () => {
    const form = new FormData();
    form.append("file", new Blob([new Uint8Array(1536)]), "card.bin");
    const created = await call("POST", "/api/v1/contacts/5/attachments", form);
    expect(created.status).toBe(201);
    const rows = (await call("GET", "/api/v1/contacts/5/attachments")).body.rows as Array<
      Record<string, unknown>
    >;
    expect(rows[0]).toMatchObject({
      originalFileName: "card.bin",
      fileSize: 1536,
      uploaderName: "Dana Demo",
    });
    expect((await call("DELETE", `/api/v1/contact-attachments/${created.body.id as number}`)).status).toBe(
      200,
    );
    expect((await call("DELETE", `/api/v1/contact-attachments/${created.body.id as number}`)).status).toBe(
      404,
    );
  });
});
