import { useTranslation } from "react-i18next";
import { formatNumber } from "../../foundation/format/numberFormat";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import type { GroupTotals } from "./groupTotals";

export type GroupSummaryCardProps = { totals: GroupTotals; useMargin: boolean; taxTerm: string };

/** The group's sums, and with margin pricing its purchase price and margin. */
export function GroupSummaryCard({ totals, useMargin, taxTerm }: GroupSummaryCardProps) {
  const { t } = useTranslation();
  const field = (label: string, value: string) => (
    <div className="col">
      <FormField label={label}>
        <Input size="sm" readOnly value={value} />
      </FormField>
    </div>
  );
  return (
    <div className="card mb-3">
      <div className="card-body">
        <div className="row g-2">
          {field(
            `${t("label.subtotal_excl", "Subtotal (excl. ")}${taxTerm})`,
            formatNumber(totals.amountSubtotal),
          )}
          {field(taxTerm, formatNumber(totals.amountTax))}
          {field(
            `${t("label.total_incl", "Total (incl. ")}${taxTerm})`,
            formatNumber(totals.amountIncludingTax),
          )}
        </div>
        {useMargin ? (
          <div className="row g-2">
            {field(t("label.purchase_price", "Purchase price"), formatNumber(totals.purchasePrice))}
            {field(t("label.profit_margin", "Profit margin"), formatNumber(totals.profit))}
            {field(t("label.margin_percent", "Margin %"), `${formatNumber(totals.marginPercent)}%`)}
          </div>
        ) : null}
      </div>
    </div>
  );
}
