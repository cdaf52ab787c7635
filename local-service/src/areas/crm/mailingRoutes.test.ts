import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

describe("mailing lists", () => {
  it("lists newest first by default and creates, renames and deletes a list", async () => {
    const rows = (await call("GET", "/api/v1/mailing-lists?sort=createdOn&direction=desc")).body
      .rows as Array<{ name: string }>;
    expect(rows.map((row) => row.name)).toEqual(["Trade fair leads", "Newsletter"]);
    const created = await call("POST", "/api/v1/mailing-lists", { name: "VIP", type: "list" });
    expect(created.status).toBe(201);
    const id = created.body.id as number;
    expect(
      (await call("PUT", `/api/v1/mailing-lists/${id}`, { name: "VIPs", type: "segment" })).body,
    ).toMatchObject({ name: "VIPs", type: "segment" });
    expect((await call("DELETE", `/api/v1/mailing-lists/${id}`)).status).toBe(200);
    expect((await call("PUT", `/api/v1/mailing-lists/${id}`, { name: "X", type: "list" })).status).toBe(404);
  });

  it.each([
    ["/api/v1/mailing-lists", { name: " ", type: "list" }, "name"],
    ["/api/v1/mailing-list-contacts/1", { email: "not an address" }, "email"],
    ["/api/v1/mailing-list-contacts/1", { email: "reader1@example.com" }, "email"],
    ["/api/v1/mailing-messages", { name: "X", subject: "" }, "subject"],
  ])("refuses POST %s %j with 422 by field", async (path, body, field) => {
    const answer = await call("POST", path, body);
    expect(answer.status).toBe(422);
    expect(Object.keys(answer.body.errors as object)).toEqual([field]);
  });

  it("adds a subscriber with only an address as subscribed", async () => {
    const created = await call("POST", "/api/v1/mailing-list-contacts/2", {
      email: "new@example.com",
      firstName: null,
    });
    expect(created.body.contact).toMatchObject({
      email: "new@example.com",
      subscriptionStatus: "subscribed",
      mailingLists: [],
    });
    const listed = await call("GET", "/api/v1/mailing-list-contacts/2");
    expect(listed.body).toMatchObject({ listName: "Trade fair leads" });
    expect(listed.body.contacts).toHaveLength(2);
  });
});

describe("campaigns", () => {
  it("sends to the list's subscribed contacts and counts the failures the control asks for", async () => {
    await call("PUT", "/__test/mailing-send-failures", { count: 2 });
    expect((await call("POST", "/api/v1/mailing-messages/2/send")).body).toEqual({ sent: 98, failed: 2 });
    const rows = (await call("GET", "/api/v1/mailing-messages")).body.rows as Array<{
      id: number;
      stats: unknown;
    }>;
    expect(rows.find((row) => row.id === 2)?.stats).toMatchObject({ sent: 98, bounced: 2 });
  });

  it("keeps what it is sent and refuses to send without a list", async () => {
    const created = await call("POST", "/api/v1/mailing-messages", {
      name: "Draft",
      subject: "Hi",
      listId: "",
    });
    const id = (created.body.message as { id: number }).id;
    expect((await call("GET", `/api/v1/mailing-messages/${id}`)).body.message).toMatchObject({
      name: "Draft",
      preHeader: "",
    });
    expect((await call("POST", `/api/v1/mailing-messages/${id}/send`)).status).toBe(409);
  });
});
