import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { createApp } from "../../app.js";

let server: Server;
let base: string;

beforeAll(async () => {
  server = createServer(createApp());
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  base = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
});

afterAll(async () => {
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
});

type ScheduleRow = { principal: number; interest: number; payment: number; closingBalance: number };
type LoanAnswer = {
  monthlyPayment: number;
  totalPaid: number;
  totalInterest: number;
  schedule: ScheduleRow[];
};
type CurrencyAnswer = { date: string; currencies: string[] };
type HsnAnswer = { imported: boolean; codes: { code: string }[] };

const loan = (terms: Record<string, unknown>) =>
  fetch(`${base}/api/v1/free/loan-schedule`, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({
      principal: "250000",
      annualInterestRatePercent: "6.5",
      termMonths: "240",
      method: "equal_installment",
      currency: "USD",
      ...terms,
    }),
  });

describe("loan schedule", () => {
  it("pays 250,000 at 6.5 % over 240 months with 1,863.93 a month, closing at zero", async () => {
    const response = await loan({ principal: "250,000" });
    expect(response.status).toBe(200);
    const answer = (await response.json()) as LoanAnswer;
    expect(answer.monthlyPayment).toBe(1863.93);
    expect(answer.schedule).toHaveLength(240);
    expect(answer.schedule.at(-1)?.closingBalance).toBe(0);
    const principalPaid = answer.schedule.reduce((sum, row) => sum + row.principal, 0);
    expect(Math.round(principalPaid * 100) / 100).toBe(250000);
    expect(answer.totalPaid).toBeCloseTo(250000 + answer.totalInterest, 2);
  });

  it("pays the same principal every month with falling payments", async () => {
    const answer = (await (
      await loan({
        principal: "1200",
        termMonths: "12",
        annualInterestRatePercent: "12",
        method: "equal_principal",
      })
    ).json()) as LoanAnswer;
    expect(answer.schedule.map((row) => row.principal)).toEqual(Array(12).fill(100));
    expect(answer.schedule[0]).toMatchObject({ payment: 112, interest: 12, closingBalance: 1100 });
    expect(answer.schedule[11]).toMatchObject({ payment: 101, interest: 1, closingBalance: 0 });
  });

  it.each([
    [{ principal: "abc" }, "Type the amount borrowed as a number above 0."],
    [{ termMonths: "0" }, "Type a term of 1 to 600 months."],
    [{ method: "balloon" }, "Choose how the loan is repaid."],
  ])("refuses %j with an error text", async (terms, error) => {
    const response = await loan(terms);
    expect(response.status).toBe(400);
    expect(await response.json()).toEqual({ error });
  });
});

describe("currency rate", () => {
  it("converts at the seeded rate and names its date, source and currencies", async () => {
    const answer = (await (
      await fetch(`${base}/api/v1/free/currency-rate?from=EUR&to=USD&amount=1,000`)
    ).json()) as CurrencyAnswer;
    expect(answer).toMatchObject({
      from: "EUR",
      to: "USD",
      rate: 1.0842,
      converted: 1084.2,
      source: "European Central Bank",
    });
    expect(answer.date).toMatch(/^\d{4}-\d{2}-\d{2}$/);
    expect(answer.currencies).toContain("INR");
  });

  it("answers an unknown currency with an error text", async () => {
    const response = await fetch(`${base}/api/v1/free/currency-rate?from=XXX&to=USD&amount=1`);
    expect(response.status).toBe(400);
    expect(((await response.json()) as { error: string }).error).toBe(
      "We have no reference rate for that currency.",
    );
  });
});

describe("HSN codes and rates", () => {
  it("finds codes by word or digits", async () => {
    const answer = (await (await fetch(`${base}/api/v1/free/hsn-codes?q=rice`)).json()) as HsnAnswer;
    expect(answer.imported).toBe(true);
    expect(answer.codes.map((entry) => entry.code)).toEqual(["1006", "10063010"]);
  });

  it.each([
    [
      "10063010",
      {
        found: true,
        rate: 5,
        inherited: true,
        matchedPrefix: "10",
        matchedDigits: 2,
        matchedDescription: "Cereals",
      },
    ],
    ["6109", { found: true, rate: null, inherited: false }],
    ["9999", { found: false, rate: null }],
  ])("gives the rate of %s", async (code, expected) => {
    expect(await (await fetch(`${base}/api/v1/free/hsn-rate?code=${code}`)).json()).toMatchObject({
      imported: true,
      ...expected,
    });
  });

  it("says when the code list is not there", async () => {
    await fetch(`${base}/__test/free-code-list`, {
      method: "POST",
      body: JSON.stringify({ imported: false }),
    });
    try {
      expect(await (await fetch(`${base}/api/v1/free/hsn-codes?q=rice`)).json()).toEqual({
        codes: [],
        imported: false,
      });
      expect(await (await fetch(`${base}/api/v1/free/hsn-rate?code=1006`)).json()).toMatchObject({
        imported: false,
        found: false,
      });
    } finally {
      await fetch(`${base}/__test/free-code-list`, {
        method: "POST",
        body: JSON.stringify({ imported: true }),
      });
    }
  });
});
