import { translate } from "../../foundation/i18n/i18n";
import type { CartLine } from "../arithmetic/cartLine";
import { formatQuantity } from "../arithmetic/weights";
import type { ApprovalRequest } from "../protocol/tillErrors";
import type { PadMode } from "./saleModel";

type PadRules = {
  isReturn: boolean;
  maxDiscount: number;
  allowPriceOverride: boolean;
  hasApprover: boolean;
};

/** Why the number pad cannot switch to a mode on this sale and register; null when it can. */
export function padModeRefusal(next: PadMode, rules: PadRules): string | null {
  const { isReturn, maxDiscount, allowPriceOverride, hasApprover } = rules;
  if (next === "discount" && (maxDiscount <= 0 || isReturn))
    return isReturn
      ? translate(
          "pos.sale.return_no_discount",
          "A return gives back what was charged; it takes no discount.",
        )
      : translate(
          "pos.sale.no_discounts",
          "This register gives no discounts. To allow them, in the app open Point of Sale → Registers → the register’s Settings and fill in “Largest line discount (%)”.",
        );
  if (next !== "price") return null;
  if (isReturn)
    return translate(
      "pos.sale.return_no_price",
      "A return gives back what was charged; its price cannot be changed.",
    );
  if (!allowPriceOverride)
    return translate(
      "pos.sale.no_price_changes",
      "Prices cannot be changed on this register. To allow it, in the app open Point of Sale → Registers → the register’s Settings and tick “A manager may change a price at the POS, with their PIN”.",
    );
  if (!hasApprover)
    return translate(
      "pos.sale.no_price_approver",
      "Nobody on this register may approve a price change. In the app, under Point of Sale → Cashiers, tick “Can approve” on a manager.",
    );
  return null;
}

/** The pad's line: the mode, the selected line and what is being typed (or the line's value). */
export function padStatus(
  line: CartLine | null,
  mode: PadMode,
  entry: string | null,
  money: (value: number) => string,
): string {
  if (!line) return translate("pos.pad.empty", "Add a product, then type its quantity here.");
  const label =
    mode === "qty"
      ? translate("pos.pad.qty", "Qty")
      : mode === "discount"
        ? translate("pos.pad.discount", "% Disc.")
        : translate("pos.pad.price", "Price");
  const value =
    entry !== null
      ? entry === ""
        ? "0"
        : entry
      : mode === "qty"
        ? formatQuantity(line.quantity, line.weighed || line.fromLabel ? line.unit : null)
        : mode === "discount"
          ? `−${line.discountPercent}%`
          : money(line.unitPrice);
  return `${label} · ${line.name} · ${value}`;
}

/** A line discount above what a cashier may give, put to a manager. */
export function discountRequest(percent: number, name: string, max: number): ApprovalRequest {
  return {
    action: "discount",
    subject: String(percent),
    message: translate(
      "pos.sale.discount_reason",
      "{{percent}}% off {{name}} is more than the {{max}}% a cashier may give.",
      { percent, name, max },
    ),
  };
}

/** A changed price, put to a manager. */
export function priceRequest(
  line: CartLine,
  reference: number,
  price: number,
  money: (value: number) => string,
): ApprovalRequest {
  return {
    action: "price",
    subject: `${line.productId ?? ""}:${price.toFixed(4)}`,
    message: translate("pos.sale.price_reason", "Change the price of {{name}} from {{from}} to {{to}}.", {
      name: line.name,
      from: money(reference),
      to: money(price),
    }),
  };
}

/** A discount on the whole sale above what a cashier may give, put to a manager. */
export function saleDiscountRequest(percent: number, max: number): ApprovalRequest {
  return {
    action: "discount",
    subject: String(percent),
    message: translate(
      "pos.sale.sale_discount_reason",
      "{{percent}}% off the whole sale is more than the {{max}}% a cashier may give.",
      { percent, max },
    ),
  };
}
