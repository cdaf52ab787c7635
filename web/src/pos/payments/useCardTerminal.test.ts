// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import { tillApi } from "../protocol/tillApi";
import { TillOfflineError } from "../protocol/tillErrors";
import type { CardPayment } from "../protocol/tillSchemas";
import {
  CARD_POLL_MS,
  CardTerminalRun,
  clientPaymentIdFor,
  readPendingCardPayment,
  type CardTerminalState,
} from "./useCardTerminal";

const payment = (fields: Partial<CardPayment>): CardPayment => ({
  id: "cp_1",
  status: "pending",
  amount: 10,
  ...fields,
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
  window.localStorage.clear();
});

describe("client payment id", () => {
  it.each([
    ["no stored payment", null, 10, "new"],
    [
      "a start that never reached the service, same amount",
      { id: null, clientPaymentId: "old", amount: 10 },
      10.004,
      "old",
    ],
    [
      "a start that never reached the service, other amount",
      { id: null, clientPaymentId: "old", amount: 10 },
      12,
      "new",
    ],
    ["a payment the service knows", { id: "cp_1", clientPaymentId: "old", amount: 10 }, 10, "new"],
  ])("%s", (_name, pending, amount, expected) => {
    expect(clientPaymentIdFor(pending, amount, () => "new")).toBe(expected);
  });
});

describe("card terminal run", () => {
  function started() {
    const states: CardTerminalState[] = [];
    const run = new CardTerminalRun((state) => states.push(state));
    run.open(false);
    return { run, states, last: () => states[states.length - 1] };
  }

  it("polls every 1.5 s with one timer until the card is taken, keeping the payment for a reload", async () => {
    vi.useFakeTimers();
    vi.spyOn(tillApi, "startCardPayment").mockResolvedValue(payment({}));
    const poll = vi
      .spyOn(tillApi, "cardPayment")
      .mockRejectedValueOnce(new TillOfflineError())
      .mockResolvedValueOnce(payment({ status: "succeeded", cardBrand: "visa", cardLast4: "4242" }));
    const { run, last } = started();
    await run.charge(10);
    expect(last()).toMatchObject({ kind: "waiting", offline: false });
    expect(readPendingCardPayment()).toMatchObject({ id: "cp_1", amount: 10 });
    await vi.advanceTimersByTimeAsync(CARD_POLL_MS);
    expect(last()).toMatchObject({ kind: "waiting", offline: true });
    await vi.advanceTimersByTimeAsync(CARD_POLL_MS);
    expect(last()).toMatchObject({ kind: "succeeded" });
    expect(poll).toHaveBeenCalledTimes(2);
    run.settle();
    expect(readPendingCardPayment()).toBeNull();
  });

  it("charges again with the same client payment id after a start that found no connection", async () => {
    const start = vi.spyOn(tillApi, "startCardPayment").mockRejectedValueOnce(new TillOfflineError());
    const { run, last } = started();
    await run.charge(10);
    expect(last()).toMatchObject({ kind: "failed", offline: true });
    start.mockResolvedValueOnce(payment({ status: "succeeded" }));
    await run.charge(10);
    expect(start.mock.calls[0]?.[0]).toBe(start.mock.calls[1]?.[0]);
  });

  it.each([
    [payment({ status: "cancelled" }), "The card payment was cancelled."],
    [payment({ status: "declined" }), "The card was not charged."],
    [payment({ status: "failed", message: "Card expired." }), "Card expired."],
  ])("an ended payment %j fails with %s and is forgotten", async (answer, message) => {
    vi.spyOn(tillApi, "startCardPayment").mockResolvedValue(answer);
    const { run, last } = started();
    await run.charge(10);
    expect(last()).toEqual({ kind: "failed", offline: false, message });
    expect(readPendingCardPayment()).toBeNull();
  });

  it("ignores answers once closed", async () => {
    vi.useFakeTimers();
    vi.spyOn(tillApi, "startCardPayment").mockResolvedValue(payment({}));
    const poll = vi.spyOn(tillApi, "cardPayment").mockResolvedValue(payment({ status: "succeeded" }));
    const { run, states } = started();
    await run.charge(10);
    run.close();
    await vi.advanceTimersByTimeAsync(CARD_POLL_MS * 3);
    expect(poll).not.toHaveBeenCalled();
    expect(states.map((state) => state.kind)).toEqual(["starting", "waiting"]);
  });
});
