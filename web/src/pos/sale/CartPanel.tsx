import { formatCurrency } from "../../foundation/format/numberFormat";
import { translate } from "../../foundation/i18n/i18n";
import { Button, classNames } from "../../foundation/ui/Button";
import type { CartLine } from "../arithmetic/cartLine";
import { posCartTotals, posLineAmounts, type Pricing } from "../arithmetic/lineAmounts";
import { formatQuantity } from "../arithmetic/weights";

export type CartPanelProps = {
  lines: CartLine[];
  pricing: Pricing;
  currency: string;
  selected: number | null;
  isReturn: boolean;
  customerName: string | null;
  priceListName: string | null;
  saleDiscount: number;
  onSelect: (index: number) => void;
  onChooseCustomer: () => void;
  onPay: () => void;
};

/** The active sale's lines, totals and the pay button. */
export function CartPanel({
  lines,
  pricing,
  currency,
  selected,
  isReturn,
  customerName,
  priceListName,
  saleDiscount,
  onSelect,
  onChooseCustomer,
  onPay,
}: CartPanelProps) {
  const money = (value: number) => formatCurrency(value, currency);
  const totals = posCartTotals(lines, pricing);
  return (
    <div className="pos-cart">
      {isReturn ? null : (
        <button type="button" className="pos-cart__customer" onClick={onChooseCustomer}>
          <span>
            <span className="fw-semibold">
              {customerName ?? translate("pos.cart.choose_customer", "Choose or add a customer")}
            </span>
            {customerName && priceListName ? (
              <span className="d-block small text-muted">
                {translate("pos.cart.price_list", "{{list}} prices", { list: priceListName })}
              </span>
            ) : null}
          </span>
          <span className="small text-muted">
            {customerName ? translate("pos.cart.change", "Change") : translate("pos.cart.walk_in", "Walk-in")}
          </span>
        </button>
      )}
      {isReturn ? (
        <p className="small text-muted mb-2">
          {translate(
            "pos.cart.return_hint",
            "Return without a receipt — scan or tap what comes back. A manager approves the refund.",
          )}
        </p>
      ) : null}
      <ol className="pos-cart__lines" aria-label={translate("pos.cart.lines", "Sale lines")}>
        {lines.length === 0 && !isReturn ? (
          <li className="text-muted small p-2">
            {translate("pos.cart.empty", "Scan or tap a product to start a sale.")}
          </li>
        ) : null}
        {lines.map((line, index) => {
          const shownUnit = line.weighed || line.fromLabel ? (line.unit ?? null) : null;
          return (
            <li key={index}>
              <button
                type="button"
                className={classNames("pos-cart__line", index === selected && "is-selected")}
                aria-current={index === selected}
                onClick={() => onSelect(index)}
              >
                <span className="d-flex justify-content-between gap-2">
                  <span className="fw-semibold">{line.name}</span>
                  <span>{money(posLineAmounts(line, pricing).gross)}</span>
                </span>
                <span className="small text-muted d-block">
                  {line.fromLabel && shownUnit === null && line.weighed === undefined
                    ? formatQuantity(line.quantity)
                    : formatQuantity(line.quantity, shownUnit)}
                  {" × "}
                  {money(line.unitPrice)}
                  {line.weighed && line.unit ? ` / ${line.unit}` : ""}
                  {line.originalUnitPrice !== undefined ? (
                    <s className="ms-1">{money(line.originalUnitPrice)}</s>
                  ) : null}
                  {line.discountPercent > 0 ? ` −${line.discountPercent}%` : ""}
                  {line.approvedBy
                    ? ` · ${translate("pos.cart.approved_by", "approved by {{name}}", { name: line.approvedBy })}`
                    : ""}
                </span>
              </button>
            </li>
          );
        })}
      </ol>
      <dl className="pos-cart__totals">
        {saleDiscount > 0 ? (
          <>
            <dt>{translate("pos.cart.sale_discount", "Discount on the sale")}</dt>
            <dd>−{saleDiscount}%</dd>
          </>
        ) : null}
        <dt>{translate("pos.cart.net", "Net")}</dt>
        <dd>{money(totals.net)}</dd>
        <dt>{translate("pos.cart.tax", "Tax")}</dt>
        <dd>{money(totals.tax)}</dd>
        <dt className="fw-bold">{translate("pos.cart.total", "Total")}</dt>
        <dd className="fw-bold">{money(totals.gross)}</dd>
      </dl>
      <Button
        className="w-100 pos-cart__pay"
        variant={isReturn ? "danger" : "primary"}
        disabled={lines.length === 0}
        onClick={onPay}
      >
        {isReturn
          ? translate("pos.cart.refund", "Refund {{amount}}", { amount: money(totals.gross) })
          : translate("pos.cart.pay", "Pay {{amount}}", { amount: money(totals.gross) })}
      </Button>
    </div>
  );
}
