import type { Ref } from "react";
import { formatCurrency } from "../../foundation/format/numberFormat";
import { translate } from "../../foundation/i18n/i18n";
import { Button, classNames } from "../../foundation/ui/Button";
import { Input } from "../../foundation/ui/Input";
import type { CartLine } from "../arithmetic/cartLine";
import type { RegisterSettings } from "../protocol/registerSettings";
import type { TillCategory, TillProduct } from "../protocol/tillSchemas";
import { TileImage } from "./TileImage";
import { tileCount } from "./saleModel";

type ProductPickerProps = {
  fieldRef: Ref<HTMLInputElement>;
  search: string;
  scanMode: boolean;
  categories: TillCategory[];
  chosenTab: string | number | null;
  tiles: TillProduct[];
  lines: CartLine[];
  settings: RegisterSettings;
  currency: string;
  onSearch: (text: string) => void;
  onEnter: () => void;
  onToggleScan: () => void;
  onTab: (id: string | number | null) => void;
  onAdd: (product: TillProduct) => void;
};

/** The products side of the sale: search or scan, the category tabs and the tiles. */
export function ProductPicker({
  fieldRef,
  search,
  scanMode,
  categories,
  chosenTab,
  tiles,
  lines,
  settings,
  currency,
  onSearch,
  onEnter,
  onToggleScan,
  onTab,
  onAdd,
}: ProductPickerProps) {
  const money = (value: number) => formatCurrency(value, currency);
  return (
    <section className="pos-sale__products">
      <div className="pos-sale__search">
        <Input
          ref={fieldRef}
          aria-label={translate("pos.sale.search_label", "Search or scan")}
          placeholder={
            scanMode
              ? translate("pos.sale.scan_placeholder", "Scan a barcode — each scan is added to the sale")
              : translate("pos.sale.search_placeholder", "Search or scan a barcode")
          }
          value={search}
          onChange={(event) => onSearch(event.target.value)}
          onKeyDown={(event) => {
            if (event.key === "Enter") {
              event.preventDefault();
              onEnter();
            }
          }}
        />
        <Button variant={scanMode ? "primary" : "secondary"} aria-pressed={scanMode} onClick={onToggleScan}>
          {scanMode ? translate("pos.sale.scanning", "Scanning") : translate("pos.sale.scan", "Scan")}
        </Button>
      </div>
      {categories.length > 0 ? (
        <div className="pos-sale__tabs" role="tablist">
          {[{ id: null, name: translate("pos.sale.all", "All") }, ...categories].map((category) => (
            <button
              key={String(category.id)}
              type="button"
              role="tab"
              aria-selected={String(chosenTab) === String(category.id)}
              className={classNames(
                "btn btn-sm",
                String(chosenTab) === String(category.id) ? "btn-primary" : "btn-outline-secondary",
              )}
              onClick={() => onTab(category.id)}
            >
              {category.name}
            </button>
          ))}
        </div>
      ) : null}
      {tiles.length === 0 ? (
        <p className="text-muted p-3">{translate("pos.sale.no_match", "No product matches.")}</p>
      ) : (
        <div className="pos-sale__tiles">
          {tiles.map((product) => {
            const count = tileCount(lines, product);
            const unit = product.unitSymbol || product.weightUnit || "";
            return (
              <button
                key={String(product.id)}
                type="button"
                className="pos-tile"
                onClick={() => onAdd(product)}
              >
                {count !== null ? <span className="pos-tile__count">{count}</span> : null}
                {settings.showProductImages && product.image ? (
                  <TileImage productId={product.id} image={product.image} />
                ) : null}
                <span className="pos-tile__name">{product.name || product.productNumber}</span>
                <span className="pos-tile__price">
                  {money(product.salePrice ?? 0)}
                  {product.weightUnit ? ` / ${unit}` : ""}
                </span>
              </button>
            );
          })}
        </div>
      )}
    </section>
  );
}
