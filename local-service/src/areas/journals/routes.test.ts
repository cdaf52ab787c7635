import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

const line = (ledgerAccountId: number | null, debit: number, credit: number) => ({
  ledgerAccountId,
  accountId: null,
  description: "",
  taxCodeId: null,
  amountDcDebit: debit,
  amountDcCredit: credit,
});
const journal = (action: "draft" | "post", lines: unknown[]) => ({
  date: "2026-12-01",
  description: "",
  action,
  lines,
  bankStatementLineId: null,
});

describe("manual journals", () => {
  it.each([
    ["unbalanced", [line(27, 100, 0), line(11, 0, 90)], "Debit and credit must match before posting."],
    ["all zero", [line(27, 0, 0), line(11, 0, 0)], "Debit and credit must match before posting."],
    [
      "half a cent apart",
      [line(27, 100.005, 0), line(11, 0, 100)],
      "Debit and credit must match before posting.",
    ],
    [
      "an amount without account",
      [line(27, 100, 0), line(null, 0, 100)],
      "Choose a ledger account on every line with an amount.",
    ],
  ])("refuses to post %s lines", async (_, lines, message) => {
    const answer = await call("POST", "/api/v1/manual-journals", journal("post", lines));
    expect([answer.status, answer.body.message]).toEqual([422, message]);
  });

  it("posts lines within half a cent, then reverses the entry into a new one", async () => {
    const posted = await call(
      "POST",
      "/api/v1/manual-journals",
      journal("post", [line(27, 100.004, 0), line(11, 0, 100)]),
    );
    expect(posted.body).toMatchObject({ status: "posted" });
    const id = posted.body.id as number;
    expect((await call("PUT", `/api/v1/manual-journals/${id}`, journal("draft", []))).status).toBe(422);
    const reversed = await call("POST", `/api/v1/manual-journals/${id}/reverse`);
    const read = await call("GET", `/api/v1/journal-entries/${reversed.body.id as number}`);
    expect(read.body.entry).toMatchObject({ reversalOfEntryId: id, status: "posted" });
    expect(read.body.lines).toEqual([
      expect.objectContaining({ ledgerAccountCode: "4200", debit: 0, credit: 100.004 }),
      expect.objectContaining({ ledgerAccountCode: "1100", debit: 100, credit: 0 }),
    ]);
    expect((await call("GET", `/api/v1/journal-entries/${id}`)).body.entry).toMatchObject({
      status: "reversed",
    });
  });

  it("saves a draft with an empty description as null and deletes it", async () => {
    const saved = await call("POST", "/api/v1/manual-journals", journal("draft", [line(null, 0, 0)]));
    const id = saved.body.id as number;
    expect((await call("GET", `/api/v1/manual-journals/${id}`)).body.journal).toMatchObject({
      description: null,
      status: "draft",
    });
    expect((await call("DELETE", `/api/v1/manual-journals/${id}/delete`)).status).toBe(200);
    expect((await call("DELETE", "/api/v1/manual-journals/1/delete")).status).toBe(422);
  });

  it.each([
    ["ledgerAccountId=34", ["Bank charges correction"]],
    ["search=rent&sort=date&direction=asc", ["Wrong rent booking", "Reversal of: Wrong rent booking"]],
    [
      `filters=${encodeURIComponent(JSON.stringify([{ f: "status", op: "in", vs: ["draft"] }]))}`,
      ["Accrued energy costs"],
    ],
  ])("lists entries by %s", async (query, expected) => {
    const answer = await call("GET", `/api/v1/journal-entries?${query}`);
    expect((answer.body.rows as Array<{ description: string }>).map((row) => row.description)).toEqual(
      expected,
    );
  });
});

describe("manual journals raised from a bank line", () => {
  it("prefills the bank side and reconciles the line only once it posts", async () => {
    const options = await call("GET", "/api/v1/manual-journals/options?bankStatementLineId=71");
    expect(options.body.prefill).toMatchObject({
      bankStatementLineId: 71,
      bankStatementId: 7,
      contraAccountName: "ACME RETAIL GMBH",
      lines: [{ ledgerAccountId: 11, amountDcDebit: 250, amountDcCredit: 0 }],
    });
    const raised = (action: "draft" | "post") => ({
      ...journal(action, [line(11, 250, 0), line(37, 0, 250)]),
      bankStatementLineId: 71,
    });
    expect((await call("POST", "/api/v1/manual-journals", raised("draft"))).status).toBe(201);
    const posted = await call("POST", "/api/v1/manual-journals", raised("post"));
    expect(posted.status).toBe(201);
    expect(
      (await call("GET", `/api/v1/journal-entries/${posted.body.id as number}`)).body.entry,
    ).toMatchObject({ sourceType: "bankStatementLine", journalType: "bank" });
    const again = await call("POST", "/api/v1/manual-journals", raised("post"));
    expect([again.status, again.body.message]).toEqual([422, "This bank transaction is already reconciled."]);
    expect((await call("GET", "/api/v1/manual-journals/options?bankStatementLineId=999")).status).toBe(404);
  });
});

describe("recurring journals", () => {
  const create = (body: Record<string, unknown>) =>
    call("POST", "/api/v1/recurring-journals", {
      entryId: 4,
      frequency: "monthly",
      startDate: "2020-01-31",
      endDate: "2020-04-30",
      autoPost: true,
      name: null,
      ...body,
    });

  it("posts every occurrence already due at once and finishes after the last", async () => {
    const created = await create({});
    expect(created.body).toMatchObject({ occurrencesPosted: 4, nextDate: null });
    const dates = (await call("GET", "/api/v1/journal-entries?search=Bank%20charges&sort=date&direction=asc"))
      .body.rows as Array<{ date: string; status: string }>;
    expect(dates.map((row) => row.date)).toEqual(
      expect.arrayContaining(["2020-01-31", "2020-02-29", "2020-03-31", "2020-04-30"]),
    );
    const items = (await call("GET", "/api/v1/recurring-journals")).body.items as Array<
      Record<string, unknown>
    >;
    expect(items.find((item) => item.id === created.body.id)).toMatchObject({
      status: "finished",
      occurrencesPosted: 4,
      lastPostedDate: "2020-04-30",
      description: "Bank charges correction",
      amount: 12.5,
    });
  });

  it.each([
    ["a draft entry", { entryId: 7 }, "Only a posted manual entry can be repeated."],
    ["a posted invoice", { entryId: 1 }, "Only a posted manual entry can be repeated."],
    ["an end before the start", { endDate: "2019-12-31" }, "The last repeat cannot come before the first."],
  ])("refuses to repeat %s", async (_, body, message) => {
    const answer = await create(body);
    expect([answer.status, answer.body.message]).toEqual([422, message]);
  });

  it("pauses, resumes and stops a repetition; what it posted stays", async () => {
    const created = await create({ startDate: "2999-01-01", endDate: null });
    const id = created.body.id as number;
    expect(created.body).toMatchObject({ occurrencesPosted: 0, nextDate: "2999-01-01" });
    expect((await call("POST", `/api/v1/recurring-journals/${id}/pause`)).body.status).toBe("paused");
    expect((await call("POST", `/api/v1/recurring-journals/${id}/resume`)).body.status).toBe("active");
    await call("POST", `/api/v1/recurring-journals/${id}/delete`);
    const items = (await call("GET", "/api/v1/recurring-journals")).body.items as Array<{ id: number }>;
    expect(items.map((item) => item.id)).not.toContain(id);
    expect((await call("POST", `/api/v1/recurring-journals/${id}/pause`)).status).toBe(404);
  });
});
