import { useState } from "react";
import { useTranslation } from "react-i18next";
import { getCurrencySymbol, getCurrencySymbolFor } from "../../foundation/format/numberFormat";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { AmountInput } from "../../foundation/ui/Input";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useApplyPriceRule } from "../api/priceLists";
import { ruleDiscount } from "./priceListCells";

export type ApplyRulePanelProps = { listId: string; currency: string | null; onApplied: () => void };

/** Reprices the whole list from the products' base sale prices after asking. */
export function ApplyRulePanel({ listId, currency, onApplied }: ApplyRulePanelProps) {
  const { t } = useTranslation();
  const confirm = useConfirm();
  const flash = useFlash();
  const apply = useApplyPriceRule(listId);
  const [discount, setDiscount] = useState("");
  const [fixed, setFixed] = useState(false);
  const symbol = currency ? getCurrencySymbolFor(currency, currency) : getCurrencySymbol("€");
  const run = async () => {
    // The rule clears hand-set prices on every page, and the grid sees only one page: always say so.
    const confirmed = await confirm({
      title: t("label.apply_pricing_rule", "Apply pricing rule"),
      tone: "danger",
      body: t(
        "label.apply_rule_clears_overrides",
        "Every product on this list will follow this rule. Hand-set prices on this page will be cleared.",
      ),
    });
    if (!confirmed) return;
    apply.mutate(
      { discount: ruleDiscount(discount), discountType: fixed },
      {
        onSuccess: () => {
          flash.success("product_pricebook_success_update", "Pricing rule applied to all products.");
          onApplied();
        },
        onError: (error) => flash.toast.error(error.message || "Could not apply the pricing rule."),
      },
    );
  };
  return (
    <div className="card mb-3">
      <div className="card-body">
        <div className="row g-2 align-items-end">
          <div className="col-md-5">
            <label className="form-label" htmlFor="price-rule-discount">
              {t("label.discount_off_base_price", "Discount off base sale price")}
            </label>
            <div className="input-group">
              <AmountInput
                id="price-rule-discount"
                value={discount}
                onChange={(event) => setDiscount(event.target.value)}
              />
              <select
                className="form-select flex-grow-0 w-auto"
                aria-label={t("label.discount_type", "Discount type")}
                value={fixed ? "fixed" : "percentage"}
                onChange={(event) => setFixed(event.target.value === "fixed")}
              >
                <option value="percentage">%</option>
                <option value="fixed">{symbol}</option>
              </select>
            </div>
          </div>
          <div className="col-md-auto">
            <button
              type="button"
              className="btn btn-danger"
              disabled={apply.isPending}
              onClick={() => void run()}
            >
              {apply.isPending
                ? t("label.applying", "Applying…")
                : t("label.apply_to_whole_list", "Apply to the whole list")}
            </button>
          </div>
        </div>
        <p className="text-muted small mt-2 mb-0">
          {t(
            "label.price_rule_note",
            "The rule prices every product from its base sale price. Type over any row to set that one by hand.",
          )}
        </p>
      </div>
    </div>
  );
}
