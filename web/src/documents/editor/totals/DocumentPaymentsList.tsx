import { Link } from "@tanstack/react-router";
import { translate } from "../../../foundation/i18n/i18n";
import { formatDate, formatDateTime } from "../../../foundation/format/dateFormat";
import { optionLabel } from "../../../foundation/format/keyLabel";
import { formatNumber, getCurrencySymbolFor } from "../../../foundation/format/numberFormat";
import type { DocumentPayment } from "../../api/documentSchemas";
import { readDecimal } from "../../model/numberText";
import { LabeledFieldRow } from "../options/LabeledFieldRow";

export type DocumentPaymentsListProps = {
  payments: readonly DocumentPayment[];
  currency: string;
  paymentMethods: ReadonlyArray<{ value: string; label: string }>;
};

/** The payments received on a document, with their bank transaction when they were matched from one. */
export function DocumentPaymentsList({ payments, currency, paymentMethods }: DocumentPaymentsListProps) {
  if (payments.length === 0) return null;
  const symbol = getCurrencySymbolFor(currency);
  const amountOf = (payment: DocumentPayment) => readDecimal(payment.amount) ?? 0;
  const total = payments.reduce((sum, payment) => sum + amountOf(payment), 0);
  return (
    <LabeledFieldRow label={translate("label.payments_received", "Payments")}>
      <ul className="list-unstyled mb-0 qv-payments-list">
        {payments.map((payment, index) => {
          const when = payment.createdOn
            ? formatDateTime(payment.createdOn)
            : payment.datePayment
              ? formatDate(payment.datePayment)
              : "";
          return (
            <li key={payment.id ?? index} className="d-flex align-items-baseline gap-2">
              <span className="font-monospace fw-bold">
                {symbol} {formatNumber(amountOf(payment), 2)}
              </span>
              <span className="text-muted small">
                {when}
                {payment.paymentMethod ? ` · ${optionLabel(payment.paymentMethod, paymentMethods)}` : ""}
                {payment.receiptNumber ? ` · #${payment.receiptNumber}` : ""}
              </span>
              {payment.bankStatementId && payment.bankStatementLineId && (
                <Link
                  className="ms-auto small"
                  to="/finance/bank-statements/$id/reconcile/$lineId"
                  params={{ id: payment.bankStatementId, lineId: payment.bankStatementLineId }}
                  title={translate(
                    "label.payment_from_bank_line",
                    "The bank transaction this was matched from",
                  )}
                >
                  <i className="fas fa-building-columns me-1" aria-hidden="true" />
                  {translate("label.bank", "Bank")}
                </Link>
              )}
            </li>
          );
        })}
        {payments.length >= 2 && (
          <li className="d-flex gap-2 border-top mt-1 pt-1">
            <span className="font-monospace fw-bold">
              {symbol} {formatNumber(total, 2)}
            </span>
            <span className="text-muted small">{translate("label.total_received", "Total received")}</span>
          </li>
        )}
      </ul>
    </LabeledFieldRow>
  );
}
