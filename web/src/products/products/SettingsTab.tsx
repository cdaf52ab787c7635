import { useTranslation } from "react-i18next";
import { FormSection } from "../../foundation/ui/FormSection";
import type { ProductFormState } from "./productFormState";
import { ProductSwitch } from "./ProductSwitch";
import { ProductTextField } from "./ProductTextField";

export type SettingsTabProps = { state: ProductFormState };

/** Visibility, translation behaviour, sales and store settings of the product. */
export function SettingsTab({ state }: SettingsTabProps) {
  const { t } = useTranslation();
  return (
    <div className="qv-form-narrow">
      <FormSection title={t("label.visibility", "Visibility")} first>
        <ProductSwitch state={state} field="isInactive" label={t("label.inactive", "Inactive")} />
        <ProductSwitch
          state={state}
          field="isInSelectboxList"
          label={t("label.show_in_selectbox_lists", "Show in selectbox lists")}
          tip="tooltip.show_in_selectbox"
        />
        <ProductSwitch
          state={state}
          field="isWebShop"
          label={t("label.sell_in_web_shop", "Sell in web shop")}
          tip="tooltip.product_show_in_ecommerce"
        />
        <ProductSwitch
          state={state}
          field="isFeaturedProduct"
          label={t("label.promotion_featured", "Promotion / featured")}
          tip="tooltip.product_is_promotion"
        />
      </FormSection>
      <FormSection title={t("label.translation_behavior", "Translation behavior")}>
        <ProductSwitch
          state={state}
          field="hasTranslation"
          label={t("label.has_translations", "Has translations")}
        />
        <ProductSwitch
          state={state}
          field="concatTranslation"
          label={t("label.concat_translated_name", "Concat translated name")}
        />
        <ProductSwitch
          state={state}
          field="concatTranslationInline"
          label={t("label.concat_translated_name_inline", "Concat translated name inline")}
        />
      </FormSection>
      <FormSection title={t("label.sales_shipping", "Sales & shipping")}>
        <ProductSwitch
          state={state}
          field="isExecuteTriggerIgnorePrice"
          label={t("label.pricelist_dont_update_price", "Pricelist: don't update price")}
          tip="tooltip.product_ignore_pricelist"
        />
        <ProductSwitch
          state={state}
          field="isCatalogItem"
          label={t("label.catalog_item", "Catalog item")}
          tip="tooltip.product_is_catalog_item"
        />
        <ProductSwitch
          state={state}
          field="isShippingRequired"
          label={t("label.shipping_required", "Shipping required")}
          tip="tooltip.product_is_shipping_required"
        />
        <ProductSwitch
          state={state}
          field="isSaleIndividual"
          label={t("label.sold_individually", "Sold individually")}
          tip="tooltip.product_is_sale_individual"
        />
        <ProductSwitch
          state={state}
          field="isShippingTaxable"
          label={t("label.shipping_taxable", "Shipping taxable")}
          tip="tooltip.product_is_shipping_taxable"
        />
      </FormSection>
      <FormSection title={t("label.store_settings", "Store settings")}>
        <div className="qv-form-grid">
          <ProductTextField
            state={state}
            field="status"
            label={t("label.status", "Status")}
            tip="tooltip.product_status"
          />
          <ProductTextField
            state={state}
            field="validFromDate"
            type="date"
            label={t("label.valid_from", "Valid from")}
            tip="tooltip.product_valid_from"
          />
          <ProductTextField
            state={state}
            field="validToDate"
            type="date"
            label={t("label.valid_to", "Valid to")}
            tip="tooltip.product_valid_to"
          />
        </div>
      </FormSection>
    </div>
  );
}
