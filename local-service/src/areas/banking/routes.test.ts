import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

describe("bank statements", () => {
  it("lists statements newest first with their closing balance and total", async () => {
    const statements = (await call("GET", "/api/v1/bank-statements")).body.statements as Array<
      Record<string, unknown>
    >;
    expect(statements.map((statement) => statement.id)).toEqual([7, 9, 8]);
    const card = statements.find((statement) => statement.id === 9);
    expect(card).toMatchObject({
      bankName: null,
      amountOpening: null,
      amountClosing: null,
      amountTotal: 67.5,
    });
  });

  it.each([
    [7, { lines: 60, reconciled: 6, blockingEntries: [] }],
    [8, { lines: 400, reconciled: 0, blockingEntries: [] }],
    [9, { lines: 2, reconciled: 2, blockingEntries: [4, 6] }],
  ])("plans the delete of statement %i", async (id, plan) => {
    expect((await call("GET", `/api/v1/bank-statements/${id}/deletion-plan`)).body).toEqual(plan);
  });

  it("deletes reconciled lines only with force and never lines booked by entries", async () => {
    expect((await call("DELETE", "/api/v1/bank-statements/9?force=1")).status).toBe(422);
    expect((await call("DELETE", "/api/v1/bank-statements/7")).status).toBe(409);
    expect((await call("DELETE", "/api/v1/bank-statements/7?force=1")).body).toEqual({
      lines: 60,
      unmatched: 6,
    });
    expect((await call("DELETE", "/api/v1/bank-statements/8")).body).toEqual({ lines: 400, unmatched: 0 });
    expect((await call("GET", "/api/v1/bank-statements/7/deletion-plan")).status).toBe(404);
  });
});

const form = (name: string, fields: Record<string, string> = {}) => {
  const data = new FormData();
  const text = readFileSync(new URL(`../../../fixtures/bank/${name}`, import.meta.url));
  data.append("import_bank_statements", new Blob([text]), name);
  for (const [key, value] of Object.entries(fields)) data.append(key, value);
  return data;
};

describe("statement import", () => {
  it("previews a spreadsheet, commits the kept upload once and skips its lines the second time", async () => {
    const upload = await call("POST", "/api/v1/bank-statements/import/upload", form("december.csv"));
    expect(upload.body.rows).toHaveLength(3);
    expect((upload.body.rows as Array<Record<string, unknown>>)[1]).toMatchObject({
      date: "2026-12-05",
      amount: "-12.4",
      debitCredit: "debit",
      contraAccountName: "City Parking",
    });
    const first = await call("POST", "/api/v1/bank-statements/import/commit", {
      autoRegisterPayment: false,
      sendPaymentConfirmation: false,
    });
    expect(first.body).toMatchObject({ imported: 3, skipped: 0, autoPaid: 0 });
    expect(first.body.bankStatementIds).toHaveLength(1);
    expect((await call("POST", "/api/v1/bank-statements/import/commit", {})).status).toBe(422);
    await call("POST", "/api/v1/bank-statements/import/upload", form("december.csv"));
    const again = await call("POST", "/api/v1/bank-statements/import/commit", {});
    expect(again.body).toEqual({ imported: 0, skipped: 3, autoPaid: 0, bankStatementIds: [] });
  });

  it("commits a structured file and refuses one it cannot read", async () => {
    const committed = await call(
      "POST",
      "/api/v1/bank-statements/structured-import/commit",
      form("december.camt.xml", { format: "auto", autoRegisterPayment: "0", sendPaymentConfirmation: "0" }),
    );
    expect(committed.body).toMatchObject({ imported: 2, skipped: 0 });
    const refused = await call(
      "POST",
      "/api/v1/bank-statements/structured-import/preview",
      form("december.csv", { format: "auto" }),
    );
    expect(refused.status).toBe(422);
  });
});
