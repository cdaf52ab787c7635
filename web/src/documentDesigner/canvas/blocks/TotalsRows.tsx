import type { CSSProperties } from "react";
import type { DocumentData, DocumentDesignState } from "../../model/designFormat";
import { designLabelName, formatDesignMoney, type MoneyFormat } from "../documentTableLayout";
import { replacePlaceholders } from "../placeholderText";

type Kind = "sub" | "final";
type TotalsRow = {
  flag: string;
  classes: string;
  caption: string;
  amount: unknown;
  fixed: boolean;
  kind: Kind;
};

export type TotalsStyles = { sub: CSSProperties; final: CSSProperties };

/** A settling row: its label key's name, else the service's label of the flag, else the English one. */
function settlingRow(
  design: DocumentDesignState,
  labels: Record<string, string>,
  flag: string,
  labelKey: string,
  english: string,
  classes: string,
  amount: string | undefined,
): TotalsRow {
  return {
    flag,
    classes: `sub-total ${classes}`,
    caption: designLabelName(labelKey, design) ?? labels[flag] ?? english,
    amount: amount ?? 0,
    fixed: true,
    kind: "sub",
  };
}

function caption(
  design: DocumentDesignState,
  placeholders: Record<string, string>,
  key: string,
  token: string,
): string {
  return designLabelName(key, design) ?? replacePlaceholders(token, placeholders);
}

/** The totals rows a design shows, in order. */
export function totalsRows(
  design: DocumentDesignState,
  labels: Record<string, string>,
  placeholders: Record<string, string>,
  totals: DocumentData["totals"],
): TotalsRow[] {
  const flags: Record<string, unknown> = { ...design.documentColumns, ...design.documentSettings };
  const term = design.documentTerms?.discount;
  const rows: TotalsRow[] = [
    {
      flag: "showTotalAmountExcludeTax",
      classes: "sub-total total-excl-vat",
      caption: caption(design, placeholders, "amount_total_tax_excluded", "[labelAmountVatExcluding]"),
      amount: totals.excludingTax,
      fixed: false,
      kind: "sub",
    },
    {
      flag: "showDiscountDocument",
      classes: "sub-total discount-amount",
      caption: caption(design, placeholders, "discount_total", "[labelPaymentDiscount]"),
      amount: totals.discount,
      fixed: false,
      kind: "sub",
    },
    {
      flag: "showDiscountDocumentRow",
      classes: "sub-total discount-row-amount",
      caption: caption(design, placeholders, "discount_row_total", "[labelPaymentDiscountRow]"),
      amount: totals.discountRows,
      fixed: false,
      kind: "sub",
    },
    {
      flag: "showPaymentDiscountPercentage",
      classes: "sub-total discount-per-amount",
      caption: caption(design, placeholders, "payment_discount_text", "[labelPaymentDiscountPercentage]"),
      amount: term ?? 0,
      fixed: false,
      kind: "sub",
    },
    {
      flag: "showAmountSubtotalAfterDiscount",
      classes: "sub-total total-incl-discount",
      caption: caption(design, placeholders, "total_inc_discount", "[labelTotalIncDiscount]"),
      amount: totals.afterDiscount,
      fixed: false,
      kind: "sub",
    },
    {
      flag: "showTotalTax",
      classes: "sub-total sub-total-amount",
      caption: `${caption(design, placeholders, "vat", "[labelAmountVat]")} ${totals.taxLabel}`,
      amount: totals.tax,
      fixed: false,
      kind: "sub",
    },
    settlingRow(
      design,
      labels,
      "showAdvancePayment",
      "advance_payment",
      "Advance payment",
      "advance-payment",
      totals.advancePayment,
    ),
    {
      flag: "showTotalAmountIncludeTax",
      classes: "final-total",
      caption: caption(design, placeholders, "amount_total_tax_included", "[labelAmountVatIncluding]"),
      amount: totals.includingTax,
      fixed: true,
      kind: "final",
    },
    {
      flag: "showAmountDeposit",
      classes: "sub-total",
      caption: designLabelName("showAmountDeposit", design) ?? labels.showAmountDeposit ?? "",
      amount: totals.deposit,
      fixed: true,
      kind: "final",
    },
    settlingRow(
      design,
      labels,
      "showAmountSecurityDeposit",
      "security_deposit",
      "Refundable security deposit",
      "security-deposit",
      totals.securityDeposit,
    ),
    {
      flag: "showAmountDeposit",
      classes: "final-total",
      caption: designLabelName("grand_total", design) ?? labels.grand_total ?? "",
      amount: totals.grandTotal,
      fixed: true,
      kind: "final",
    },
    settlingRow(
      design,
      labels,
      "showPendingPayment",
      "pending_payment",
      "Pending payment",
      "pending-payment",
      totals.pendingPayment,
    ),
    settlingRow(
      design,
      labels,
      "showShippingAmount",
      "shipping_amount",
      "Shipping",
      "shipping-amount",
      totals.shipping,
    ),
  ];
  return rows.filter((row) => flags[row.flag] === true);
}

export function TotalsRows({
  rows,
  money,
  captionSpan,
  styles,
}: {
  rows: TotalsRow[];
  money: MoneyFormat;
  captionSpan: number;
  styles: TotalsStyles;
}) {
  return (
    <>
      {rows.map((row, index) => (
        <tr
          key={`${row.flag}-${index}`}
          className={`totals ${row.classes}`}
          style={row.kind === "final" ? styles.final : styles.sub}
        >
          <td className="total-label text-end" colSpan={captionSpan}>
            {row.caption}
          </td>
          <td className="text-end total-amount">{formatDesignMoney(row.amount, money, row.fixed)}</td>
        </tr>
      ))}
    </>
  );
}
