import { formatCurrency } from "../../foundation/format/numberFormat";
import { NumberInput } from "../../foundation/ui/NumberInput";
import { cashDenominations, type CashCount } from "./cashCount";

export type CashCountGridProps = { currency: string; count: CashCount; onChange: (count: CashCount) => void };

/** One field per note and coin of the currency: whole pieces from 0; other text is refused at its field. */
export function CashCountGrid({ currency, count, onChange }: CashCountGridProps) {
  return (
    <div className="pos-count-grid">
      {cashDenominations(currency).map((denomination) => {
        const key = String(denomination);
        const pieces = count[key] ?? 0;
        return (
          <label key={key} className="pos-count-grid__entry">
            <span>{formatCurrency(denomination, currency)}</span>
            <NumberInput
              size="sm"
              min={0}
              whole
              value={pieces === 0 ? "" : pieces}
              onValueChange={(typed) => onChange({ ...count, [key]: typed ?? 0 })}
            />
          </label>
        );
      })}
    </div>
  );
}
