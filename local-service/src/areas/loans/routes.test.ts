import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

type Row = Record<string, unknown>;

const draft = {
  reference: null,
  name: "Bridge loan",
  principal: "0",
  annualInterestRate: "0",
  termMonths: null,
  firstPaymentDate: null,
  drawdownDate: null,
  amortisationMethod: "equal_installment",
  liabilityLedgerAccountId: null,
  interestLedgerAccountId: null,
  paymentLedgerAccountId: null,
  note: null,
};

describe("loans", () => {
  it("activates a loan with its accounts, posting the drawdown and then the due instalments", async () => {
    const activated = await call("POST", "/api/v1/loans/1/activate", {});
    expect(activated).toMatchObject({ status: 200, body: { instalments: 24, drawdownPosted: true } });
    const posted = await call("POST", "/api/v1/loans/1/post-due", {});
    expect(posted.status).toBe(200);
    const count = posted.body.posted as number;
    const record = await call("GET", "/api/v1/loans/1");
    const schedule = record.body.schedule as Row[];
    expect(schedule.filter((line) => line.status === "posted")).toHaveLength(count);
    expect(record.body.loan).toMatchObject({
      status: "active",
      scheduleLength: 24,
      instalmentsPosted: count,
    });
    expect(schedule[0]).toMatchObject({ periodNumber: 1, dueDate: "2026-02-01", openingBalance: "24000.00" });
  });

  it("generates the schedule of a loan without accounts but neither posts the drawdown nor instalments", async () => {
    const activated = await call("POST", "/api/v1/loans/2/activate", {});
    expect(activated.body).toEqual({ instalments: 12, drawdownPosted: false });
    const list = await call("GET", "/api/v1/loans");
    expect((list.body.loans as Row[]).find((loan) => loan.id === 2)).toMatchObject({
      status: "active",
      drawdownPosted: false,
      outstanding: "12000.00",
    });
    const posted = await call("POST", "/api/v1/loans/2/post-due", {});
    expect(posted.status).toBe(422);
  });

  it("keeps an empty principal as 0 and refuses to activate it", async () => {
    const created = await call("POST", "/api/v1/loans", draft);
    expect(created).toMatchObject({
      status: 201,
      body: { principal: "0", status: "draft", outstanding: null },
    });
    const activated = await call("POST", `/api/v1/loans/${String(created.body.id)}/activate`, {});
    expect(activated).toMatchObject({
      status: 422,
      body: { message: "Enter the principal before activating." },
    });
  });

  it.each([
    [{ principal: "12.345" }, "Enter the principal as an amount with at most two decimals."],
    [{ annualInterestRate: "150" }, "Enter the interest rate as a percentage between 0 and 100."],
    [{ termMonths: 0 }, "The term is at least one month."],
    [{ liabilityLedgerAccountId: 9999 }, "This ledger account no longer exists."],
  ])("refuses %o", async (change, message) => {
    const answer = await call("POST", "/api/v1/loans", { ...draft, ...change });
    expect(answer).toMatchObject({ status: 422, body: { message } });
  });

  it("changes and removes only drafts", async () => {
    await call("POST", "/api/v1/loans/1/activate", {});
    expect((await call("PUT", "/api/v1/loans/1", draft)).status).toBe(409);
    expect((await call("POST", "/api/v1/loans/1/delete", {})).status).toBe(409);
    expect((await call("POST", "/api/v1/loans/2/delete", {})).status).toBe(200);
    const list = await call("GET", "/api/v1/loans");
    expect((list.body.loans as Row[]).map((loan) => loan.id)).toEqual([1]);
  });
});
