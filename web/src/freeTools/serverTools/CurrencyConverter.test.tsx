import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { ConfirmProvider } from "../../foundation/ui/ConfirmProvider";
import { CurrencyConverter } from "./CurrencyConverter";

const apiFetch = vi.hoisted(() => vi.fn<(path: string, init?: RequestInit) => Promise<Response>>());
vi.mock("../../foundation/api/apiFetch", () => ({ apiFetch }));

const rate = (from: string, to: string, converted: number, date: string | null = "2026-12-11") =>
  new Response(
    JSON.stringify({
      from,
      to,
      rate: 1.0842,
      converted,
      date,
      source: "European Central Bank",
      currencies: ["EUR", "INR", "USD"],
    }),
    { status: 200 },
  );

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  vi.useRealTimers();
  apiFetch.mockReset();
});
const settle = async (ms: number) => {
  await act(async () => {
    await vi.advanceTimersByTimeAsync(ms);
  });
};
const query = (call: number) => new URL(String(apiFetch.mock.calls[call]?.[0]), "http://x").searchParams;

describe("CurrencyConverter", () => {
  it("sends one request 350 ms after typing stops, with the amount as typed", async () => {
    apiFetch.mockImplementation(async () => rate("EUR", "USD", 1084.2));
    render(
      <ConfirmProvider>
        <CurrencyConverter />
      </ConfirmProvider>,
    );
    await settle(350);
    expect(apiFetch).toHaveBeenCalledTimes(1);
    for (const text of ["1", "1,", "1,0", "1,00", "1,000"]) {
      fireEvent.change(screen.getByLabelText("Amount"), { target: { value: text } });
      await settle(100);
    }
    expect(apiFetch).toHaveBeenCalledTimes(1);
    await settle(250);
    expect(apiFetch).toHaveBeenCalledTimes(2);
    expect(Object.fromEntries(query(1))).toEqual({ from: "EUR", to: "USD", amount: "1,000" });
    expect(screen.getByTestId("fx-answer").textContent).toContain("1,084.20 USD");
    expect(screen.getByTestId("fx-answer").textContent).toContain(
      "European Central Bank reference rate, published 2026-12-11.",
    );
  });

  it("sends 0 for an empty amount and swaps the codes", async () => {
    apiFetch.mockImplementation(async () => rate("USD", "EUR", 0, null));
    render(
      <ConfirmProvider>
        <CurrencyConverter />
      </ConfirmProvider>,
    );
    fireEvent.change(screen.getByLabelText("Amount"), { target: { value: "" } });
    await settle(350);
    expect(query(0).get("amount")).toBe("0");
    fireEvent.click(screen.getByRole("button", { name: "Swap" }));
    await settle(350);
    expect([query(1).get("from"), query(1).get("to")]).toEqual(["USD", "EUR"]);
    expect(screen.getByTestId("fx-answer").textContent).toContain(
      "European Central Bank reference rate. A reference rate",
    );
  });

  it("keeps the last answer under a failure", async () => {
    apiFetch.mockResolvedValueOnce(rate("EUR", "USD", 108.42)).mockResolvedValueOnce(
      new Response(JSON.stringify({ error: "We have no reference rate for that currency." }), {
        status: 400,
      }),
    );
    render(
      <ConfirmProvider>
        <CurrencyConverter />
      </ConfirmProvider>,
    );
    await settle(350);
    fireEvent.change(screen.getByLabelText("Amount"), { target: { value: "5" } });
    await settle(350);
    expect(screen.getByRole("alert").textContent).toBe("We have no reference rate for that currency.");
    expect(screen.getByTestId("fx-answer").textContent).toContain("108.42 USD");
  });
});
