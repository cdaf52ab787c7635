import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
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
  return (
    <div>
      <Tabs items={items} active={active} onChange={setActive} idPrefix="product-form" />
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
