import { useMemo, useState } from "react";
import { translate } from "../../../foundation/i18n/i18n";
import { getCurrencySymbolFor, formatNumber } from "../../../foundation/format/numberFormat";
import { useTaxTerm } from "../../../foundation/format/taxTerm";
import { Tooltip } from "../../../foundation/ui/Tooltip";
import type { DocumentFormConfig } from "../../api/documentSchemas";
import type { DocumentTotals } from "../../money/money";
import type { DocumentForm, DocumentFormField } from "../../model/documentForm";
import { readDecimal } from "../../model/numberText";
import type { DocumentType } from "../../model/documentTypes";
import { gstRows, ifPaidEarly, isIntraStateDocument, rateBreakdown } from "./totalsBreakdown";
import { TotalsAmountRow, TotalsComputedRow, TotalsTextRow } from "./TotalsRows";
import "./totals.css";

type SetField = <F extends DocumentFormField>(field: F, value: DocumentForm[F]) => void;

export type DocumentTotalsPanelProps = {
  documentType: DocumentType;
  totals: DocumentTotals;
  config: DocumentFormConfig | null;
  form: DocumentForm;
  setField: SetField;
};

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

/** The document's figures beside the lines, and the document-level amounts the user types. */
export function DocumentTotalsPanel({
  documentType,
  totals,
  config,
  form,
  setField,
}: DocumentTotalsPanelProps) {
  const { term, regime } = useTaxTerm();
  const [showBreakdown, setShowBreakdown] = useState(false);
  const symbol = getCurrencySymbolFor(form.currency, config?.currencySymbol ?? "");
  const money = (value: number) => formatNumber(value, 2);
  const breakdown = useMemo(() => rateBreakdown(form), [form]);
  const gst = config?.gst ?? null;
  const gstLines = useMemo(
    () => (gst ? gstRows(breakdown, isIntraStateDocument(form, gst)) : []),
    [breakdown, form, gst],
  );
  const isReminder = documentType === "paymentReminder";
  const showAdvance = regime !== "gst_in" && form.documentSettings.showAdvancePayment === true;
  const labelOf = (key: string, fallback: string) => {
    const own = form.documentLabels[key];
    return own ? own : fallback;
  };
  const charged = totals.totalCharged;
  const settled = charged === totals.total;
  const earlyDiscount = readDecimal(form.paymentDiscountPercentage) ?? 0;

  const taxLabel =
    breakdown.length > 0 ? (
      <Tooltip
        label={translate("label.click_to_see_breakdown", "Click to see the {{term}} breakdown", { term })}
      >
        <button
          type="button"
          className="btn btn-link p-0 qv-totals-toggle"
          aria-expanded={showBreakdown}
          onClick={() => setShowBreakdown((shown) => !shown)}
        >
          {term} <i className={`fas fa-chevron-${showBreakdown ? "up" : "down"} ms-1`} aria-hidden="true" />
        </button>
      </Tooltip>
    ) : (
      term
    );

  return (
    <div className="qv-totals" aria-label={translate("label.totals", "Totals")}>
      <TotalsComputedRow
        label={translate("label.subtotal", "Subtotal")}
        symbol={symbol}
        value={money(totals.subtotal)}
      />
      <TotalsAmountRow
        label={translate("label.discount", "Discount")}
        prefix={
          <DiscountTypeSwitch
            fixed={form.globalDiscountType === "fixed"}
            symbol={symbol}
            onSwitch={() =>
              setField("globalDiscountType", form.globalDiscountType === "fixed" ? "percentage" : "fixed")
            }
          />
        }
        min={0}
        value={shownNumber(form.globalDiscountValue)}
        onChange={(text) => setField("globalDiscountValue", typedNumber(text))}
      />
      {totals.discountAmount > 0 && (
        <TotalsTextRow
          muted
          label={translate("label.discount_amount", "Discount amount")}
          value={`− ${symbol} ${money(totals.discountAmount)}`}
        />
      )}
      <TotalsComputedRow label={taxLabel} symbol={symbol} value={money(totals.taxAmount)} />
      {gstLines.map((row) => (
        <TotalsTextRow
          key={`${row.category}-${row.rate}`}
          className="qv-totals-sub"
          label={`${row.category} ${row.rate}%`}
          value={money(row.amount)}
        />
      ))}
      {showBreakdown &&
        breakdown.map((row) => (
          <TotalsTextRow
            key={row.rate}
            className="qv-totals-sub"
            label={`${row.rate}% on ${symbol} ${money(row.base)}`}
            value={money(row.tax)}
          />
        ))}
      <TotalsAmountRow
        startsGroup
        label={form.adjustmentLabel || translate("label.adjustment", "Adjustment")}
        help={translate(
          "label.adjustment_help",
          "A manual correction added to the total — e.g. rounding or a small fee. Enter a negative amount to subtract.",
        )}
        prefix={symbol}
        value={shownNumber(form.adjustmentAmount)}
        onChange={(text) => setField("adjustmentAmount", typedNumber(text))}
      />
      {!isReminder && (
        <>
          <TotalsAmountRow
            label={translate("label.shipping", "Shipping")}
            prefix={symbol}
            value={form.amountShipping ?? ""}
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
              value={form.amountAdvancePaymentTotal ?? ""}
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
            value={form.amountDeposit ?? ""}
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
            value={form.amountSecurityDeposit ?? ""}
            onChange={(text) => setField("amountSecurityDeposit", typedText(text))}
          />
        </>
      )}
      {!settled && (
        <TotalsTextRow
          className="qv-totals-charged"
          label={translate("label.total_incl_tax_short", "Total incl. {{tax}}", { tax: term })}
          value={`${symbol} ${money(charged)}`}
        />
      )}
      <div className={`qv-totals-grand${settled ? " qv-totals-grand--ruled" : ""}`}>
        <span className="qv-totals-label">
          {settled ? translate("label.total", "Total") : translate("label.amount_due", "Amount due")}
        </span>
        <span className="qv-totals-value qv-totals-amount" data-testid="document-total">
          {symbol} {money(totals.total)}
        </span>
      </div>
      {!isReminder && (
        <>
          <TotalsAmountRow
            startsGroup
            label={translate("label.early_payment_discount", "Early payment discount")}
            help={translate(
              "label.early_payment_discount_help",
              "A conditional discount printed on the document: the customer pays the reduced amount only if they pay within the agreed period. It does not change the total above.",
            )}
            prefix={
              <DiscountTypeSwitch
                fixed={form.paymentDiscountType === 1}
                symbol={symbol}
                onSwitch={() => setField("paymentDiscountType", form.paymentDiscountType === 1 ? 0 : 1)}
              />
            }
            min={0}
            value={form.paymentDiscountPercentage === null ? "" : String(form.paymentDiscountPercentage)}
            onChange={(text) => setField("paymentDiscountPercentage", typedText(text))}
          />
          {earlyDiscount > 0 && (
            <TotalsTextRow
              label={translate("label.if_paid_early", "If paid early")}
              value={`${symbol} ${money(ifPaidEarly(totals.total, earlyDiscount, form.paymentDiscountType))}`}
            />
          )}
        </>
      )}
    </div>
  );
}
