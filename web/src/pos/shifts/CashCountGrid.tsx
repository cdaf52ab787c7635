import { formatCurrency } from "../../foundation/format/numberFormat";
import { Input } from "../../foundation/ui/Input";
import { cashDenominations, type CashCount } from "./cashCount";

export type CashCountGridProps = { currency: string; count: CashCount; onChange: (count: CashCount) => void };

/** One field per note and coin of the currency; a typed value counts its whole pieces, at least 0. */
export function CashCountGrid({ currency, count, onChange }: CashCountGridProps) {
  return (
    <div className="pos-count-grid">
      {cashDenominations(currency).map((denomination) => {
        const key = String(denomination);
        const pieces = count[key] ?? 0;
        return (
          <label key={key} className="pos-count-grid__entry">
            <span>{formatCurrency(denomination, currency)}</span>
            <Input
              size="sm"
              inputMode="numeric"
              value={pieces === 0 ? "" : String(pieces)}
              onChange={(event) => {
                const typed = Math.trunc(Number(event.target.value.replace(",", ".")));
                onChange({ ...count, [key]: Number.isFinite(typed) && typed > 0 ? typed : 0 });
              }}
            />
          </label>
        );
      })}
    </div>
  );
}
