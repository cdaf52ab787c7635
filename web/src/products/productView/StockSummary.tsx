import { useTranslation } from "react-i18next";
import { formatNumber } from "../../foundation/format/numberFormat";
import { Badge } from "../../foundation/ui/Badge";
import { Card } from "../../foundation/ui/Card";
import { isLowStock, stockTone } from "./productViewModel";

export type StockSummaryProps = {
  stock: number | null;
  minimal: number | null;
  location: string | null;
  onAdjust: () => void;
};

/** The stock on hand of a stock item, coloured by level, with a way to adjust it. */
export function StockSummary({ stock, minimal, location, onAdjust }: StockSummaryProps) {
  const { t } = useTranslation();
  const tone = stockTone(stock, minimal);
  return (
    <Card
      title={t("label.stock", "Stock")}
      actions={
        <button type="button" className="btn btn-sm btn-soft" onClick={onAdjust}>
          {t("label.adjust_stock", "Adjust stock")}
        </button>
      }
    >
      <div className="d-flex gap-4 align-items-center flex-wrap">
        <div>
          <div className="small text-muted">{t("label.in_stock", "In stock")}</div>
          <div className={`fs-4 fw-semibold text-${tone}`} data-testid="stock-on-hand" data-tone={tone}>
            {formatNumber(stock ?? 0, 0)}
          </div>
        </div>
        <div>
          <div className="small text-muted">{t("label.minimal_qty", "Minimal qty")}</div>
          <div>{minimal === null ? "—" : formatNumber(minimal, 0)}</div>
        </div>
        <div>
          <div className="small text-muted">{t("label.location", "Location")}</div>
          <div>{location ?? "—"}</div>
        </div>
        {isLowStock(stock, minimal) ? (
          <Badge tone="warning">{t("label.low_stock", "Low stock")}</Badge>
        ) : null}
      </div>
    </Card>
  );
}
