// The amounts the user types beside the totals. Each part takes only the form fields it shows, so a
// keystroke in a line, which changes the figures, does not draw these rows and their tips again.

import { memo } from "react";
import { translate } from "../../../foundation/i18n/i18n";
import { Tooltip } from "../../../foundation/ui/Tooltip";
import type { DocumentForm, DocumentFormField } from "../../model/documentForm";
import { readDecimal } from "../../model/numberText";
import { TotalsAmountRow } from "./TotalsRows";

export type SetField = <F extends DocumentFormField>(field: F, value: DocumentForm[F]) => void;

const typedNumber = (text: string): number => readDecimal(text) ?? 0;
const shownNumber = (value: number): string => (value === 0 ? "" : String(value));
const typedText = (text: string): string | null => (text === "" ? null : text);

type SwitchProps = { fixed: boolean; symbol: string; onSwitch: () => void };

/** Switches a discount between a percentage and an amount in the document currency. */
function DiscountTypeSwitch({ fixed, symbol, onSwitch }: SwitchProps) {
  const tip = fixed
    ? translate("label.switch_to_percentage", "Switch to percentage")
    : translate("label.switch_to_fixed_amount", "Switch to fixed amount");
  return (
    <Tooltip label={tip}>
      <button
        type="button"
        className="btn btn-outline-secondary qv-totals-prefix"
        aria-label={tip}
        onClick={onSwitch}
      >
        {fixed ? symbol : "%"}
      </button>
    </Tooltip>
  );
}

export type DiscountRowProps = { fixed: boolean; value: number; symbol: string; setField: SetField };

/** The document discount, as a percentage or an amount. */
export const DiscountRow = memo(function DiscountRow({ fixed, value, symbol, setField }: DiscountRowProps) {
  return (
    <TotalsAmountRow
      label={translate("label.discount", "Discount")}
      prefix={
        <DiscountTypeSwitch
          fixed={fixed}
          symbol={symbol}
          onSwitch={() => setField("globalDiscountType", fixed ? "percentage" : "fixed")}
        />
      }
      min={0}
      value={shownNumber(value)}
      onChange={(text) => setField("globalDiscountValue", typedNumber(text))}
    />
  );
});

export type ChargeRowsProps = Pick<
  DocumentForm,
  | "adjustmentLabel"
  | "adjustmentAmount"
  | "amountShipping"
  | "amountAdvancePaymentTotal"
  | "amountDeposit"
  | "amountSecurityDeposit"
  | "documentLabels"
> & { symbol: string; isReminder: boolean; showAdvance: boolean; setField: SetField };

/** The adjustment, shipping, advance payment, amount paid and security deposit. */
export const ChargeRows = memo(function ChargeRows({
  adjustmentLabel,
  adjustmentAmount,
  amountShipping,
  amountAdvancePaymentTotal,
  amountDeposit,
  amountSecurityDeposit,
  documentLabels,
  symbol,
  isReminder,
  showAdvance,
  setField,
}: ChargeRowsProps) {
  const labelOf = (key: string, fallback: string) => {
    const own = documentLabels[key];
    return own ? own : fallback;
  };
  return (
    <>
      <TotalsAmountRow
        startsGroup
        label={adjustmentLabel || translate("label.adjustment", "Adjustment")}
        help={translate(
          "label.adjustment_help",
          "A manual correction added to the total — e.g. rounding or a small fee. Enter a negative amount to subtract.",
        )}
        prefix={symbol}
        value={shownNumber(adjustmentAmount)}
        onChange={(text) => setField("adjustmentAmount", typedNumber(text))}
      />
      {!isReminder && (
        <>
          <TotalsAmountRow
            label={translate("label.shipping", "Shipping")}
            prefix={symbol}
            value={amountShipping ?? ""}
            onChange={(text) => setField("amountShipping", typedText(text))}
          />
          {showAdvance && (
            <TotalsAmountRow
              startsGroup
              label={labelOf("advancePayment", translate("label.advance_payment", "Advance payment"))}
              help={translate(
                "label.advance_payment_help",
                "An advance that was already invoiced separately WITH tax — a prepayment invoice. Reduces the taxable amount so the same value is not taxed twice. If the customer simply paid part of this document, use the row below instead.",
              )}
              prefix={symbol}
              value={amountAdvancePaymentTotal ?? ""}
              onChange={(text) => setField("amountAdvancePaymentTotal", typedText(text))}
            />
          )}
          <TotalsAmountRow
            startsGroup={!showAdvance}
            label={labelOf("amountDeposit", translate("label.deposit", "Amount paid"))}
            help={translate(
              "label.amount_paid_help",
              "Money already received against this document. Reduces what is still due; the tax is unchanged, because the full value was invoiced.",
            )}
            prefix={symbol}
            value={amountDeposit ?? ""}
            onChange={(text) => setField("amountDeposit", typedText(text))}
          />
          <TotalsAmountRow
            label={labelOf(
              "amountSecurityDeposit",
              translate("label.security_deposit", "Refundable security deposit"),
            )}
            help={translate(
              "label.refundable_deposit_help",
              "A returnable amount collected on top of this document — a breakage or tenancy deposit. ADDS to the total and is not taxed.",
            )}
            prefix={symbol}
            value={amountSecurityDeposit ?? ""}
            onChange={(text) => setField("amountSecurityDeposit", typedText(text))}
          />
        </>
      )}
    </>
  );
});

export type EarlyDiscountRowProps = {
  fixed: boolean;
  percentage: string | null;
  symbol: string;
  setField: SetField;
};

/** The discount for early payment, printed on the document; it does not change the total. */
export const EarlyDiscountRow = memo(function EarlyDiscountRow({
  fixed,
  percentage,
  symbol,
  setField,
}: EarlyDiscountRowProps) {
  return (
    <TotalsAmountRow
      startsGroup
      label={translate("label.early_payment_discount", "Early payment discount")}
      help={translate(
        "label.early_payment_discount_help",
        "A conditional discount printed on the document: the customer pays the reduced amount only if they pay within the agreed period. It does not change the total above.",
      )}
      prefix={
        <DiscountTypeSwitch
          fixed={fixed}
          symbol={symbol}
          onSwitch={() => setField("paymentDiscountType", fixed ? 0 : 1)}
        />
      }
      min={0}
      value={percentage ?? ""}
      onChange={(text) => setField("paymentDiscountPercentage", typedText(text))}
    />
  );
});

export type BreakdownToggleProps = { term: string; shown: boolean; onToggle: () => void };

/** The tax word of the totals, which opens and closes the breakdown by rate. */
export const BreakdownToggle = memo(function BreakdownToggle({
  term,
  shown,
  onToggle,
}: BreakdownToggleProps) {
  return (
    <Tooltip
      label={translate("label.click_to_see_breakdown", "Click to see the {{term}} breakdown", { term })}
    >
      <button
        type="button"
        className="btn btn-link p-0 qv-totals-toggle"
        aria-expanded={shown}
        onClick={onToggle}
      >
        {term} <i className={`fas fa-chevron-${shown ? "up" : "down"} ms-1`} aria-hidden="true" />
      </button>
    </Tooltip>
  );
});
