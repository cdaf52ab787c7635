import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { ConfirmProvider } from "../../foundation/ui/ConfirmProvider";
import { LoanCalculator } from "./LoanCalculator";
import { loanRequestBody, loanTermsAskable, startLoanTerms } from "./useLoanSchedule";

const apiFetch = vi.hoisted(() => vi.fn<(path: string, init?: RequestInit) => Promise<Response>>());
vi.mock("../../foundation/api/apiFetch", () => ({ apiFetch }));

const row = (period: number) => ({ period, payment: 1863.93, interest: 1, principal: 1, closingBalance: 1 });
const answer = (months: number, monthlyPayment = 1863.93) => ({
  monthlyPayment,
  totalInterest: 197342.64,
  totalPaid: 447342.64,
  currency: "USD",
  schedule: Array.from({ length: months }, (_, index) => row(index + 1)),
});
const json = (body: unknown, status = 200) => new Response(JSON.stringify(body), { status });

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  vi.useRealTimers();
  apiFetch.mockReset();
});

// The schedule's rows, header row included. Counted on the table itself, and the button
// under 241 rows found by its text: a role query works out every element's role and
// visibility, which took seconds here and went over the 20 s limit on a busy machine.
const scheduleRows = () => screen.getByRole("table").querySelectorAll("tr");

const settle = async (ms = 350) => {
  await act(async () => {
    await vi.advanceTimersByTimeAsync(ms);
  });
};

describe("loan terms", () => {
  it("sends the terms as typed, keys in order", () => {
    expect(loanRequestBody({ ...startLoanTerms, principal: "250,000" })).toBe(
      '{"principal":"250,000","annualInterestRatePercent":"6.5","termMonths":"240","method":"equal_installment","currency":"USD"}',
    );
  });

  it.each([
    ["250000", "240", true],
    ["250,000", "240", true],
    ["0", "240", false],
    ["250000", "0", false],
    ["", "240", false],
    ["250000", "abc", false],
  ])("principal %j over %j months is askable: %s", (principal, termMonths, askable) => {
    expect(loanTermsAskable({ ...startLoanTerms, principal, termMonths })).toBe(askable);
  });
});

describe("LoanCalculator", () => {
  it("asks once 350 ms after typing, shows twelve rows and then all", async () => {
    apiFetch.mockResolvedValue(json(answer(240)));
    render(
      <ConfirmProvider>
        <LoanCalculator />
      </ConfirmProvider>,
    );
    await settle(349);
    expect(apiFetch).not.toHaveBeenCalled();
    await settle(1);
    expect(apiFetch).toHaveBeenCalledTimes(1);
    expect(scheduleRows()).toHaveLength(13);
    fireEvent.click(screen.getByRole("button", { name: "Show all 240 months" }));
    expect(scheduleRows()).toHaveLength(241);
    expect(screen.getByText("Show the first year only").closest("button")).toBeTruthy();
  });

  it("shows the empty hint without a request for a term of 0", async () => {
    render(
      <ConfirmProvider>
        <LoanCalculator />
      </ConfirmProvider>,
    );
    fireEvent.change(screen.getByLabelText("Months to repay"), { target: { value: "0" } });
    await settle(1000);
    expect(apiFetch).not.toHaveBeenCalled();
    expect(screen.getByText("Type an amount and a term and the schedule appears here.")).toBeTruthy();
  });

  it("drops an older answer that arrives after a newer request", async () => {
    let releaseFirst: (response: Response) => void = () => undefined;
    apiFetch
      .mockImplementationOnce(() => new Promise((resolve) => (releaseFirst = resolve)))
      .mockResolvedValueOnce(json(answer(24, 500)));
    render(
      <ConfirmProvider>
        <LoanCalculator />
      </ConfirmProvider>,
    );
    await settle();
    fireEvent.change(screen.getByLabelText("Months to repay"), { target: { value: "24" } });
    await settle();
    expect(screen.getByText("$500.00")).toBeTruthy();
    releaseFirst(json(answer(240)));
    await settle(10);
    expect(screen.getByText("$500.00")).toBeTruthy();
    expect(screen.queryByText("Show all 240 months")).toBeNull();
  });

  it.each([
    [json({ error: "Type a term of 1 to 600 months." }, 400), "Type a term of 1 to 600 months."],
    [json({}, 500), "That did not work. Try again in a moment."],
    [new Response("<html>", { status: 502 }), "We could not reach the server to work that out."],
  ])("shows a failure as the page error", async (response, text) => {
    apiFetch.mockResolvedValue(response);
    render(
      <ConfirmProvider>
        <LoanCalculator />
      </ConfirmProvider>,
    );
    await settle();
    expect(screen.getByRole("alert").textContent).toBe(text);
  });
});
