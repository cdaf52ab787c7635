import { memo, type ReactElement } from "react";
import { htmlToText } from "../../foundation/safety/htmlToText";
import type { ProductOption } from "./productOption";

export type ProductOptionRowProps<P extends ProductOption> = {
  id: string;
  /** The row's place in the list, handed to `onHover`. */
  index: number;
  product: P;
  ticked: boolean;
  active: boolean;
  isPurchase: boolean;
  onToggle: (product: P) => void;
  onHover: (index: number) => void;
};

/** One result row of the product search: tick, code, name, price and the plain description. */
function OptionRow<P extends ProductOption>({
  id,
  index,
  product,
  ticked,
  active,
  isPurchase,
  onToggle,
  onHover,
}: ProductOptionRowProps<P>) {
  const code = product.articleCode ?? product.productNumber;
  const price = Number(isPurchase ? product.purchasePrice : product.salePrice);
  const description = htmlToText(product.description);
  const className = [
    "qv-pcb-option",
    ticked ? "qv-pcb-option--ticked" : "",
    ticked || active ? "qv-pcb-option--active" : "",
  ]
    .filter(Boolean)
    .join(" ");
  return (
    <div
      id={id}
      role="option"
      aria-selected={ticked}
      className={className}
      // The press chooses: an answer that redraws the list before the button is released cannot
      // move the row from under it. A click with no press (keyboard, assistive tools) still does.
      onMouseDown={(event) => {
        if (event.button === 0) onToggle(product);
      }}
      onClick={(event) => {
        if (event.detail === 0) onToggle(product);
      }}
      onMouseMove={() => onHover(index)}
    >
      <span className="qv-pcb-option__tick" aria-hidden="true">
        {ticked && <i className="fa-solid fa-check" />}
      </span>
      <span className="qv-pcb-option__body">
        <span className="qv-pcb-option__line">
          {code && <span className="qv-pcb-option__code">{code}</span>}
          <span className="qv-pcb-option__name">{product.name}</span>
          {Number.isFinite(price) && price !== 0 && (
            <span className="qv-pcb-option__price">{price.toFixed(2)}</span>
          )}
        </span>
        {description !== "" && <span className="qv-pcb-option__description">{description}</span>}
      </span>
    </div>
  );
}

/** The row again only when its product, its tick or its highlight changes. */
export const ProductOptionRow = memo(OptionRow) as <P extends ProductOption>(
  props: ProductOptionRowProps<P>,
) => ReactElement;
