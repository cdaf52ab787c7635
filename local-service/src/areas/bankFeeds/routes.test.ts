import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

type Feeds = {
  enabled: boolean;
  connections: Array<{ id: number; lastError: string | null; accounts: Array<Record<string, unknown>> }>;
  bankAccounts: Array<{ id: number; label: string }>;
};
const feeds = async () => (await call("GET", "/api/v1/bank-feeds")).body as unknown as Feeds;

describe("bank feeds", () => {
  it("seeds a connection with one account mapped and one undecided, and refuses to sync it", async () => {
    const seeded = await feeds();
    expect(seeded.enabled).toBe(true);
    expect(seeded.connections[0]?.accounts.map((account) => account.bankAccountId)).toEqual([1, null]);
    expect(seeded.bankAccounts[0]?.label).toBe("ING · NL91INGB0001234567");
    expect((await call("POST", "/api/v1/bank-feeds/connections/1/sync")).status).toBe(422);
  });

  it("connects with a public token of its own link token, once", async () => {
    const { linkToken } = (await call("POST", "/api/v1/bank-feeds/link-token")).body as { linkToken: string };
    const body = { publicToken: `public-standin-${linkToken}`, institutionName: "Harbor Test Bank" };
    expect((await call("POST", "/api/v1/bank-feeds/connections", body)).status).toBe(201);
    expect((await call("POST", "/api/v1/bank-feeds/connections", body)).status).toBe(422);
    expect((await call("POST", "/api/v1/bank-feeds/connections", { publicToken: "made-up" })).status).toBe(
      422,
    );
    const added = (await feeds()).connections[1];
    expect(added?.accounts.every((account) => account.bankAccountId === null && !account.ignored)).toBe(true);
  });

  it("maps, creates and ignores accounts, then syncs new lines once onto a statement", async () => {
    expect((await call("PUT", "/api/v1/bank-feeds/accounts/12", { bankAccountId: 99 })).status).toBe(422);
    await call("PUT", "/api/v1/bank-feeds/accounts/12", { createBankAccount: true });
    const after = await feeds();
    const created = after.connections[0]?.accounts[1]?.bankAccountId;
    expect(after.bankAccounts.map((account) => account.id)).toContain(created);
    const first = await call("POST", "/api/v1/bank-feeds/connections/1/sync");
    expect(first.body).toEqual({ imported: 6, skipped: 0, pending: 2 });
    const second = await call("POST", "/api/v1/bank-feeds/connections/1/sync");
    expect(second.body).toEqual({ imported: 0, skipped: 6, pending: 2 });
    await call("PUT", "/api/v1/bank-feeds/accounts/12", { ignore: true });
    expect((await call("POST", "/api/v1/bank-feeds/connections/1/sync")).body).toMatchObject({ pending: 1 });
    const lines = await call("GET", "/api/v1/bank-transactions?search=utility");
    expect(lines.body.pagination).toMatchObject({ total: 2 });
  });

  it("keeps a sync failing while the bank wants a new log-in, and clears it on reconnect", async () => {
    await call("PUT", "/api/v1/bank-feeds/accounts/12", { ignore: true });
    await call("POST", "/__test/bank-feeds", { needsReconnect: 1 });
    expect((await call("POST", "/api/v1/bank-feeds/connections/1/sync")).status).toBe(409);
    expect((await feeds()).connections[0]?.lastError).toMatch(/log in again/);
    await call("POST", "/api/v1/bank-feeds/connections/1/reconnected");
    expect((await call("POST", "/api/v1/bank-feeds/connections/1/sync")).status).toBe(200);
  });

  it("disconnects; a switched-off server gives no link token", async () => {
    await call("POST", "/api/v1/bank-feeds/connections/1/delete");
    expect((await feeds()).connections).toEqual([]);
    await call("POST", "/__test/bank-feeds", { enabled: false });
    expect((await call("POST", "/api/v1/bank-feeds/link-token")).status).toBe(409);
  });
});

describe("bank transactions", () => {
  type Page = {
    rows: Array<{ id: number; date: string; band: string; statement: { id: number } }>;
    pagination: { total: number };
    summary: { total: number; credited: number; debited: number; unmatched: number };
    accounts: Array<{ id: number; iban: string | null }>;
  };
  const list = async (query: string) =>
    (await call("GET", `/api/v1/bank-transactions?${query}`)).body as unknown as Page;

  it("lists every statement's lines newest first with a summary of what was chosen", async () => {
    const all = await list("pageSize=50");
    expect(all.pagination.total).toBe(462);
    expect(all.rows).toHaveLength(50);
    const dates = all.rows.map((row) => row.date);
    expect([...dates].sort().reverse()).toEqual(dates);
    expect(all.accounts[0]).toMatchObject({ id: 1, iban: "NL91INGB0001234567" });
  });

  it.each([
    ["direction=credit", (page: Page) => page.summary.debited === 0 && page.summary.credited > 0],
    ["direction=debit", (page: Page) => page.summary.credited === 0 && page.summary.debited < 0],
    [
      "matched=matched",
      (page: Page) => page.summary.unmatched === 0 && page.rows.every((row) => row.band === "matched"),
    ],
    ["matched=unmatched", (page: Page) => page.summary.unmatched === page.summary.total],
    [
      "fromDate=2026-11-01&toDate=2026-11-30",
      (page: Page) => page.rows.every((row) => row.date.startsWith("2026-11")),
    ],
    [
      "bankAccountId=1",
      (page: Page) => page.summary.total === 60 && page.rows.every((row) => row.statement.id === 7),
    ],
  ])("narrows by %s", async (query, holds) => {
    expect(holds(await list(query))).toBe(true);
  });
});
