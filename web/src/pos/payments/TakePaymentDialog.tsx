import { useEffect, useRef, useState } from "react";
import { formatCurrency } from "../../foundation/format/numberFormat";
import { translate } from "../../foundation/i18n/i18n";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { Modal } from "../../foundation/ui/Modal";
import type { CashRounding } from "../arithmetic/cash";
import type { PaymentInput } from "../engine/posOrderBuilder";
import { posPaymentMethodLabel } from "../../shared/paymentMethods/paymentMethods";
import type { CardTerminal } from "../protocol/registerSettings";
import { ReceiptEmailField } from "./ReceiptEmailField";
import {
  canComplete,
  cardDescription,
  isReceiptEmail,
  offeredMethods,
  paymentFigures,
  paymentsFor,
  quickCashAmounts,
  signedAdjustment,
} from "./paymentAmounts";
import { readPendingCardPayment, useCardTerminal } from "./useCardTerminal";
import { useOnePress } from "../../foundation/actions/useOnePress";
import { NumberInput } from "../../foundation/ui/NumberInput";

export type PaymentResult = {
  payments: PaymentInput[];
  cashRounding: number;
  receiptEmail: string | null;
  invoiceRequested: boolean;
};

export type TakePaymentDialogProps = {
  total: number;
  currency: string;
  methods: string[];
  quickTenders: number[];
  rounding: CashRounding;
  offerEmail: boolean;
  customerName: string | null;
  payOnAccount: boolean;
  terminal: CardTerminal | null;
  /** Answers a message when the sale could not be completed. */
  onComplete: (result: PaymentResult) => Promise<string | null>;
  onCancel: () => void;
};

