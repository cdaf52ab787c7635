import { useState } from "react";
import { formatCurrency } from "../../foundation/format/numberFormat";
import { translate } from "../../foundation/i18n/i18n";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Modal } from "../../foundation/ui/Modal";
import { refundCashPart, type CashRounding } from "../arithmetic/cash";
import { posPaymentMethodLabel } from "../../shared/paymentMethods/paymentMethods";
import type { PaymentMethod } from "../protocol/posOrder";
import type { PaymentResult } from "./TakePaymentDialog";
import { isReceiptEmail, refundMethods } from "./paymentAmounts";
import { ReceiptEmailField } from "./ReceiptEmailField";
import { useOnePress } from "../../foundation/actions/useOnePress";

export type RefundDialogProps = {
  /** Below zero. */
  total: number;
  currency: string;
  methods: string[];
  paidWith: string[] | null;
  rounding: CashRounding;
  offerEmail: boolean;
  onComplete: (result: Omit<PaymentResult, "invoiceRequested">) => Promise<string | null>;
  onCancel: () => void;
};

/** Pays a return back by one method. */
export function RefundDialog({
  total,
  currency,
  methods,
  paidWith,
  rounding,
  offerEmail,
  onComplete,
  onCancel,
}: RefundDialogProps) {
  const money = (value: number) => formatCurrency(Math.abs(value), currency);
  const offered = refundMethods(methods, paidWith);
  const [method, setMethod] = useState(offered[0] ?? "cash");
  const [email, setEmail] = useState("");
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const { amount, cashRounding } = refundCashPart(total, method, rounding);
  const paidBy = paidWith ?? [];

  const completePress = useOnePress();
  const complete = () =>
    completePress.run(async () => {
      setBusy(true);
      const message = await onComplete({
        payments: [{ method: method as PaymentMethod, amount, tendered: null }],
        cashRounding,
        receiptEmail: email.trim() === "" ? null : email.trim(),
      });
      setBusy(false);
      setError(message);
    });

  return (
    <Modal
      show
      onHide={onCancel}
      title={translate("pos.refund.title", "Refund — {{amount}}", { amount: money(total) })}
      footer={
        <>
          <Button variant="secondary" onClick={onCancel}>
            {translate("label.cancel", "Cancel")}
          </Button>
          <Button
            variant="danger"
            disabled={!isReceiptEmail(email)}
            loading={busy}
            onClick={() => void complete()}
          >
            {translate("pos.refund.complete", "Complete refund")}
          </Button>
        </>
      }
    >
      {offered.length > 1 ? (
        <div className="mb-3">
          <div className="form-label">{translate("pos.refund.by", "Refund by")}</div>
          <div
            className="btn-group flex-wrap"
            role="group"
            aria-label={translate("pos.refund.by", "Refund by")}
          >
            {offered.map((key) => (
              <Button
                key={key}
                variant={method === key ? "primary" : "secondary"}
                aria-pressed={method === key}
                onClick={() => setMethod(key)}
              >
                {posPaymentMethodLabel(key)}
              </Button>
            ))}
          </div>
        </div>
      ) : null}
      {paidBy.length > 1 ? (
        <p className="small">
          {translate(
            "pos.refund.several",
            "The sale was paid by card and cash. Refund by one of them; the receipt shows which.",
          )}
        </p>
      ) : null}
      <p>
        {method === "account"
          ? translate(
              "pos.refund.account",
              "Nothing is handed back: {{amount}} comes off what the customer owes, on a credit to their account.",
              { amount: money(amount) },
            )
          : method === "creditcard"
            ? translate(
                "pos.refund.card",
                "Refund {{amount}} to the card on the card terminal, then complete the refund.",
                {
                  amount: money(amount),
                },
              )
            : translate("pos.refund.cash", "Give the customer {{amount}} from the drawer.", {
                amount: money(amount),
              })}
      </p>
      {cashRounding !== 0 ? (
        <p className="small text-muted">
          {translate("pos.refund.rounded", "Cash rounded from {{exact}}", { exact: money(total) })}
        </p>
      ) : null}
      {paidWith !== null && !paidBy.includes(method) ? (
        <Alert tone="warning">
          {translate(
            "pos.refund.not_paid_this_way",
            "The sale was not paid this way. The refund is kept, and shown on the Z report for a manager.",
          )}
        </Alert>
      ) : null}
      {offerEmail ? <ReceiptEmailField value={email} onChange={setEmail} withHint={false} /> : null}
      {error ? <Alert tone="error">{error}</Alert> : null}
    </Modal>
  );
}
