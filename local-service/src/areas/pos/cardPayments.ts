import { randomUUID } from "node:crypto";
import { z } from "zod";

/** The stand-in card terminal: what the next charges do, set by the tests. */
export type TerminalScript = {
  /** Polls answered "pending" before the payment succeeds. */
  succeedAfter: number;
  /** When set, the payment fails with this message instead of succeeding. */
  fail: string | null;
  /** When set, the terminal takes this amount instead of the one asked. */
  takeAmount: number | null;
  /** The customer cancels on the terminal. */
  cancel: boolean;
};

export type CardPaymentRecord = {
  id: string;
  clientPaymentId: string;
  registerId: number;
  amount: number;
  status: "pending" | "succeeded" | "cancelled" | "failed";
  message: string | null;
  cardBrand: string | null;
  cardLast4: string | null;
  polls: number;
  script: TerminalScript;
};

export const terminalScriptBody = z.object({
  succeedAfter: z.number().int().min(0).default(1),
  fail: z.string().nullish(),
  takeAmount: z.number().positive().nullish(),
  cancel: z.boolean().default(false),
});

const defaultScript = (): TerminalScript => ({
  succeedAfter: 1,
  fail: null,
  takeAmount: null,
  cancel: false,
});

let script: TerminalScript = defaultScript();
let payments: CardPaymentRecord[] = [];

export function setTerminalScript(next: TerminalScript): void {
  script = next;
}

export function resetCardPayments(): void {
  script = defaultScript();
  payments = [];
}

/** Starts a payment, or answers the one already started under the same client payment id. */
export function startCardPayment(
  registerId: number,
  clientPaymentId: string,
  amount: number,
): CardPaymentRecord {
  const known = payments.find(
    (payment) => payment.clientPaymentId === clientPaymentId && payment.registerId === registerId,
  );
  if (known) return known;
  const payment: CardPaymentRecord = {
    id: `cp_${randomUUID()}`,
    clientPaymentId,
    registerId,
    amount,
    status: "pending",
    message: null,
    cardBrand: null,
    cardLast4: null,
    polls: 0,
    script: { ...script },
  };
  payments.push(payment);
  return payment;
}

export function findCardPayment(registerId: number, id: string): CardPaymentRecord | undefined {
  return payments.find((payment) => payment.id === id && payment.registerId === registerId);
}

/** One poll: the terminal moves on once it has been asked often enough. */
export function pollCardPayment(payment: CardPaymentRecord): CardPaymentRecord {
  if (payment.status !== "pending") return payment;
  payment.polls += 1;
  if (payment.polls < payment.script.succeedAfter) return payment;
  if (payment.script.cancel) payment.status = "cancelled";
  else if (payment.script.fail !== null) {
    payment.status = "failed";
    payment.message = payment.script.fail;
  } else {
    payment.status = "succeeded";
    if (payment.script.takeAmount !== null) payment.amount = payment.script.takeAmount;
    payment.cardBrand = "visa";
    payment.cardLast4 = "4242";
  }
  return payment;
}

export function cancelCardPayment(payment: CardPaymentRecord): CardPaymentRecord {
  if (payment.status === "pending") payment.status = "cancelled";
  return payment;
}

export function cardPaymentAnswer(payment: CardPaymentRecord) {
  const { id, amount, status, message, cardBrand, cardLast4 } = payment;
  return { id, amount, status, message, cardBrand, cardLast4 };
}

export function cardPaymentCount(): number {
  return payments.length;
}
