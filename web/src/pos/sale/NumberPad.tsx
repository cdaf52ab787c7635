import { translate } from "../../foundation/i18n/i18n";
import { Button } from "../../foundation/ui/Button";
import type { PadMode } from "./saleModel";

export type NumberPadProps = {
  mode: PadMode;
  status: string;
  enabled: boolean;
  showSaleDiscount: boolean;
  saleDiscountEnabled: boolean;
  onMode: (mode: PadMode) => void;
  onKey: (key: string) => void;
  onSaleDiscount: () => void;
};

const keys = ["1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "0", "delete"];

/** The line's number pad: quantity, discount or price, typed on large keys. */
export function NumberPad({
  mode,
  status,
  enabled,
  showSaleDiscount,
  saleDiscountEnabled,
  onMode,
  onKey,
  onSaleDiscount,
}: NumberPadProps) {
  const modes: Array<[PadMode, string]> = [
    ["qty", translate("pos.pad.qty", "Qty")],
    ["discount", translate("pos.pad.discount", "% Disc.")],
    ["price", translate("pos.pad.price", "Price")],
  ];
  return (
    <div className="pos-pad">
      <div className="pos-pad__status" role="status">
        {status}
      </div>
      <div className="pos-pad__modes" role="group" aria-label={translate("pos.pad.mode", "Number pad")}>
        {modes.map(([key, label]) => (
          <Button
            key={key}
            size="sm"
            variant={mode === key ? "primary" : "secondary"}
            aria-pressed={mode === key}
            onClick={() => onMode(key)}
          >
            {label}
          </Button>
        ))}
      </div>
      <div className="pos-keys">
        {keys.map((key) => (
          <Button
            key={key}
            variant="control"
            disabled={!enabled || (key === "." && mode === "qty")}
            aria-label={key === "delete" ? translate("pos.pad.delete", "Delete") : undefined}
            onClick={() => onKey(key)}
          >
            {key === "delete" ? "⌫" : key}
          </Button>
        ))}
      </div>
      <div className="d-flex gap-2 mt-2">
        <Button className="flex-fill" disabled={!enabled} onClick={() => onKey("ok")}>
          {translate("label.ok", "OK")}
        </Button>
        {showSaleDiscount ? (
          <Button
            variant="soft"
            className="flex-fill"
            disabled={!saleDiscountEnabled}
            onClick={onSaleDiscount}
          >
            {translate("pos.sale.sale_discount", "Discount on whole sale")}
          </Button>
        ) : null}
      </div>
    </div>
  );
}
