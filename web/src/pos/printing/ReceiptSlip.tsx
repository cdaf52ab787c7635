import { formatDateTime } from "../../foundation/format/dateFormat";
import { formatCurrency } from "../../foundation/format/numberFormat";
import { translate } from "../../foundation/i18n/i18n";
import { formatQuantity } from "../arithmetic/weights";
import { isRefundOrder, type PosOrder } from "../protocol/posOrder";
import { registerSettings } from "../protocol/registerSettings";
import type { PosBootstrap } from "../protocol/tillSchemas";
import { posPaymentMethodLabel } from "../../shared/paymentMethods/paymentMethods";
import { PosQrCode } from "./PosQrCode";
import {
  amountAfterRounding,
  changeGiven,
  invoicedToCustomer,
  ownLineDiscount,
  receiptInvoiceLink,
  taxBreakdown,
} from "./receiptModel";
import { SlipRow } from "./SlipRow";

export type ReceiptSlipProps = {
  order: PosOrder;
  bootstrap: PosBootstrap;
  cashierName: string | null;
  gift?: boolean;
};

/** The receipt of a sale or refund, laid out once for the screen, the print dialog and a receipt printer. */
export function ReceiptSlip({ order, bootstrap, cashierName, gift = false }: ReceiptSlipProps) {
  const money = (value: number) => formatCurrency(value, bootstrap.currency || "EUR");
  const refund = isRefundOrder(order);
  const { register, company } = bootstrap;
  const settings = registerSettings(bootstrap);
  const invoiceLink = gift ? null : receiptInvoiceLink(register.receiptInvoiceUrl, order.invoiceToken);
  const change = changeGiven(order);

  return (
    <div className="pos-slip">
      <div className="pos-slip__center">
        <div>
          <strong>{company.name}</strong>
        </div>
        {register.receiptHeader ? <div className="pos-slip__note">{register.receiptHeader}</div> : null}
        {company.taxNumber ? (
          <div>
            {translate("pos.receipt.tax_number", "Tax no. {{number}}", { number: company.taxNumber })}
          </div>
        ) : null}
      </div>
      <div className="pos-slip__rule" />
      {refund ? <div className="pos-slip__title">{translate("pos.receipt.return", "RETURN")}</div> : null}
      {gift ? <div className="pos-slip__title">{translate("pos.receipt.gift", "GIFT RECEIPT")}</div> : null}
      <SlipRow label={order.number} amount={formatDateTime(order.soldOn)} />
      {refund && order.returnOfNumber ? (
        <div>
          {translate("pos.receipt.return_of", "Return of {{number}}", { number: order.returnOfNumber })}
        </div>
      ) : null}
      {cashierName ? (
        <SlipRow label={translate("pos.receipt.served_by", "Served by")} amount={cashierName} />
      ) : null}
      {!gift && order.customer?.name ? (
        <div>{translate("pos.receipt.customer", "Customer: {{name}}", { name: order.customer.name })}</div>
      ) : null}
      {!gift && invoicedToCustomer(order) ? (
        <div>
          {translate("pos.receipt.invoiced", "Invoiced to the customer — the invoice is the tax document.")}
        </div>
      ) : null}
      <div className="pos-slip__rule" />
      {gift ? (
        <>
          {order.lines.map((line, index) => (
            <SlipRow key={index} label={line.name} amount={formatQuantity(line.quantity, line.unit)} />
          ))}
          <div className="pos-slip__rule" />
          <div className="pos-slip__center">
            {translate("pos.receipt.gift_note", "Bring this receipt to exchange or return.")}
          </div>
        </>
      ) : (
        <>
          {order.lines.map((line, index) => {
            const discount = ownLineDiscount(line);
            const per = line.unit ? ` / ${line.unit}` : "";
            return (
              <div key={index}>
                <div>{line.name}</div>
                <SlipRow
                  label={`${formatQuantity(line.quantity, line.unit)} × ${money(line.unitPrice)}${per}`}
                  amount={money(line.grossAmount)}
                />
                {discount > 0 ? (
                  <div>
                    {translate("pos.receipt.line_discount", "Discount {{percent}}%", { percent: discount })}
                  </div>
                ) : null}
              </div>
            );
          })}
          {(order.saleDiscountPercent ?? 0) > 0 ? (
            <div>
              {translate(
                "pos.receipt.sale_discount",
                "Discount on the sale {{percent}}% (in the lines above)",
                {
                  percent: order.saleDiscountPercent,
                },
              )}
            </div>
          ) : null}
          <div className="pos-slip__rule" />
          <SlipRow label={translate("pos.receipt.net", "Net")} amount={money(order.subTotal)} />
          <SlipRow label={translate("pos.receipt.tax", "Tax")} amount={money(order.taxAmount)} />
          {settings.showTaxBreakdown
            ? taxBreakdown(order.lines).map((row) => (
                <SlipRow
                  key={row.rate}
                  label={translate("pos.receipt.tax_rate", "Tax {{rate}}%", { rate: row.rate })}
                  amount={`${money(row.net)} + ${money(row.tax)}`}
                />
              ))
            : null}
          <SlipRow
            label={
              refund ? translate("pos.receipt.refund", "Refund") : translate("pos.receipt.total", "Total")
            }
            amount={money(order.total)}
            strong
          />
          {order.cashRounding !== 0 ? (
            <>
              <SlipRow
                label={translate("pos.receipt.cash_rounding", "Cash rounding")}
                amount={money(order.cashRounding)}
              />
              <SlipRow
                label={
                  refund
                    ? translate("pos.receipt.refunded", "Refunded")
                    : translate("pos.receipt.paid", "Paid")
                }
                amount={money(amountAfterRounding(order))}
                strong
              />
            </>
          ) : null}
          {order.payments.map((payment, index) => (
            <SlipRow
              key={index}
              label={posPaymentMethodLabel(payment.method)}
              amount={money(payment.tendered ?? payment.amount)}
            />
          ))}
          {change > 0 ? (
            <SlipRow label={translate("pos.receipt.change", "Change")} amount={money(change)} />
          ) : null}
          {invoiceLink ? (
            <>
              <div className="pos-slip__rule" />
              <div className="pos-slip__center">
                <div>
                  {translate("pos.receipt.invoice_prompt", "Need an invoice? Scan to get one today.")}
                </div>
                <PosQrCode
                  value={invoiceLink}
                  size={112}
                  label={translate("pos.receipt.invoice_code", "Code to get the invoice")}
                />
              </div>
            </>
          ) : null}
        </>
      )}
      {register.receiptFooter ? (
        <>
          <div className="pos-slip__rule" />
          <div className="pos-slip__center pos-slip__note">{register.receiptFooter}</div>
        </>
      ) : null}
    </div>
  );
}
