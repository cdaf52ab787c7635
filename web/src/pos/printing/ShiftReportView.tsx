import { formatDateTime } from "../../foundation/format/dateFormat";
import { formatCurrency } from "../../foundation/format/numberFormat";
import { translate } from "../../foundation/i18n/i18n";
import type { ShiftReport } from "../protocol/tillSchemas";
import { cashMovementLabel, isCashOut } from "../shifts/cashMovementKinds";
import { posPaymentMethodLabel } from "../../shared/paymentMethods/paymentMethods";
import { SlipRow } from "./SlipRow";

export type ShiftReportViewProps = { report: ShiftReport; currency: string };

/** The X report of an open shift or the Z report of a closed one, laid out like a receipt. */
export function ShiftReportView({ report, currency }: ShiftReportViewProps) {
  const money = (value: number) => formatCurrency(value, currency || "EUR");
  const closed = report.shift.status === "closed";
  const { cash } = report;
  const difference = cash.difference ?? null;
  const issues = report.issues.length;

  return (
    <div className="pos-slip">
      <div className="pos-slip__center">
        <div>
          <strong>
            {closed
              ? translate("pos.report.z", "Z report")
              : translate("pos.report.x", "X report (shift still open)")}
          </strong>
        </div>
        <div>{`${report.register.code} — ${report.register.name}`}</div>
        <div>
          {closed
            ? `${formatDateTime(report.shift.openedOn)} → ${formatDateTime(report.shift.closedOn)}`
            : formatDateTime(report.shift.openedOn)}
        </div>
      </div>
      <div className="pos-slip__rule" />
      <SlipRow label={translate("pos.report.receipts", "Receipts")} amount={String(report.orderCount)} />
      {report.firstNumber ? <SlipRow label={report.firstNumber} amount={report.lastNumber ?? ""} /> : null}
      <div className="pos-slip__rule" />
      {report.byTaxRate.map((row) => (
        <SlipRow
          key={row.rate}
          label={translate("pos.receipt.tax_rate", "Tax {{rate}}%", { rate: row.rate })}
          amount={`${money(row.net)} + ${money(row.tax)}`}
        />
      ))}
      <SlipRow label={translate("pos.receipt.total", "Total")} amount={money(report.gross)} strong />
      {report.returns && report.returns.count > 0 ? (
        <SlipRow
          label={translate("pos.report.returns", "Returns ({{count}}), in the total", {
            count: report.returns.count,
          })}
          amount={money(report.returns.total)}
        />
      ) : null}
      <div className="pos-slip__rule" />
      {Object.entries(report.byPaymentMethod).map(([method, amount]) => (
        <SlipRow key={method} label={posPaymentMethodLabel(method)} amount={money(amount)} />
      ))}
      <div className="pos-slip__rule" />
      {report.cashRounding !== 0 ? (
        <SlipRow
          label={translate("pos.receipt.cash_rounding", "Cash rounding")}
          amount={money(report.cashRounding)}
        />
      ) : null}
      <SlipRow label={translate("pos.report.float", "Float")} amount={money(cash.openingFloat)} />
      {cash.movements.map((movement) => (
        <SlipRow
          key={movement.id}
          label={`${cashMovementLabel(movement.kind)}: ${movement.reason}${
            movement.approvedBy ? ` (${movement.approvedBy})` : ""
          }`}
          amount={`${isCashOut(movement.kind) ? "−" : ""}${money(movement.amount)}`}
        />
      ))}
      <SlipRow label={translate("pos.report.cash_expected", "Cash expected")} amount={money(cash.expected)} />
      {cash.counted !== null && cash.counted !== undefined ? (
        <SlipRow label={translate("pos.report.cash_counted", "Cash counted")} amount={money(cash.counted)} />
      ) : null}
      {difference !== null && difference !== 0 ? (
        <SlipRow
          label={
            difference < 0 ? translate("pos.report.short", "Short") : translate("pos.report.over", "Over")
          }
          amount={money(Math.abs(difference))}
          strong
        />
      ) : null}
      {cash.differenceApprovedBy ? (
        <div>
          {translate("pos.report.difference_approved", "Difference approved by {{name}}", {
            name: cash.differenceApprovedBy,
          })}
        </div>
      ) : null}
      {cash.closingNote ? (
        <div className="pos-slip__note">{`${translate("pos.report.closing_note", "Closing note")}: ${
          cash.closingNote
        }`}</div>
      ) : null}
      {report.approvals.length > 0 ? (
        <>
          <div className="pos-slip__rule" />
          <div>{translate("pos.report.approvals", "Approved by a manager")}</div>
          {report.approvals.map((approval, index) => {
            const price =
              approval.priceTo !== null && approval.priceTo !== undefined
                ? ` ${approval.priceFrom !== null && approval.priceFrom !== undefined ? money(approval.priceFrom) : ""} → ${money(approval.priceTo)}`
                : "";
            const discount = approval.discountPercent ? ` −${approval.discountPercent}%` : "";
            return (
              <SlipRow
                key={index}
                label={`${approval.number} ${approval.line}${price}${discount}`}
                amount={approval.approver}
              />
            );
          })}
        </>
      ) : null}
      {report.invoicedApart.length > 0 ? (
        <>
          <div className="pos-slip__rule" />
          <div>
            {translate(
              "pos.report.invoiced_apart",
              "Invoiced to their customer (not on the summary invoice)",
            )}
          </div>
          {report.invoicedApart.map((sale, index) => (
            <SlipRow
              key={index}
              label={`${sale.number} ${sale.customer}${sale.invoice ? ` → ${sale.invoice}` : ""}`}
              amount={money(sale.total)}
            />
          ))}
        </>
      ) : null}
      {report.summaryInvoice ? (
        <>
          <div className="pos-slip__rule" />
          <SlipRow
            label={translate("pos.report.booked_as", "Booked as invoice")}
            amount={report.summaryInvoice.number}
          />
        </>
      ) : null}
      {issues > 0 ? (
        <>
          <div className="pos-slip__rule" />
          <div>
            {translate("pos.report.issues", "{{count}} receipt(s) to check — see the shift in the app.", {
              count: issues,
            })}
          </div>
        </>
      ) : null}
    </div>
  );
}
