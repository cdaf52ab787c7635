import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { placeFieldErrors } from "../../foundation/api/errorPlacement";
import { Alert } from "../../foundation/ui/Badge";
import { TabPanel, Tabs } from "../../foundation/ui/Tabs";
import { DimensionsTab } from "./DimensionsTab";
import { InformationTab } from "./InformationTab";
import type { ProductFormState } from "./productFormState";
import { SettingsTab } from "./SettingsTab";
import { StockTab } from "./StockTab";
import "./productForm.css";

export type ProductFormTabsProps = {
  state: ProductFormState;
  currencySymbol: string;
  media: ReactNode;
  translations: ReactNode;
};

/** The fields of each tab, so that an error of a field on a closed tab is announced above the tabs. */
const tabFields: Record<string, readonly string[]> = {
  information: [
    "name",
    "type",
    "articleCode",
    "brand",
    "model",
    "version",
    "ean",
    "serialNumber",
    "categoryId",
    "unitId",
    "quantityDefault",
    "hsnCode",
    "infoUrl",
    "salePrice",
    "saleRrpPrice",
    "saleTaxCode",
    "salePriceIsIncludingTax",
    "saleLedgerAccountCode",
    "profitMargin",
    "purchasePrice",
    "purchaseTaxCode",
    "purchasePriceIsIncludingTax",
    "purchaseLedgerAccountCode",
    "stockLedgerAccountCode",
    "cogsLedgerAccountCode",
    "supplierId",
    "supplierProductName",
    "supplierProductNumber",
    "supplierUrl",
  ],
  stock: [
    "isStockItem",
    "stockLocation",
    "stockMinimalQuantity",
    "stockProductType",
    "stockQuantity",
    "stockWorkflowStatus",
  ],
  dimensions: [
    "dimensionColor",
    "dimensionDepth",
    "dimensionDiameter",
    "dimensionHeight",
    "dimensionLength",
    "dimensionOpening",
    "dimensionVolume",
    "dimensionWeight",
    "dimensionWidth",
  ],
  settings: [
    "concatTranslation",
    "concatTranslationInline",
    "hasTranslation",
    "isCatalogItem",
    "isExecuteTriggerIgnorePrice",
    "isFeaturedProduct",
    "isInSelectboxList",
    "isInactive",
    "isSaleIndividual",
    "isShippingRequired",
    "isShippingTaxable",
    "isWebShop",
    "status",
    "validFromDate",
    "validToDate",
  ],
};

const fieldTabs: Record<string, string> = Object.fromEntries(
  Object.entries(tabFields).flatMap(([tab, fields]) => fields.map((field) => [field, tab])),
);

/** The product form's tabs; the create form puts Translations before Settings. */
export function ProductFormTabs({ state, currencySymbol, media, translations }: ProductFormTabsProps) {
  const { t } = useTranslation();
  const [active, setActive] = useState("information");
  const information = { key: "information", label: t("label.information", "Information") };
  const stock = { key: "stock", label: t("label.stock", "Stock") };
  const dimensions = { key: "dimensions", label: t("label.dimensions", "Dimensions") };
  const settings = { key: "settings", label: t("label.settings", "Settings") };
  const translationsTab = { key: "translations", label: t("label.translations", "Translations") };
  const items =
    state.mode === "create"
      ? [information, stock, dimensions, translationsTab, settings]
      : [information, stock, dimensions, settings, translationsTab];
  const placed = placeFieldErrors(state.errors, { fields: fieldTabs, activeTab: active });
  // A tab holding errored fields shows their count, in the warning tone.
  const marked = items.map((item) => {
    const count = Object.keys(placed.fields).filter((field) => fieldTabs[field] === item.key).length;
    return count > 0 ? { ...item, badge: count, badgeTone: "warning" as const } : item;
  });
  return (
    <div>
      {placed.alert !== null ? <Alert tone="error">{placed.alert}</Alert> : null}
      <Tabs items={marked} active={active} onChange={setActive} idPrefix="product-form" />
      <TabPanel idPrefix="product-form" active={active} framed={false} className="pt-3">
        {active === "information" ? (
          <InformationTab state={state} currencySymbol={currencySymbol} media={media} />
        ) : null}
        {active === "stock" ? <StockTab state={state} /> : null}
        {active === "dimensions" ? <DimensionsTab state={state} /> : null}
        {active === "settings" ? <SettingsTab state={state} /> : null}
        {active === "translations" ? translations : null}
      </TabPanel>
    </div>
  );
}
