import { formatCurrency } from "../../foundation/format/numberFormat";
import { translate } from "../../foundation/i18n/i18n";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { amountAfterRounding, changeGiven } from "../printing/receiptModel";
import { isRefundOrder, type PosOrder } from "../protocol/posOrder";

export type CompletionNoticeProps = {
  order: PosOrder;
  currency: string;
  onPrint: () => void;
  onClose: () => void;
};

/** What the cashier sees once a sale or refund is done. */
export function CompletionNotice({ order, currency, onPrint, onClose }: CompletionNoticeProps) {
  const money = (value: number) => formatCurrency(value, currency);
  const change = changeGiven(order);
  return (
    <Alert tone="success" className="pos-done">
      <div className="d-flex flex-wrap align-items-center gap-3">
        <span>
          {isRefundOrder(order)
            ? translate("pos.done.refund", "Refund {{number}} complete — {{amount}} back to the customer.", {
                number: order.number,
                amount: money(Math.abs(amountAfterRounding(order))),
              })
            : translate("pos.done.sale", "Sale {{number}} complete.", { number: order.number })}
          {order.receiptEmail
            ? ` ${translate("pos.done.email", "Receipt goes to {{email}}.", { email: order.receiptEmail })}`
            : ""}
        </span>
        {change > 0 ? (
          <strong className="fs-5">
            {translate("pos.done.change", "Change: {{amount}}", { amount: money(change) })}
          </strong>
        ) : null}
        <span className="ms-auto d-flex gap-2">
          <Button size="sm" variant="secondary" onClick={onPrint}>
            {translate("pos.done.print", "Print receipt")}
          </Button>
          <Button size="sm" variant="ghost" onClick={onClose}>
            {translate("label.close", "Close")}
          </Button>
        </span>
      </div>
    </Alert>
  );
}
