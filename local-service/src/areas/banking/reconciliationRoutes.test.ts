import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

type Entry = { band: string };
const overview = async (statementId: number) =>
  (await call("GET", `/api/v1/bank-statements/${statementId}/reconciliation-overview`)).body as {
    lines: Record<string, Entry>;
    ledgerAccounts: Array<{ kind: string }>;
  };
const idsInBand = (lines: Record<string, Entry>, band: string) =>
  Object.entries(lines)
    .filter(([, entry]) => entry.band === band)
    .map(([id]) => Number(id));

describe("statement reconciliation", () => {
  it("sorts the seeded statements into every pile, 60 ready lines on the large one", async () => {
    const november = await overview(7);
    for (const band of ["ready", "suggested", "matched"]) {
      expect(idsInBand(november.lines, band).length).toBeGreaterThan(0);
    }
    const lines = (await call("GET", "/api/v1/bank-statements/7/lines")).body.lines as unknown[];
    expect(lines.length).toBeGreaterThan(Object.keys(november.lines).length);
    expect(idsInBand((await overview(8)).lines, "ready")).toHaveLength(60);
    expect(new Set(november.ledgerAccounts.map((account) => account.kind))).toEqual(
      new Set(["expense", "income"]),
    );
  });

  it("filters the lines by direction and search", async () => {
    const debit = (await call("GET", "/api/v1/bank-statements/7/lines?debitCredit=debit")).body
      .lines as Array<{
      debitCredit: string;
    }>;
    expect(debit.every((line) => line.debitCredit === "debit")).toBe(true);
    const found = (await call("GET", "/api/v1/bank-statements/7/lines?search=workshop")).body.lines;
    expect(found).toEqual([expect.objectContaining({ id: 71, amount: 250, debitCredit: "credit" })]);
  });

  it("accepts ready lines in batches of at most 25 and refuses more", async () => {
    const ready = idsInBand((await overview(8)).lines, "ready");
    expect(
      (await call("POST", "/api/v1/bank-statements/8/accept-suggested", { lineIds: ready.slice(0, 26) }))
        .status,
    ).toBe(422);
    const answer = await call("POST", "/api/v1/bank-statements/8/accept-suggested", {
      lineIds: ready.slice(0, 25),
    });
    expect(answer.body).toMatchObject({ matched: 25, skipped: 0, failed: 0 });
    const after = (await overview(8)).lines;
    expect(ready.slice(0, 25).every((id) => after[String(id)]?.band === "matched")).toBe(true);
  });

  it("books lines to a ledger account with an entry that blocks the statement's delete until reversed", async () => {
    const review = (await call("GET", "/api/v1/bank-statements/8/lines")).body.lines as Array<{ id: number }>;
    const ids = review.slice(10, 12).map((line) => line.id);
    expect(
      (
        await call("POST", "/api/v1/bank-statement-lines/journal", {
          bankStatementLineIds: ids,
          ledgerAccountId: null,
        })
      ).body,
    ).toEqual({
      message: "Select a ledger account first.",
    });
    const booked = await call("POST", "/api/v1/bank-statement-lines/journal", {
      bankStatementLineIds: ids,
      ledgerAccountId: 34,
    });
    expect(booked.body.booked).toBe(2);
    const plan = (await call("GET", "/api/v1/bank-statements/8/deletion-plan")).body;
    expect(plan).toMatchObject({ reconciled: 2, blockingEntries: booked.body.entryNumbers });
    const lines = (await call("GET", "/api/v1/bank-statements/8/lines")).body.lines as Array<
      Record<string, unknown>
    >;
    expect(lines.find((line) => line.id === ids[0])).toMatchObject({ ledgerAccountCode: "4900" });
    await call("POST", `/api/v1/bank-statement-lines/${String(ids[0])}/unmatch`);
    await call("POST", `/api/v1/bank-statement-lines/${String(ids[1])}/unmatch`);
    expect((await call("GET", "/api/v1/bank-statements/8/deletion-plan")).body).toMatchObject({
      reconciled: 0,
      blockingEntries: [],
    });
  });

  it("matches a line only with splits that make it up, and unmatches it again", async () => {
    const page = await call("GET", "/api/v1/bank-statement-lines/71/reconciliation");
    expect(page.body).toMatchObject({
      transactionType: "sale",
      transactions: [],
      line: { amount: 250, matchStatus: "unmatched" },
    });
    const suggestion = (page.body.suggestions as Array<{ documentIds: number[] }>)[0];
    expect(suggestion?.documentIds.length).toBeGreaterThan(0);
    const split = (amount: number, moduleLineId: number | null) => ({
      amount,
      ledgerAccountId: moduleLineId === null ? 37 : null,
      accountId: 1,
      taxCodeId: null,
      description: null,
      moduleLineId,
    });
    const short = await call("POST", "/api/v1/bank-statement-lines/71/match", {
      splits: [split(200, null)],
      isMatched: true,
    });
    expect(short).toEqual({
      status: 422,
      body: { message: "The splits add up to 200.00, but the line is 250.00." },
    });
    const document = suggestion?.documentIds[0] ?? 0;
    const saved = await call("POST", "/api/v1/bank-statement-lines/71/match", {
      splits: [split(50, document), split(200, null)],
      isMatched: true,
    });
    expect(saved.status).toBe(200);
    const matched = await call("GET", "/api/v1/bank-statement-lines/71/reconciliation");
    expect(matched.body).toMatchObject({ suggestions: [], line: { matchStatus: "matched" } });
    expect(matched.body.transactions).toHaveLength(2);
    expect((await call("POST", "/api/v1/bank-statement-lines/71/unmatch")).status).toBe(200);
    expect((await call("GET", "/api/v1/bank-statement-lines/71/reconciliation")).body.transactions).toEqual(
      [],
    );
  });

  it("matches a line to a payment already registered on a paid invoice, without paying it twice", async () => {
    const registered = await call("POST", "/api/v1/invoice-payments/register/1003", {
      amountPayment: 242,
      datePayment: "2026-11-27",
      paymentMethod: "bank_transfer",
    });
    expect(registered.body).toMatchObject({ unpaidAmount: 0 });
    const page = await call("GET", "/api/v1/bank-statement-lines/71/reconciliation");
    expect(page.body.openDocuments).toContainEqual(
      expect.objectContaining({ id: 1003, amountTotal: 242, amountPayment: 242 }),
    );

    const split = (amount: number, moduleLineId: number | null) => ({
      amount,
      ledgerAccountId: moduleLineId === null ? 37 : null,
      accountId: 1,
      taxCodeId: null,
      description: null,
      moduleLineId,
    });
    const saved = await call("POST", "/api/v1/bank-statement-lines/71/match", {
      splits: [split(242, 1003), split(8, null)],
      isMatched: true,
    });
    expect(saved.status).toBe(200);
    const payments = async () =>
      (await call("GET", "/api/v1/documents/1003?documentType=invoice")).body.payments as {
        amount: unknown;
      }[];
    expect(await payments()).toHaveLength(1);
    const again = await call("POST", "/api/v1/bank-statement-lines/71/match", {
      splits: [split(250, 1003)],
      isMatched: true,
    });
    expect(again).toEqual({ status: 422, body: { message: "INV-1003 is open for only 242.00." } });

    expect((await call("POST", "/api/v1/bank-statement-lines/71/unmatch")).status).toBe(200);
    expect(await payments()).toHaveLength(1);
  });

  it("deletes a line from its statement", async () => {
    expect((await call("POST", "/api/v1/bank-statement-lines/71/delete")).status).toBe(200);
    expect((await call("GET", "/api/v1/bank-statement-lines/71/reconciliation")).status).toBe(404);
    expect((await call("GET", "/api/v1/bank-statements/7/deletion-plan")).body).toMatchObject({ lines: 59 });
  });
});

