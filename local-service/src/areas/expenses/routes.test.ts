import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

type Row = Record<string, unknown>;

describe("expenses", () => {
  it.each([
    ["debit", ["debit"]],
    ["credit", ["credit"]],
    ["all", ["credit", "debit"]],
  ])("lists type %s", async (type, kinds) => {
    const answer = await call("GET", `/api/v1/expenses?type=${type}&pageSize=100`);
    const rows = answer.body.rows as Row[];
    expect([...new Set(rows.map((row) => row.debitCredit))].sort()).toEqual(kinds);
  });

  it("opens on money out, newest first, and deletes one", async () => {
    const first = await call("GET", "/api/v1/expenses?sort=date&direction=desc");
    const rows = first.body.rows as Row[];
    expect(rows.every((row) => row.debitCredit === "debit")).toBe(true);
    expect(rows[0]).toMatchObject({ id: 31, date: "2026-11-30", amount: "9.90", description: null });
    const total = (first.body.pagination as { total: number }).total;
    expect((await call("DELETE", "/api/v1/expenses/31/delete")).status).toBe(200);
    const after = await call("GET", "/api/v1/expenses");
    expect((after.body.pagination as { total: number }).total).toBe(total - 1);
    expect(await call("DELETE", "/api/v1/expenses/31/delete")).toMatchObject({
      status: 404,
      body: { message: "Expense not found." },
    });
  });
});

describe("unidentified receipts", () => {
  it("lists credit lines not covered by their match, with buckets that add up", async () => {
    const answer = await call("GET", "/api/v1/report/unidentified-receipts");
    const lines = answer.body.lines as Row[];
    expect(lines.length).toBe(answer.body.count);
    expect(lines.every((line) => Number(line.amount) > 0 && Number(line.unmatched) > 0)).toBe(true);
    const buckets = answer.body.buckets as Record<string, { amount: string; count: number }>;
    const bucketCents = Object.values(buckets).reduce(
      (sum, bucket) => sum + Math.round(Number(bucket.amount) * 100),
      0,
    );
    expect(bucketCents).toBe(Math.round(Number(answer.body.total) * 100));
    expect(Object.values(buckets).reduce((sum, bucket) => sum + bucket.count, 0)).toBe(lines.length);
    // The workshop payment of the November statement: 250.00 in, nothing matched yet.
    expect(lines.find((line) => line.id === 71)).toMatchObject({
      bankStatementId: 7,
      amount: "250.00",
      matched: "0.00",
      unmatched: "250.00",
    });
  });
});
