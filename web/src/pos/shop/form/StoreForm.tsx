import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";
import { TabPanel, Tabs } from "../../../foundation/ui/Tabs";
import type { StoreOptions, StoreRecord } from "../api/stores";
import { DesignTab } from "../design/DesignTab";
import { MenuTab } from "../design/MenuTab";
import { ThemeTab } from "../design/ThemeTab";
import type { StoreFormValues, StoreTab } from "../model/storeForm";
import { CarouselTab } from "./CarouselTab";
import { GeneralTab } from "./GeneralTab";
import { TextsTab } from "./TextsTab";

export const storeFormId = "store-form";

export type StoreFormProps = {
  values: StoreFormValues;
  onChange: (change: (current: StoreFormValues) => StoreFormValues) => void;
  options: StoreOptions;
  storeId: string | null;
  record: StoreRecord | null;
  tab: StoreTab;
  onTab: (tab: StoreTab) => void;
  onSubmit: () => void;
  failure: string | null;
  errors: Record<string, string>;
};

/** The store's settings in six tabs; the page around it holds the values and saves them. */
export function StoreForm({
  values,
  onChange,
  options,
  storeId,
  record,
  tab,
  onTab,
  onSubmit,
  failure,
  errors,
}: StoreFormProps) {
  const { t } = useTranslation();
  const [idPrefix] = useState("store-form");
  const tabProps = { values, update: onChange, options, storeId, record };
  const submit = (event: FormEvent) => {
    event.preventDefault();
    onSubmit();
  };
  return (
    <form id={storeFormId} onSubmit={submit} noValidate>
      {failure !== null ? (
        <div className="alert alert-danger" role="alert">
          {failure}
        </div>
      ) : null}
      <Tabs
        idPrefix={idPrefix}
        active={tab}
        onChange={(key) => onTab(key as StoreTab)}
        items={[
          { key: "general", label: t("label.general", "General") },
          { key: "texts", label: t("label.texts", "Texts"), startsGroup: true },
          { key: "carousel", label: t("label.carousel", "Carousel") },
          { key: "theme", label: t("label.theme", "Theme"), startsGroup: true },
          { key: "design", label: t("label.design", "Design") },
          { key: "menu", label: t("label.menu", "Menu") },
        ]}
      />
      <TabPanel idPrefix={idPrefix} active={tab}>
        {tab === "general" ? <GeneralTab {...tabProps} errors={errors} storeName={values.siteName} /> : null}
        {tab === "texts" ? <TextsTab {...tabProps} /> : null}
        {tab === "carousel" ? <CarouselTab {...tabProps} /> : null}
        {tab === "theme" ? (
          <ThemeTab {...tabProps} storeName={values.siteName} onCustomize={() => onTab("design")} />
        ) : null}
        {tab === "design" ? (
          <DesignTab {...tabProps} storeName={values.siteName} onChangeTheme={() => onTab("theme")} />
        ) : null}
        {tab === "menu" ? <MenuTab storeId={storeId} /> : null}
      </TabPanel>
    </form>
  );
}
