import { useCallback, useEffect, useState } from "react";
import { tillApi } from "../protocol/tillApi";
import { TillOfflineError } from "../protocol/tillErrors";
import type { CardPayment } from "../protocol/tillSchemas";
import { readStoredJson, writeStoredJson } from "../till/tillDevice";

export const CARD_POLL_MS = 1_500;
const pendingKey = "pos.cardPayment";

export type PendingCardPayment = { id: string | null; clientPaymentId: string; amount: number };

export type CardTerminalState =
  | { kind: "idle" }
  | { kind: "starting" }
  | { kind: "waiting"; payment: CardPayment; offline: boolean }
  | { kind: "succeeded"; payment: CardPayment }
  | { kind: "failed"; message: string; offline: boolean };

export const cardMessages = {
  cancelled: "The card payment was cancelled.",
  notCharged: "The card was not charged.",
  offline:
    "No connection to the server, so the terminal cannot be charged. Take the card on the separate machine.",
} as const;

export function readPendingCardPayment(): PendingCardPayment | null {
  const stored = readStoredJson<PendingCardPayment>(pendingKey);
  return stored && typeof stored.clientPaymentId === "string" && typeof stored.amount === "number"
    ? stored
    : null;
}

function storePending(pending: PendingCardPayment | null): void {
  writeStoredJson(pendingKey, pending);
}

/** The client payment id for a charge: the stored one when it never reached the service for this amount. */
export function clientPaymentIdFor(
  pending: PendingCardPayment | null,
  amount: number,
  newId: () => string,
): string {
  if (pending && pending.id === null && Math.abs(pending.amount - amount) < 0.005)
    return pending.clientPaymentId;
  return newId();
}

type Listener = (state: CardTerminalState) => void;

/** One card terminal conversation: a single poll timer, and no answers once closed. */
export class CardTerminalRun {
  private timer: ReturnType<typeof setTimeout> | null = null;
  private closed = false;
  private state: CardTerminalState = { kind: "idle" };

  constructor(private readonly listener: Listener) {}

  get current(): CardTerminalState {
    return this.state;
  }

  private set(state: CardTerminalState): void {
    if (this.closed) return;
    this.state = state;
    this.listener(state);
  }

  private stop(): void {
    if (this.timer !== null) clearTimeout(this.timer);
    this.timer = null;
  }

  private handle(payment: CardPayment): void {
    this.stop();
    if (this.closed) return;
    if (payment.status === "succeeded") {
      this.set({ kind: "succeeded", payment });
      return;
    }
    if (payment.status === "pending") {
      this.set({ kind: "waiting", payment, offline: false });
      this.schedule(payment);
      return;
    }
    storePending(null);
    this.set({
      kind: "failed",
      offline: false,
      message:
        payment.message ||
        (payment.status === "cancelled" ? cardMessages.cancelled : cardMessages.notCharged),
    });
  }

  private async ask(payment: CardPayment, call: () => Promise<CardPayment>): Promise<void> {
    try {
      const answer = await call();
      this.handle(answer);
    } catch (error) {
      if (this.closed) return;
      this.stop();
      this.set({ kind: "waiting", payment, offline: error instanceof TillOfflineError });
      this.schedule(payment);
    }
  }

  private schedule(payment: CardPayment): void {
    this.stop();
    this.timer = setTimeout(() => {
      this.timer = null;
      void this.ask(payment, () => tillApi.cardPayment(payment.id));
    }, CARD_POLL_MS);
  }

  async charge(amount: number): Promise<void> {
    this.stop();
    const clientPaymentId = clientPaymentIdFor(readPendingCardPayment(), amount, () => crypto.randomUUID());
    storePending({ id: null, clientPaymentId, amount });
    this.set({ kind: "starting" });
    try {
      const payment = await tillApi.startCardPayment(clientPaymentId, amount);
      if (this.closed) return;
      storePending({ id: payment.id, clientPaymentId, amount });
      this.handle(payment);
    } catch (error) {
      if (this.closed) return;
      if (error instanceof TillOfflineError) {
        this.set({ kind: "failed", offline: true, message: cardMessages.offline });
        return;
      }
      storePending(null);
      this.set({
        kind: "failed",
        offline: false,
        message: error instanceof Error && error.message ? error.message : cardMessages.notCharged,
      });
    }
  }

  cancel(): void {
    const state = this.state;
    if (state.kind !== "waiting") return;
    this.stop();
    void this.ask(state.payment, () => tillApi.cancelCardPayment(state.payment.id));
  }

  reset(): void {
    this.stop();
    storePending(null);
    this.set({ kind: "idle" });
  }

  settle(): void {
    this.stop();
    storePending(null);
  }

  /** Picks up a payment the terminal may still be taking, when one was started before. */
  resume(): void {
    const pending = readPendingCardPayment();
    if (!pending?.id) return;
    const id = pending.id;
    this.set({ kind: "starting" });
    tillApi
      .cardPayment(id)
      .then((payment) => this.handle(payment))
      .catch(() => this.set({ kind: "idle" }));
  }

  /** Starts answering again, resuming a started payment when the terminal is in use. */
  open(resume: boolean): void {
    this.closed = false;
    if (resume) this.resume();
  }

  close(): void {
    this.stop();
    this.closed = true;
  }
}

/** Charges the register's card terminal through the service and follows the payment until it ends. */
export function useCardTerminal(enabled: boolean) {
  const [state, setState] = useState<CardTerminalState>({ kind: "idle" });
  const [run] = useState(() => new CardTerminalRun(setState));

  useEffect(() => {
    run.open(enabled);
    return () => run.close();
  }, [enabled, run]);

  const charge = useCallback((amount: number) => run.charge(amount), [run]);
  const cancel = useCallback(() => run.cancel(), [run]);
  const reset = useCallback(() => run.reset(), [run]);
  const settle = useCallback(() => run.settle(), [run]);

  return { state, charge, cancel, reset, settle };
}
