import { memo, useCallback, useDeferredValue, useMemo, useState } from "react";
import { translate } from "../../../foundation/i18n/i18n";
import { getCurrencySymbolFor, formatNumber } from "../../../foundation/format/numberFormat";
import { useTaxTerm } from "../../../foundation/format/taxTerm";
import type { DocumentFormConfig } from "../../api/documentSchemas";
import { computeDocumentTotals, defaultLineOptions } from "../../money/money";
import type { DocumentForm } from "../../model/documentForm";
import { readDecimal } from "../../model/numberText";
import type { DocumentType } from "../../../shared/documents/documentTypes";
import { cachedLineAmounts } from "./lineAmountCache";
import { gstRows, ifPaidEarly, isIntraStateDocument, rateBreakdown } from "./totalsBreakdown";
import { BreakdownToggle, ChargeRows, DiscountRow, EarlyDiscountRow, type SetField } from "./TotalsInputRows";
import { TotalsComputedRow, TotalsTextRow } from "./TotalsRows";
import "./totals.css";

export type DocumentTotalsPanelProps = {
  documentType: DocumentType;
  config: DocumentFormConfig | null;
  form: DocumentForm;
  setField: SetField;
};

/**
 * The document's figures beside the lines, and the document-level amounts the user types. The
 * totals and the rates' breakdown follow a keystroke in a deferred render of this panel alone, so
 * that the key itself shows without them and the rest of the editor is not rendered a second time.
 */
export const DocumentTotalsPanel = memo(function DocumentTotalsPanel({
  documentType,
  config,
  form,
  setField,
}: DocumentTotalsPanelProps) {
  const { term, regime } = useTaxTerm();
  const [showBreakdown, setShowBreakdown] = useState(false);
  const symbol = getCurrencySymbolFor(form.currency, config?.currencySymbol ?? "");
  const money = (value: number) => formatNumber(value, 2);
  const toggleBreakdown = useCallback(() => setShowBreakdown((shown) => !shown), []);
  const figuresForm = useDeferredValue(form);
  const [amountOf] = useState(cachedLineAmounts);
  const totals = useMemo(
    () => computeDocumentTotals(figuresForm, defaultLineOptions, amountOf),
    [figuresForm, amountOf],
  );
  const breakdown = useMemo(
    () => rateBreakdown(figuresForm, totals.discountAmount, amountOf),
    [figuresForm, totals.discountAmount, amountOf],
  );
  const gst = config?.gst ?? null;
  const gstLines = useMemo(
    () => (gst ? gstRows(breakdown, isIntraStateDocument(figuresForm, gst)) : []),
    [breakdown, figuresForm, gst],
  );
  const isReminder = documentType === "paymentReminder";
  const showAdvance = regime !== "gst_in" && form.documentSettings.showAdvancePayment === true;
  const charged = totals.totalCharged;
  const settled = charged === totals.total;
  const earlyDiscount = readDecimal(form.paymentDiscountPercentage) ?? 0;

  const taxLabel =
    breakdown.length > 0 ? (
      <BreakdownToggle term={term} shown={showBreakdown} onToggle={toggleBreakdown} />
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
      <DiscountRow
        fixed={form.globalDiscountType === "fixed"}
        value={form.globalDiscountValue}
        symbol={symbol}
        setField={setField}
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
      <ChargeRows
        adjustmentLabel={form.adjustmentLabel}
        adjustmentAmount={form.adjustmentAmount}
        amountShipping={form.amountShipping}
        amountAdvancePaymentTotal={form.amountAdvancePaymentTotal}
        amountDeposit={form.amountDeposit}
        amountSecurityDeposit={form.amountSecurityDeposit}
        documentLabels={form.documentLabels}
        symbol={symbol}
        isReminder={isReminder}
        showAdvance={showAdvance}
        setField={setField}
      />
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
          <EarlyDiscountRow
            fixed={form.paymentDiscountType === 1}
            percentage={
              form.paymentDiscountPercentage === null ? null : String(form.paymentDiscountPercentage)
            }
            symbol={symbol}
            setField={setField}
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
});
