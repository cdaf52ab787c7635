import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

type Row = { id: number; isRead: boolean; isDone: boolean; preview: string };
const counts = async () =>
  (await call("GET", "/api/v1/mailbox-counts")).body.counts as Record<string, number>;

describe("mailbox", () => {
  it("pages the inbox's 120 messages, newest first", async () => {
    const answer = await call("GET", "/api/v1/mailbox?type=inbox&page=3&pageSize=50");
    expect(answer.body.pagination).toEqual({ page: 3, pageSize: 50, total: 120 });
    expect((answer.body.messages as Row[]).length).toBe(20);
    const first = (await call("GET", "/api/v1/mailbox?type=inbox&page=1&pageSize=50")).body.messages as Row[];
    expect(first[0]).toMatchObject({ id: 1, preview: "Please check the attached invoice. Open the invoice" });
  });

  it.each([
    ["done", [121, 122]],
    ["marked", [3, 5, 121, 122]],
    ["trashed", [123]],
  ])("lists the %s folder", async (type, ids) => {
    const rows = (await call("GET", `/api/v1/mailbox?type=${type}&pageSize=50`)).body.messages as Row[];
    expect(rows.map((row) => row.id).sort((a, b) => a - b)).toEqual(ids);
  });

  it("marks a message read when it is opened, so the unread count drops", async () => {
    const before = (await counts()).inboxUnread ?? 0;
    const opened = await call("GET", "/api/v1/mailbox/2");
    expect(opened.body.message).toMatchObject({
      recordState: 0,
      emailContent: expect.stringContaining("Order"),
    });
    expect((await counts()).inboxUnread).toBe(before - 1);
  });

  it("toggles done, moves to the trash and back, and deletes for good", async () => {
    await call("POST", "/api/v1/mailbox/7/done");
    expect((await counts()).done).toBe(3);
    await call("POST", "/api/v1/mailbox/7/trash");
    expect((await call("GET", "/api/v1/mailbox/7")).body.message).toMatchObject({
      recordState: 1,
      isDone: true,
    });
    await call("POST", "/api/v1/mailbox/7/restore");
    expect((await counts()).trashed).toBe(1);
    expect((await call("DELETE", "/api/v1/mailbox/7")).status).toBe(200);
    expect((await call("GET", "/api/v1/mailbox/7")).status).toBe(404);
  });

  it("searches the sent mail and keeps its stars", async () => {
    const found = await call("GET", "/api/v1/mailbox-out?search=INV-1003");
    expect(found.body.messages).toEqual([expect.objectContaining({ id: 503, toName: "Customer 3" })]);
    await call("POST", "/api/v1/mailbox-out/503/mark");
    expect((await call("GET", "/api/v1/mailbox-out?search=INV-1003")).body.messages).toEqual([
      expect.objectContaining({ isMarked: true }),
    ]);
    expect((await call("GET", "/api/v1/mailbox-out/501")).body.message).toMatchObject({
      toCc: "accounts@example.com",
      module: "reminder",
    });
  });
});