describe("documents started from a bank line", () => {
  const lines = async () =>
    (await call("GET", "/api/v1/bank-statements/7/lines?debitCredit=credit")).body.lines as Array<{
      id: number;
      amount: number;
    }>;

  async function issueInvoice(lineId: number, price: number) {
    const created = await call("POST", "/api/v1/documents", { documentType: "invoice" });
    const id = created.body.id as string;
    const saved = await call("PUT", `/api/v1/documents/${id}`, {
      documentType: "invoice",
      dateDocument: "2026-11-20",
      accountId: "1",
      currency: "EUR",
      bankStatementLineId: String(lineId),
      lines: [{ lineType: 1, description: "Work", quantity: "1", priceUnit: String(price), taxCodeId: null }],
    });
    expect(saved.status).toBe(200);
    expect((await call("POST", `/api/v1/documents/${id}/finalize`)).status).toBe(200);
    return id;
  }

  it("settles the line once the invoice is issued, the rest of the line on account", async () => {
    const before = await overview(7);
    const open = (await lines()).find((line) => before.lines[String(line.id)]?.band !== "matched");
    if (open === undefined) throw new Error("The seed has no open incoming line.");
    const id = await issueInvoice(open.id, open.amount / 2);
    expect((await overview(7)).lines[String(open.id)]?.band).toBe("matched");
    const payments = (await call("GET", `/api/v1/documents/${id}`)).body.payments as Array<{
      amount: number;
      bankStatementLineId: string;
    }>;
    expect(payments).toEqual([
      expect.objectContaining({ bankStatementLineId: String(open.id), amount: expect.any(Number) }),
    ]);
    expect(payments[0]?.amount).toBeLessThanOrEqual(open.amount);

    // A second invoice from the same, now settled line registers nothing.
    const second = await issueInvoice(open.id, 10);
    expect((await call("GET", `/api/v1/documents/${second}`)).body.payments).toEqual([]);
  });

  it("a reset opens the workshop line again after a document settled it", async () => {
    const band = async () => (await overview(7)).lines["71"]?.band;
    const before = await band();
    expect(before).not.toBe("matched");
    await issueInvoice(71, 100);
    expect(await band()).toBe("matched");
    await call("POST", "/__test/reset");
    expect(await band()).toBe(before);
  });
});