/** Takes the sale's payment: cash with change, card, card and cash, or on account. */
export function TakePaymentDialog({
  total,
  currency,
  methods,
  quickTenders,
  rounding,
  offerEmail,
  customerName,
  payOnAccount,
  terminal,
  onComplete,
  onCancel,
}: TakePaymentDialogProps) {
  const money = (value: number) => formatCurrency(value, currency);
  const offered = offeredMethods(methods, customerName !== null, payOnAccount);
  // A card payment the terminal may still be taking comes back with the method it was started for.
  const [resumed] = useState(() => (terminal === null ? null : resumedCardPayment(total, offered)));
  const [method, setMethod] = useState(resumed?.method ?? offered[0] ?? "cash");
  const [tenderedText, setTenderedText] = useState("");
  const [cardText, setCardText] = useState(resumed?.cardText ?? "");
  const [email, setEmail] = useState("");
  const [invoice, setInvoice] = useState(false);
  const [separate, setSeparate] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const card = useCardTerminal(terminal !== null);
  const cashField = useRef<HTMLInputElement>(null);

  const figures = paymentFigures({ total, method, tenderedText, cardText, rounding });
  const usesTerminal = terminal !== null && !separate && figures.terminalAmount > 0;
  const terminalBusy = card.state.kind === "starting" || card.state.kind === "waiting";
  const terminalHeld = terminalBusy || card.state.kind === "succeeded";
  const taken = card.state.kind === "succeeded" ? card.state.payment : null;
  const settled =
    !usesTerminal || (taken !== null && Math.abs(taken.amount - figures.terminalAmount) < 0.005);
  const emailOk = isReceiptEmail(email);
  const completable = canComplete(method, figures, total, settled) && emailOk;

  useEffect(() => {
    if (method === "cash") cashField.current?.focus();
  }, [method]);

  const completePress = useOnePress();
  const complete = () =>
    completePress.run(async () => {
      if (!completable || busy) return;
      setBusy(true);
      const result: PaymentResult = {
        payments: paymentsFor(method, total, figures, usesTerminal && taken ? taken.id : null),
        cashRounding: figures.cashRounding,
        receiptEmail: email.trim() === "" ? null : email.trim(),
        invoiceRequested: method === "account" || invoice,
      };
      const message = await onComplete(result);
      setBusy(false);
      if (message) setError(message);
      else if (usesTerminal) card.settle();
    });

  const terminalName = terminal?.label ?? "";
  const quick = quickCashAmounts(figures.cashDue, quickTenders);

  return (
    <Modal
      show
      onHide={() => {
        if (!terminalBusy) onCancel();
      }}
      title={translate("pos.pay.title", "Take payment — {{amount}}", { amount: money(total) })}
      backdrop={terminalBusy ? "static" : true}
      footer={
        <>
          <Button variant="secondary" disabled={terminalBusy} onClick={onCancel}>
            {translate("label.cancel", "Cancel")}
          </Button>
          <Button disabled={!completable} loading={busy} onClick={() => void complete()}>
            {translate("pos.pay.complete", "Complete sale")}
          </Button>
        </>
      }
    >
      {offered.length > 1 ? (
        <div className="mb-3">
          <div className="form-label">{translate("pos.pay.method", "Payment method")}</div>
          <div
            className="btn-group flex-wrap"
            role="group"
            aria-label={translate("pos.pay.method", "Payment method")}
          >
            {offered.map((key) => (
              <Button
                key={key}
                variant={method === key ? "primary" : "secondary"}
                aria-pressed={method === key}
                disabled={terminalHeld && method !== key}
                onClick={() => setMethod(key)}
              >
                {posPaymentMethodLabel(key)}
              </Button>
            ))}
          </div>
        </div>
      ) : null}
      {method === "creditcard" && terminal === null ? (
        <p>
          {translate(
            "pos.pay.card_machine",
            "Take {{amount}} on the card terminal, then complete the sale.",
            {
              amount: money(total),
            },
          )}
        </p>
      ) : null}
      {method === "split" ? (
        <FormField label={translate("pos.pay.on_card", "On card")}>
          <NumberInput
            value={cardText}
            disabled={terminalBusy}
            onChange={(event) => setCardText(event.target.value)}
          />
        </FormField>
      ) : null}
      {terminal !== null && figures.terminalAmount > 0 ? (
        separate ? (
          <div className="mb-3">
            <p className="mb-1">
              {translate("pos.pay.separate", "The card is recorded as taken on the separate machine.")}
            </p>
            <Button variant="soft" size="sm" onClick={() => setSeparate(false)}>
              {translate("pos.pay.use_terminal", "Use {{terminal}}", { terminal: terminalName })}
            </Button>
          </div>
        ) : (
          <div className="mb-3" aria-live="polite">
            {card.state.kind === "idle" ? (
              <div className="d-flex flex-wrap gap-2">
                <Button onClick={() => void card.charge(figures.terminalAmount)}>
                  {translate("pos.pay.charge", "Charge {{amount}} on {{terminal}}", {
                    amount: money(figures.terminalAmount),
                    terminal: terminalName,
                  })}
                </Button>
                <Button variant="secondary" onClick={() => setSeparate(true)}>
                  {translate("pos.pay.taken_separately", "Taken on the separate machine")}
                </Button>
              </div>
            ) : null}
            {card.state.kind === "starting" ? (
              <p>
                {translate("pos.pay.sending", "Sending {{amount}} to {{terminal}}…", {
                  amount: money(figures.terminalAmount),
                  terminal: terminalName,
                })}
              </p>
            ) : null}
            {card.state.kind === "waiting" ? (
              <>
                <p>
                  {translate("pos.pay.waiting", "Waiting for the card on {{terminal}}…", {
                    terminal: terminalName,
                  })}
                </p>
                {card.state.offline ? (
                  <Alert tone="warning">
                    {translate(
                      "pos.pay.dropped",
                      "The connection dropped; still waiting — the terminal may take the card anyway.",
                    )}
                  </Alert>
                ) : null}
                <Button variant="secondary" onClick={card.cancel}>
                  {translate("pos.pay.cancel_card", "Cancel the card payment")}
                </Button>
              </>
            ) : null}
            {taken ? (
              Math.abs(taken.amount - figures.terminalAmount) < 0.005 ? (
                <Alert tone="success">
                  {translate("pos.pay.card_paid", "Card paid: {{amount}}", { amount: money(taken.amount) })}
                  {cardDescription(taken.cardBrand, taken.cardLast4)
                    ? ` — ${cardDescription(taken.cardBrand, taken.cardLast4)}`
                    : ""}
                </Alert>
              ) : (
                <Alert tone="warning">
                  {translate(
                    "pos.pay.other_amount",
                    "The terminal took {{taken}}, not {{due}}. Complete the sale for that amount, or refund the card.",
                    { taken: money(taken.amount), due: money(figures.terminalAmount) },
                  )}
                </Alert>
              )
            ) : null}
            {card.state.kind === "failed" ? (
              <>
                <Alert tone="error">{card.state.message}</Alert>
                <div className="d-flex flex-wrap gap-2">
                  {card.state.offline ? null : (
                    <Button onClick={() => void card.charge(figures.terminalAmount)}>
                      {translate("pos.pay.try_again", "Try again")}
                    </Button>
                  )}
                  <Button variant="secondary" onClick={() => setSeparate(true)}>
                    {translate("pos.pay.taken_separately", "Taken on the separate machine")}
                  </Button>
                </div>
              </>
            ) : null}
          </div>
        )
      ) : null}
      {method === "account" && customerName ? (
        <p>
          {translate(
            "pos.pay.on_account",
            "{{name}} owes {{amount}}. Their invoice is raised now and stays open until they pay.",
            { name: customerName, amount: money(total) },
          )}
        </p>
      ) : null}
      {figures.cashDue > 0 ? (
        <>
          <FormField
            label={translate("pos.pay.cash_given", "Cash given (due {{amount}})", {
              amount: money(figures.cashDue),
            })}
          >
            <NumberInput
              ref={cashField}
              placeholder={figures.cashDue.toFixed(2)}
              value={tenderedText}
              onChange={(event) => setTenderedText(event.target.value)}
              onKeyDown={(event) => {
                if (event.key === "Enter") void complete();
              }}
            />
          </FormField>
          <div className="d-flex flex-wrap gap-2 mb-2">
            <Button variant="soft" size="sm" onClick={() => setTenderedText(figures.cashDue.toFixed(2))}>
              {translate("pos.pay.exact", "Exact")}
            </Button>
            {quick.map((amount) => (
              <Button
                key={amount}
                variant="soft"
                size="sm"
                onClick={() => setTenderedText(amount.toFixed(2))}
              >
                {money(amount)}
              </Button>
            ))}
          </div>
          {figures.cashRounding !== 0 ? (
            <p className="small text-muted mb-1">
              {translate("pos.pay.rounded", "Cash rounded from {{exact}} ({{adjustment}})", {
                exact: money(figures.beforeRounding),
                adjustment: signedAdjustment(figures.cashRounding, money),
              })}
            </p>
          ) : null}
          <p className="fs-5">
            {translate("pos.pay.change", "Change")}:{" "}
            <strong data-testid="pos-change">{figures.change === null ? "—" : money(figures.change)}</strong>
          </p>
        </>
      ) : null}
      {customerName && method !== "account" ? (
        <div className="form-check mb-2">
          <input
            id="pos-pay-invoice"
            className="form-check-input"
            type="checkbox"
            checked={invoice}
            onChange={(event) => setInvoice(event.target.checked)}
          />
          <label className="form-check-label" htmlFor="pos-pay-invoice">
            {translate("pos.pay.invoice", "Invoice {{name}} for this sale", { name: customerName })}
          </label>
        </div>
      ) : null}
      {offerEmail ? <ReceiptEmailField value={email} onChange={setEmail} withHint /> : null}
      {error ? <Alert tone="error">{error}</Alert> : null}
    </Modal>
  );
}

/** The method and card part of a card payment started before the dialog last closed, if any. */
function resumedCardPayment(total: number, offered: string[]): { method: string; cardText: string } | null {
  const pending = readPendingCardPayment();
  if (!pending?.id) return null;
  if (Math.abs(pending.amount - total) < 0.005 && offered.includes("creditcard"))
    return { method: "creditcard", cardText: "" };
  if (pending.amount < total && offered.includes("split"))
    return { method: "split", cardText: pending.amount.toFixed(2) };
  return null;
}
